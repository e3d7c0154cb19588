#pragma once
// The terminal backend of the design programs: the 80 x 25 cells drawn at the top left of a
// text terminal through curses, the keys of the terminal turned into the character and scan
// codes of the DOS keyboard, and the terminal given back as it was on every way out of the
// program (normal end, run-time error, a signal from outside).
//
// Only curses_console.cpp includes the curses header; what can be checked without a terminal
// (the key table, the look of an attribute, the glyph of a code outside a UTF-8 locale) is
// declared here as plain functions.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "forms/console.h"

// A key as the DOS keyboard delivered it.
struct DosKey {
  enum Kind : std::uint8_t { Ignored, Character, Scan };
  Kind What = Ignored;
  std::uint8_t Code = 0;  // the character, or the scan code of a key without a character

  bool operator==(const DosKey&) const = default;
};

// The one key table. isKeyCode: value is a curses key code (get_wch said KEY_CODE_YES);
// otherwise value is the typed character as a Unicode code point. The escape key and the
// terminal's resize event are handled by the console itself; the modified F keys of the xterm
// descriptions (F13-F63) give the DOS codes of Shift, Ctrl and Alt with F1-F10; anything else
// not in the table is Ignored.
DosKey TranslateKey(bool isKeyCode, std::uint32_t value);
// A key curses knows by the name of its capability only (the modified cursor keys of a
// terminal's extended description, such as "kUP5" for Ctrl+Up): the key itself, its modifiers
// left aside. Ignored for every other name.
DosKey TranslateKeyName(std::string_view name);

// The rest of an escape sequence (what came after ESC) as the DOS key it stands for, whatever
// the terminal's description says: the cursor, editing and function keys as xterm, the VT
// terminals and the Linux console send them (CSI "[A", "[1;5A", "[21~", "[[A"; SS3 "OA",
// "OP", "O2P", and the keypad's "OM" and "Op".."Oy"). A Shift, Ctrl or Alt with F1-F10 gives
// the DOS code of that combination; a modifier with any other key is left aside. Ignored for a
// sequence of no key of the DOS keyboard (F11, F12, Alt and a character, an unknown sequence).
DosKey DecodeEscapeSequence(std::string_view rest);
// The rest read so far is a whole sequence (or can never become one): no more characters
// belong to it.
bool EscapeSequenceEnded(std::string_view rest);

// How many colours the terminal can show the 16 text colours with.
enum class ColourDepth {
  None,     // no colours: the monochrome look
  Eight,    // 8 colours: bright foregrounds through bold
  Sixteen,  // 16 or more: every text colour as itself
};

// The look of one attribute on the terminal. Pair n (1..127) is the colour pair whose
// colours PairColours gives; pair 0 is light grey on black.
struct CellLook {
  int Pair = 0;
  bool Bold = false;
  bool Blink = false;
  bool Reverse = false;
  bool Underline = false;

  bool operator==(const CellLook&) const = default;
};
CellLook LookOf(std::uint8_t attr, ColourDepth depth);
// The highest pair LookOf uses at this depth (0 for None).
int PairCount(ColourDepth depth);
// The curses foreground and background colour numbers of a pair.
void PairColours(int pair, ColourDepth depth, short& foreground, short& background);

// The glyph of a CP437 code where the locale cannot show Unicode: LineDrawing is the letter of
// the terminal's line-drawing set ('q' horizontal, 'x' vertical, 'l' 'k' 'm' 'j' corners, 't'
// 'u' 'w' 'v' tees, 'n' cross, 'a' shade) or 0; Ascii is the plain character to show when the
// terminal has no line drawing, or for every other code.
struct NarrowGlyph {
  char LineDrawing = 0;
  char Ascii = ' ';
};
NarrowGlyph NarrowGlyphOf(std::uint8_t code);

struct TerminalRestore;

// The terminal as a Console. Constructing it takes over the terminal on the given streams (a
// clear RunTimeFailure when they are not a terminal curses can drive, or one whose description
// cannot move the cursor, left untouched); destroying it gives the terminal back. One at a
// time. The terminal's size is asked of the terminal itself after every key, and every 200 ms
// while it is too small for the page, so a resize whose signal was lost is still followed.
class CursesConsole : public Console {
 public:
  explicit CursesConsole(std::FILE* input = stdin, std::FILE* output = stdout);
  ~CursesConsole() override;
  CursesConsole(const CursesConsole&) = delete;
  CursesConsole& operator=(const CursesConsole&) = delete;

  void Show(const VideoBuffer& cells, int cursorRow, int cursorColumn) override;
  int ReadKey() override;
  void WaitForKey() override;
  void SetCursorShape(CursorShape shape) override;
  void Beep() override;
  void Delay(int milliseconds) override;
  bool HasColour() override { return Depth != ColourDepth::None; }

  bool Unicode() const { return Utf8; }
  ColourDepth Colours() const { return Depth; }

 private:
  void ReadNextKey();  // waits for one key and queues its codes
  // After an Escape from curses: Escape itself, or the key of a sequence curses did not know
  // (Ignored when it was no key).
  DosKey KeyAfterEscape();
  // Asks the terminal itself for its size; when curses has another, curses takes it (and the
  // page follows with TakeNewSize). True then.
  bool FollowTerminalSize();
  void TakeNewSize();  // after a resize: repaint, or ask for a larger terminal
  void Paint();        // every cell again, after the terminal's cells were lost
  void DrawCell(int index);
  void PlaceCursor();

  std::unique_ptr<TerminalRestore> Restore;
  bool Utf8 = false;
  ColourDepth Depth = ColourDepth::None;
  bool TooSmall = false;
  VideoBuffer Shown{};           // the cells last handed to Show
  bool ShownOnTerminal = false;  // false: the terminal does not show them (start, resize)
  int CursorRow = 1;
  int CursorColumn = 1;
  CursorShape Shape = CursorShape::Line;
  std::deque<int> Pending;  // key codes read and not yet taken: a scan code after its 0
};

// What a design program's main needs: sets the locale from the environment, takes over the
// terminal, runs the program on it and gives the terminal back, whichever way the program
// ends. A run-time error (or any other failure that ends the program) is written to stderr
// as "<programName>: <message>" once the terminal is restored, and the status is 2; otherwise
// the program's own status. SIGINT, SIGTERM, SIGHUP and SIGQUIT from outside restore the
// terminal and end the process by that signal. Inside, the terminal is in raw mode: Ctrl+C is
// the key 3, which the forms ignore.
int RunInTerminal(const char* programName, const std::function<int(Console&)>& program);
