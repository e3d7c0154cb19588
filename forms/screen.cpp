/*
 * Writing and clearing change only the cell buffer and the cursor held in memory. Flush hands both
 * to the console, and ReadKey, WaitForKey and Delay call it before they block, so the page is up
 * to date whenever the program waits. Beeps and cursor shapes bypass the buffer and go to the
 * console directly.
 */
#include "forms/screen.h"

void TextScreen::GotoXY(int column, int row) {
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  CursorColumn = column;
  CursorRow = row;
}

void TextScreen::Write(std::string_view text) {
  for (char ch : text) {
    auto code = static_cast<std::uint8_t>(ch);
    if (code == 7) {
      Beep();
    } else if (code == 13) {
      CursorColumn = 1;
    } else if (code == 10) {
      if (CursorRow < kScreenRows) ++CursorRow;
    } else {
      if (CursorColumn > kScreenColumns) continue;  // past the last cell
      At(CursorRow, CursorColumn) = Cell{code, TextAttr};
      if (CursorColumn < kScreenColumns) {
        ++CursorColumn;
      } else if (CursorRow < kScreenRows) {
        CursorColumn = 1;
        ++CursorRow;
      } else {
        // Column 81 marks the last cell as used: later characters are dropped until a carriage
        // return, GotoXY or ClrScr moves the cursor.
        CursorColumn = kScreenColumns + 1;
      }
    }
  }
}

void TextScreen::ClrScr() {
  Video.fill(Cell{' ', TextAttr});
  CursorColumn = 1;
  CursorRow = 1;
}

void TextScreen::ClrEol() {
  for (int c = CursorColumn; c <= kScreenColumns; ++c) At(CursorRow, c) = Cell{' ', TextAttr};
}

void TextScreen::SetCursor(CursorShape shape) {
  Cursor = shape;
  Con.SetCursorShape(shape);
}

int TextScreen::ReadKey() {
  Flush();
  return Con.ReadKey();
}

void TextScreen::WaitForKey() {
  Flush();
  Con.WaitForKey();
}

void TextScreen::Delay(int milliseconds) {
  Flush();
  Con.Delay(milliseconds);
}
