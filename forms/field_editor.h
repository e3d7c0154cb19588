#pragma once
// The typed field editor: input grows from the right end of the field like a calculator
// display, takes only the characters of the field's kind, puts in the decimal point of a real
// by itself, and stores the converted value only when the edit ends with Enter or a cursor or
// function key on a text that converts.

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/screen_library.h"

class TextScreen;
struct FormsState;

// One key: Ch its character, or Ch 0 and Ext the scan code of a key without a character.
void ReadKeyCode(TextScreen& screen, char& ch, std::uint8_t& ext);

// Edits the field whose value lies at valueOffset of the ScreenDataRecord. resultKey: 0 for
// Enter, the scan code for a cursor or function key, the character for an abandoning key of
// keyString.
void EditField(FormsState& forms, const FieldDescriptor& field, int valueOffset,
               std::string_view keyString, std::uint8_t& resultKey);

// The edit that gave resultKey (with this key string) ended with a cursor or function key, not
// with Enter or an abandoning character. A command field takes no such key as its letter.
bool EndedWithScanKey(std::uint8_t resultKey, std::string_view keyString);

// The conversions of the editor. Each returns 0, or the 1-based position of the first
// character that does not fit the form of the number.
int ConvertReal(const std::string& text, long double& value);
int ConvertInteger(const std::string& text, long& value);  // up to 32 bits
