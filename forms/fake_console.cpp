/*
 * Plays a scripted keyboard and keeps the screen in memory. Type and PressScan append raw codes to
 * Keys, which ReadKey takes from the front; Show replaces the screen copy that the text and
 * attribute readers use. An empty queue ends the dialogue with KeyScriptEnded instead of blocking.
 */
#include "forms/fake_console.h"

#include <map>

#include "forms/cp437.h"

namespace {

// A negative value is a scan code with its sign turned, for a key without a character.
const std::map<std::string, int, std::less<>> kNamedKeys = {
    {"Enter", 13},   {"Esc", 27},    {"Bksp", 8},     {"CtrlB", 2},    {"Del127", 127},
    {"Tab", 9},      {"Up", -0x48},  {"Down", -0x50}, {"Left", -0x4B}, {"Right", -0x4D},
    {"Home", -0x47}, {"End", -0x4F}, {"PgUp", -0x49}, {"PgDn", -0x51}, {"Ins", -0x52},
    {"Del", -0x53},  {"F1", -0x3B},  {"F2", -0x3C},   {"F3", -0x3D},   {"F4", -0x3E},
    {"F5", -0x3F},   {"F6", -0x40},  {"F7", -0x41},   {"F8", -0x42},   {"F9", -0x43},
    {"F10", -0x44},
};

}  // namespace

// A brace group that is unclosed or not in the table is typed as plain characters, the brace
// included.
void FakeConsole::Type(std::string_view keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '{') {
      std::size_t close = keys.find('}', i);
      if (close != std::string_view::npos) {
        auto it = kNamedKeys.find(keys.substr(i + 1, close - i - 1));
        if (it != kNamedKeys.end()) {
          // {Up} is stored as -0x48 and so queues 0, then 0x48, which takes two ReadKey calls.
          if (it->second < 0) {
            PressScan(static_cast<std::uint8_t>(-it->second));
          } else {
            Keys.push_back(it->second);
          }
          // Moves to the closing brace; the loop's increment then passes it.
          i = close;
          continue;
        }
      }
    }
    Keys.push_back(static_cast<std::uint8_t>(keys[i]));
  }
}

void FakeConsole::PressScan(std::uint8_t scanCode) {
  Keys.push_back(0);
  Keys.push_back(scanCode);
}

void FakeConsole::Show(const VideoBuffer& cells, int cursorRow, int cursorColumn) {
  Shown = cells;
  CursorRow = cursorRow;
  CursorColumn = cursorColumn;
  ++Shows;
}

int FakeConsole::ReadKey() {
  if (Keys.empty()) throw KeyScriptEnded();
  int key = Keys.front();
  Keys.pop_front();
  return key;
}

void FakeConsole::WaitForKey() {
  // The key stays queued for the next ReadKey.
  if (Keys.empty()) throw KeyScriptEnded();
}

void FakeConsole::Delay(int milliseconds) {
  Messages.push_back(RowText(kScreenRows));
  ClockMs += milliseconds;
}

bool FakeConsole::ShowedMessage(std::string_view text) const {
  for (const std::string& line : Messages)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

std::string FakeConsole::RowText(int row) const {
  std::string cp437;
  for (int c = 1; c <= kScreenColumns; ++c) cp437 += CharAt(row, c);
  return Cp437ToUtf8(cp437);
}

std::string FakeConsole::ScreenText() const {
  std::string text;
  for (int r = 1; r <= kScreenRows; ++r) text += RowText(r) + "\n";
  return text;
}

std::uint8_t FakeConsole::AttrAt(int row, int column) const {
  // Rows and columns count from 1: row 2, column 3 is cell kScreenColumns + 2.
  return Shown[(row - 1) * kScreenColumns + (column - 1)].Attr;
}

char FakeConsole::CharAt(int row, int column) const {
  return static_cast<char>(Shown[(row - 1) * kScreenColumns + (column - 1)].Char);
}
