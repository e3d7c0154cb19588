#pragma once
// The console state a DOS program had: the video buffer, the current text attribute, the
// cursor and its shape, written cell by cell. The terminal is brought up to date whenever the
// program waits (for a key or a delay), so a whole page reaches it at once.

#include <string_view>

#include "forms/console.h"

class TextScreen {
 public:
  explicit TextScreen(Console& console) : Con(console) { Video.fill(Cell{' ', 0x07}); }

  Cell& At(int row, int column) { return Video[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& At(int row, int column) const {
    return Video[(row - 1) * kScreenColumns + (column - 1)];
  }

  void GotoXY(int column, int row);
  // CP437 text at the cursor in TextAttr; 7 beeps, 13 and 10 move the cursor; a line wraps at
  // column 80 and nothing is written past the last cell (the screen never scrolls).
  void Write(std::string_view text);
  void ClrScr();  // every cell a blank in TextAttr; cursor home
  void ClrEol();  // from the cursor to the end of its row
  void TextColor(int colour) {
    TextAttr = static_cast<std::uint8_t>((TextAttr & 0x70) | (colour & 0x8F));
  }
  void TextBackground(int colour) {
    TextAttr = static_cast<std::uint8_t>((TextAttr & 0x8F) | ((colour & 0x07) << 4));
  }
  void SetCursor(CursorShape shape);

  int ReadKey();  // shows the buffer first
  void WaitForKey();
  void Delay(int milliseconds);
  void Beep() { Con.Beep(); }
  void Flush() { Con.Show(Video, CursorRow, CursorColumn); }

  Console& Con;
  VideoBuffer Video;
  std::uint8_t TextAttr = 0x07;
  int CursorRow = 1;
  int CursorColumn = 1;
  CursorShape Cursor = CursorShape::Line;
  bool Monochrome = false;
};
