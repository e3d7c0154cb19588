#pragma once
// The headless console for tests: keys come from a script, time is a virtual clock (a 2.5 s
// wait costs nothing), and the screen last shown can be read back as text and attributes.

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/console.h"

// Thrown by ReadKey when the script has no key left: the test has driven the dialogue as far
// as it meant to and looks at the screen.
struct KeyScriptEnded : std::runtime_error {
  KeyScriptEnded() : std::runtime_error("the key script has ended") {}
};

class FakeConsole : public Console {
 public:
  // Characters as typed; named keys in braces: {Enter} {Esc} {Bksp} {CtrlB} {Up} {Down} {Left}
  // {Right} {Home} {End} {PgUp} {PgDn} {Ins} {Del} {F1}..{F10}. "\r" is Enter too.
  void Type(std::string_view keys);
  void PressScan(std::uint8_t scanCode);  // a key without a character

  void Show(const VideoBuffer& cells, int cursorRow, int cursorColumn) override;
  int ReadKey() override;
  void WaitForKey() override;
  void SetCursorShape(CursorShape shape) override { Cursor = shape; }
  void Beep() override { ++Beeps; }
  // Keeps the message line as it stood at the wait: a refusal's text is gone again once its
  // 2.5 s are over.
  void Delay(int milliseconds) override;
  bool HasColour() override { return Colour; }

  // The screen last shown: one row as UTF-8 (1-based), the whole screen, one attribute.
  std::string RowText(int row) const;
  std::string ScreenText() const;
  std::uint8_t AttrAt(int row, int column) const;
  char CharAt(int row, int column) const;  // the CP437 code as a char
  bool KeysLeft() const { return !Keys.empty(); }
  // Row 25 showed the text at one of the delays.
  bool ShowedMessage(std::string_view text) const;

  VideoBuffer Shown{};
  int CursorRow = 1;
  int CursorColumn = 1;
  CursorShape Cursor = CursorShape::Line;
  int Beeps = 0;
  long long ClockMs = 0;
  int Shows = 0;
  bool Colour = true;
  std::deque<int> Keys;               // raw key codes: a character, or 0 followed by a scan code
  std::vector<std::string> Messages;  // row 25 at every delay, in order
};
