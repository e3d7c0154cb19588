/*
 * Puts prompts and refusals on the message row, reads the one-key answers to them, and sorts names
 * in place. The message functions share the screen's cursor and colours, and WriteInverse leaves
 * white on black behind it, which later writes rely on. ReadKeyInSet is the one key loop:
 * ConfirmQuit and PromptKey write their text and then wait in it.
 */
#include "forms/utilities.h"

#include <utility>

#include "forms/keys.h"
#include "forms/screen.h"

// The row is cleared first because the centred text stops at column 79 at the latest when it fits,
// so column 80 would keep its old character.
void ShowMessage(TextScreen& screen, std::string_view text) {
  screen.GotoXY(1, kMessageRow);
  screen.ClrEol();
  WriteInverse(screen, 1, kMessageRow, CenterText(text));
}

void WriteInverse(TextScreen& screen, int column, int row, std::string_view text) {
  screen.TextColor(0);
  screen.TextBackground(7);
  screen.GotoXY(column, row);
  screen.Write(text);
  screen.TextColor(15);
  screen.TextBackground(0);
}

// The halves are rounded down: 20 characters get 29 spaces on each side, 78 in all. A text of 78
// characters or more gets none.
std::string CenterText(std::string_view text) {
  int p = (79 - static_cast<int>(text.size())) / 2;
  std::string pad(p > 0 ? p : 0, ' ');
  return pad + std::string(text) + pad;
}

std::string CenterFill(char fill, int width, std::string_view text) {
  int p = (width - static_cast<int>(text.size())) / 2;
  std::string pad(p > 0 ? p : 0, fill);
  return pad + std::string(text) + pad;
}

void Beep(TextScreen& screen) { screen.Write("\x07"); }

bool ConfirmQuit(TextScreen& screen) {
  ShowMessage(screen, " Confirm Quit Program ? [ Y / N ] ");
  return ReadKeyInSet(screen, "YN") == 'Y';
}

char ReadKeyInSet(TextScreen& screen, std::string_view set,
                  std::initializer_list<ScanAnswer> scanAnswers) {
  for (;;) {
    int code = screen.ReadKey();
    if (code == 0) {
      // The scan code is read even with no scanAnswers. Left waiting, the 80 of Down would be
      // taken as 'P' on the next pass.
      int scan = screen.ReadKey();
      for (const ScanAnswer& answer : scanAnswers)
        if (answer.Scan == scan) return answer.Answer;
    } else {
      char key = static_cast<char>(code);
      if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
      if (set.find(key) != std::string_view::npos) return key;
    }
    Beep(screen);
  }
}

char PromptKey(TextScreen& screen, std::string_view text, std::string_view set,
               std::initializer_list<ScanAnswer> scanAnswers) {
  WriteInverse(screen, 1, kMessageRow, CenterText(text));
  return ReadKeyInSet(screen, set, scanAnswers);
}

bool KeyLeavesPage(char ch, std::uint8_t ext) {
  return (ch == 0 && ext == ScanCode::F10) || (ch == kEscape && ext == 0);
}

void HideCursor(TextScreen& screen) { screen.SetCursor(CursorShape::Hidden); }
void LineCursor(TextScreen& screen) { screen.SetCursor(CursorShape::Line); }
void BlockCursor(TextScreen& screen) { screen.SetCursor(CursorShape::Block); }

void DetectVideo(TextScreen& screen) { screen.Monochrome = !screen.Con.HasColour(); }

void WriteSpaces(TextScreen& screen, int count, int column, int row) {
  screen.GotoXY(column, row);
  screen.Write(std::string(count > 0 ? count : 0, ' '));
}

void ClearMessageLine(TextScreen& screen) { WriteSpaces(screen, 79, 1, kMessageRow); }

void Refuse(TextScreen& screen, std::string_view text) {
  Beep(screen);
  ShowMessage(screen, text);
  screen.Delay(2500);
  // 69 spaces are centred to 79, so an empty inverse bar stays on the row.
  ShowMessage(screen, std::string(69, ' '));
}

// A range of one entry or none falls through both tests, which ends the recursion and lets an
// empty list be passed as 1..0.
void SortNames(std::vector<std::string>& names, int low, int high) {
  auto at = [&names](int k) -> std::string& { return names[k - 1]; };
  if (high - low == 1) {
    if (at(high) < at(low)) std::swap(at(high), at(low));
  } else if (high - low > 1) {
    // A copy, since the swaps below may move another name into the middle place.
    std::string pivot = at((low + high) / 2);
    int i = low;
    int j = high;
    while (i <= j) {
      while (at(i) < pivot) ++i;
      while (at(j) > pivot) --j;
      // Equal indexes count too: both then step past each other and the loop ends.
      if (i <= j) {
        std::swap(at(i), at(j));
        ++i;
        --j;
      }
    }
    SortNames(names, low, j);
    SortNames(names, i, high);
  }
}
