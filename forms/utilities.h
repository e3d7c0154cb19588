#pragma once
// Small services of both design programs: the message line on row 25, centred and inverse,
// one-key prompts, the beep, the three cursor shapes, the video choice and the name sort.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TextScreen;

constexpr int kMessageRow = 25;

// Cursor to (1, 25), clear the row, centre the text and write it inverse.
void ShowMessage(TextScreen& screen, std::string_view text);
// Black on light grey at (column, row), then white on black for what follows.
void WriteInverse(TextScreen& screen, int column, int row, std::string_view text);
// (79 - length) div 2 spaces before and after.
std::string CenterText(std::string_view text);
// (width - length) div 2 fill characters before and after; none when that is 0 or less.
std::string CenterFill(char fill, int width, std::string_view text);
void Beep(TextScreen& screen);
// A key without a character that a prompt takes, because its text names it, and the answer it
// gives (F10 of "F10 to return" answers as A)ccept).
struct ScanAnswer {
  std::uint8_t Scan;
  char Answer;
};
// Reads keys, a-z taken as upper case, until one is in the set; every other key beeps. A key
// without a character (0, then its scan code) is one key: never a letter of the set, so Down
// (scan code 'P') is no P)rint; it answers only as one of scanAnswers.
char ReadKeyInSet(TextScreen& screen, std::string_view set,
                  std::initializer_list<ScanAnswer> scanAnswers = {});
// " Confirm Quit Program ? [ Y / N ] ": true for Y (y), false for N (n); other keys beep.
bool ConfirmQuit(TextScreen& screen);
// Centres the text, writes it inverse on row 25 (the row is not cleared first) and reads a key
// in the set.
char PromptKey(TextScreen& screen, std::string_view text, std::string_view set,
               std::initializer_list<ScanAnswer> scanAnswers = {});
// The ways out of a help page whose text says F10 returns: F10, and Escape as well (which does
// nothing else there), so that a terminal that cannot send F10 does not keep the user there.
// For a key of ReadKeyCode.
bool KeyLeavesPage(char ch, std::uint8_t ext);
void HideCursor(TextScreen& screen);
void LineCursor(TextScreen& screen);
void BlockCursor(TextScreen& screen);
// Chooses the colour or the monochrome path from what the terminal can show.
void DetectVideo(TextScreen& screen);
// Count spaces at (column, row) in the current attribute.
void WriteSpaces(TextScreen& screen, int count, int column, int row);
void ClearMessageLine(TextScreen& screen);  // 79 spaces from (1, 25)
// A refusal: beep, the text on the message line for 2.5 s, then the line left blank.
void Refuse(TextScreen& screen, std::string_view text);

// The file list's sort: entries low..high (1-based) into ascending order of character codes,
// a proper prefix first; the recursive quicksort of the original, so equal names keep the
// same places it gave them.
void SortNames(std::vector<std::string>& names, int low, int high);
