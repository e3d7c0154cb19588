#pragma once
// The DOS character set (code page 437) and its Unicode glyphs.

#include <cstdint>
#include <string>
#include <string_view>

char32_t Cp437ToUnicode(std::uint8_t code);
int UnicodeToCp437(char32_t codePoint);  // -1 when the character has no CP437 code
std::string Cp437ToUtf8(std::string_view cp437);
// False when the text is not UTF-8 or holds a character CP437 has no code for.
bool Utf8ToCp437(std::string_view utf8, std::string& cp437);
