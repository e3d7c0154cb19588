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

// A file or directory name from the disk (UTF-8 by the system's convention) as the screen
// shows it: each character as its CP437 code, '?' for a character CP437 has no code for, for a
// control code and for each byte that is not part of valid UTF-8 (a name from an old disk).
// Plain ASCII stays byte for byte.
std::string FileNameToCp437(std::string_view name);
// A name typed on the screen (CP437 codes) as the file system names it: UTF-8, plain ASCII
// byte for byte.
std::string Cp437ToFileName(std::string_view cp437);
