#pragma once
// The text console as the forms see it: an 80 x 25 buffer of (character, attribute) cells and
// the few things a terminal must do with it. Two backends: the terminal (curses_console.cpp)
// and FakeConsole for headless tests.

#include <array>
#include <cstdint>

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

struct Cell {
  std::uint8_t Char;  // CP437 code; 0 shows as a blank
  std::uint8_t Attr;  // foreground bits 0-3, background 4-6, blink 7
};
using VideoBuffer = std::array<Cell, kScreenColumns * kScreenRows>;
enum class CursorShape { Hidden, Line, Block };

// Scan codes of the keys without a character, as the DOS keyboard gave them.
namespace ScanCode {
constexpr std::uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40, F7 = 0x41,
                       F8 = 0x42, F9 = 0x43, F10 = 0x44;
constexpr std::uint8_t Home = 0x47, Up = 0x48, PageUp = 0x49, Left = 0x4B, Right = 0x4D, End = 0x4F,
                       Down = 0x50, PageDown = 0x51, Insert = 0x52, Delete = 0x53;
}  // namespace ScanCode

class Console {
 public:
  virtual ~Console() = default;
  // Makes the terminal show these cells and the cursor (1-based row and column).
  virtual void Show(const VideoBuffer& cells, int cursorRow, int cursorColumn) = 0;
  virtual int ReadKey() = 0;      // a character, or 0 then the scan code
  virtual void WaitForKey() = 0;  // returns when a key is available; the key stays for ReadKey
  virtual void SetCursorShape(CursorShape shape) = 0;
  virtual void Beep() = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual bool HasColour() = 0;  // false: the monochrome attributes and cursor lines
};
