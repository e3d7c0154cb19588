#include "forms/curses_console.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "forms/cp437.h"
#include "forms/ending_signals.h"
#include "forms/run_time_error.h"

// The wide-character functions of curses (get_wch, add_wch); the one file that includes it.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>  // setupterm: the description read before curses takes the terminal

namespace {

constexpr int kEscapeDelayMs = 25;  // how long a lone Escape waits for the rest of a sequence
// While the terminal is too small, how often its size is asked again: a resize whose event was
// lost still brings the page back.
constexpr int kResizeCheckMs = 200;
constexpr std::size_t kLongestSequence = 16;  // an escape sequence longer than this is no key
constexpr const char* kEnlargeRequest =
    "Please enlarge the terminal to at least 80 columns and 25 rows";

// ---------------------------------------------------------------------------------------------
// Keys

struct KeyEntry {
  bool IsKeyCode;  // a curses key code; otherwise a typed character
  std::uint32_t Value;
  DosKey Key;
};

constexpr DosKey Char(std::uint8_t code) { return DosKey{DosKey::Character, code}; }
constexpr DosKey Scan(std::uint8_t code) { return DosKey{DosKey::Scan, code}; }

// Every key of the terminal that means something to the forms, with its DOS code. Printable
// characters, control characters and the characters of code page 437 follow the rules of
// TranslateKey below the table.
const KeyEntry kKeyTable[] = {
    {false, '\r', Char(13)},      // Enter: the terminal sends CR (the line discipline is raw)
    {false, '\n', Char(13)},      // Enter on a terminal that sends LF, or Ctrl+J
    {true, KEY_ENTER, Char(13)},  // the keypad's Enter
    {false, 8, Char(8)},          // Backspace as Ctrl+H
    {true, KEY_BACKSPACE, Char(8)},
    {false, 127, Char(127)},  // the key that sends DEL
    {false, 27, Char(27)},    // Escape (the console tells it from an escape sequence first)
    {false, 0, DosKey{}},     // Ctrl+Space sends NUL: never the lead byte of a scan code
    {true, KEY_UP, Scan(ScanCode::Up)},
    {true, KEY_DOWN, Scan(ScanCode::Down)},
    {true, KEY_LEFT, Scan(ScanCode::Left)},
    {true, KEY_RIGHT, Scan(ScanCode::Right)},
    {true, KEY_HOME, Scan(ScanCode::Home)},
    {true, KEY_A1, Scan(ScanCode::Home)},    // the keypad's 7 with Num Lock off
    {true, KEY_FIND, Scan(ScanCode::Home)},  // Home of the terminals that call it Find
    {true, KEY_END, Scan(ScanCode::End)},
    {true, KEY_C1, Scan(ScanCode::End)},
    {true, KEY_SELECT, Scan(ScanCode::End)},  // End of the terminals that call it Select
    {true, KEY_PPAGE, Scan(ScanCode::PageUp)},
    {true, KEY_A3, Scan(ScanCode::PageUp)},
    {true, KEY_NPAGE, Scan(ScanCode::PageDown)},
    {true, KEY_C3, Scan(ScanCode::PageDown)},
    {true, KEY_IC, Scan(ScanCode::Insert)},
    {true, KEY_DC, Scan(ScanCode::Delete)},
    {true, KEY_F(1), Scan(ScanCode::F1)},
    {true, KEY_F(2), Scan(ScanCode::F2)},
    {true, KEY_F(3), Scan(ScanCode::F3)},
    {true, KEY_F(4), Scan(ScanCode::F4)},
    {true, KEY_F(5), Scan(ScanCode::F5)},
    {true, KEY_F(6), Scan(ScanCode::F6)},
    {true, KEY_F(7), Scan(ScanCode::F7)},
    {true, KEY_F(8), Scan(ScanCode::F8)},
    {true, KEY_F(9), Scan(ScanCode::F9)},
    {true, KEY_F(10), Scan(ScanCode::F10)},
    // The shifted cursor and editing keys: the keys themselves.
    {true, KEY_SR, Scan(ScanCode::Up)},  // Shift+Up, "scroll back" in the descriptions
    {true, KEY_SF, Scan(ScanCode::Down)},
    {true, KEY_SLEFT, Scan(ScanCode::Left)},
    {true, KEY_SRIGHT, Scan(ScanCode::Right)},
    {true, KEY_SHOME, Scan(ScanCode::Home)},
    {true, KEY_SEND, Scan(ScanCode::End)},
    {true, KEY_SPREVIOUS, Scan(ScanCode::PageUp)},
    {true, KEY_SNEXT, Scan(ScanCode::PageDown)},
    {true, KEY_SIC, Scan(ScanCode::Insert)},
    {true, KEY_SDC, Scan(ScanCode::Delete)},
};

// The DOS codes of F1-F10 with Shift, Ctrl and Alt.
constexpr std::uint8_t kShiftF1 = 0x54;
constexpr std::uint8_t kCtrlF1 = 0x5E;
constexpr std::uint8_t kAltF1 = 0x68;

// F1-F10 (number 1-10) with the modifiers of xterm's parameter (1 + 1 Shift, 2 Alt, 4 Ctrl,
// 8 Meta); Alt before Ctrl before Shift, as the DOS keyboard ranked them. F11 and F12 were no
// keys of the DOS keyboard's read: Ignored.
DosKey FunctionKey(int number, int modifier) {
  if (number < 1 || number > 10) return DosKey{};
  int bits = modifier > 1 ? modifier - 1 : 0;
  std::uint8_t first = ScanCode::F1;
  if ((bits & (2 | 8)) != 0)
    first = kAltF1;
  else if ((bits & 4) != 0)
    first = kCtrlF1;
  else if ((bits & 1) != 0)
    first = kShiftF1;
  return Scan(static_cast<std::uint8_t>(first + number - 1));
}

// The keys of "ESC [ number ~" (VT220 and xterm; 1 and 4 of the VT, 7 and 8 of rxvt).
DosKey TildeKey(int number, int modifier) {
  switch (number) {
    case 1:
    case 7:
      return Scan(ScanCode::Home);
    case 2:
      return Scan(ScanCode::Insert);
    case 3:
      return Scan(ScanCode::Delete);
    case 4:
    case 8:
      return Scan(ScanCode::End);
    case 5:
      return Scan(ScanCode::PageUp);
    case 6:
      return Scan(ScanCode::PageDown);
    default:
      break;
  }
  if (number >= 11 && number <= 15) return FunctionKey(number - 10, modifier);  // F1-F5
  if (number >= 17 && number <= 21) return FunctionKey(number - 11, modifier);  // F6-F10
  return DosKey{};  // F11 23, F12 24, and numbers of no key
}

// The final letter of a cursor key or of F1-F4, after CSI or SS3.
DosKey LetterKey(char letter, int modifier) {
  switch (letter) {
    case 'A':
      return Scan(ScanCode::Up);
    case 'B':
      return Scan(ScanCode::Down);
    case 'C':
      return Scan(ScanCode::Right);
    case 'D':
      return Scan(ScanCode::Left);
    case 'H':
      return Scan(ScanCode::Home);
    case 'F':
      return Scan(ScanCode::End);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return FunctionKey(letter - 'P' + 1, modifier);
    default:
      return DosKey{};
  }
}

// The keypad in application mode (SS3 and a letter): Enter and the characters of its keys.
DosKey KeypadKey(char letter) {
  constexpr std::string_view kLetters = "Mjklmnopqrstuvwxy";
  constexpr std::string_view kCharacters = "\r*+,-./0123456789";
  std::size_t at = kLetters.find(letter);
  if (at == std::string_view::npos) return DosKey{};
  return Char(static_cast<std::uint8_t>(kCharacters[at]));
}

// The numbers of a parameter text such as "1;5" (a number left out counts as 1); false when it
// holds anything else, or more than two.
bool SequenceNumbers(std::string_view text, int& first, int& second) {
  first = 1;
  second = 1;
  int* slot = &first;
  int value = -1;  // none yet
  for (char c : text) {
    if (c == ';') {
      if (slot == &second) return false;
      if (value >= 0) first = value;
      slot = &second;
      value = -1;
    } else if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 999) return false;
    } else {
      return false;
    }
  }
  if (value >= 0) *slot = value;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Colours

// The curses number of each of the eight DOS colours (black, blue, green, cyan, red, magenta,
// brown, light grey).
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

ColourDepth DepthOfTerminal() {
  if (!has_colors() || start_color() == ERR) return ColourDepth::None;
  if (COLORS >= 16 && COLOR_PAIRS > PairCount(ColourDepth::Sixteen)) return ColourDepth::Sixteen;
  if (COLORS >= 8 && COLOR_PAIRS > PairCount(ColourDepth::Eight)) return ColourDepth::Eight;
  return ColourDepth::None;
}

void InitialisePairs(ColourDepth depth) {
  if (depth == ColourDepth::None) return;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);  // pair 0: light grey on black
  for (int pair = 1; pair <= PairCount(depth); ++pair) {
    short foreground = 0, background = 0;
    PairColours(pair, depth, foreground, background);
    init_pair(static_cast<short>(pair), foreground, background);
  }
}

attr_t AttributesOf(const CellLook& look) {
  attr_t attrs = A_NORMAL;
  if (look.Bold) attrs |= A_BOLD;
  if (look.Blink) attrs |= A_BLINK;
  if (look.Reverse) attrs |= A_REVERSE;
  if (look.Underline) attrs |= A_UNDERLINE;
  return attrs;
}

int Visibility(CursorShape shape) {  // curs_set: 0 hidden, 1 normal (a line), 2 very visible
  return shape == CursorShape::Hidden ? 0 : (shape == CursorShape::Line ? 1 : 2);
}

// The terminal's description says how to move the cursor to any cell (a description curses
// cannot find is left for curses to report).
bool CanPlaceCursor(int fd) {
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return true;
  char* cup = tigetstr("cup");
  bool can = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  return can;
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Giving the terminal back

// What a signal handler needs to give the terminal back without calling into curses (which is
// not safe inside a handler): the terminal modes from before the program, and the bytes that
// end attributes, show the cursor, leave keypad mode and leave the alternate screen. Built
// once, before the handler can run.
struct TerminalRestore {
  int Fd = -1;
  termios Saved{};
  bool HaveSaved = false;
  std::string Sequence;
  SCREEN* Screen = nullptr;
  struct sigaction Previous[4]{};
};

namespace {

// The terminal the process has taken over, for the signal handler: a handler is called with
// nothing but the signal number, so what it restores must be reachable from a file-static
// pointer. It is the only one of its kind; it is set while a CursesConsole exists and points
// into that console, and it is only changed with the ending signals blocked.
const TerminalRestore* ActiveRestore = nullptr;

extern "C" void RestoreTerminalAndEnd(int signalNumber) {
  const TerminalRestore* restore = ActiveRestore;
  if (restore != nullptr) {
    const char* bytes = restore->Sequence.data();
    std::size_t left = restore->Sequence.size();
    while (left > 0) {
      ssize_t n = write(restore->Fd, bytes, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      bytes += n;
      left -= static_cast<std::size_t>(n);
    }
    if (restore->HaveSaved) tcsetattr(restore->Fd, TCSADRAIN, &restore->Saved);
  }
  // End by the signal itself, so the parent sees how the program ended.
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

void AppendCapability(std::string& out, const char* name) {
  char* text = tigetstr(name);
  if (text != nullptr && text != reinterpret_cast<char*>(-1)) out += text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pure parts

DosKey TranslateKey(bool isKeyCode, std::uint32_t value) {
  for (const KeyEntry& entry : kKeyTable)
    if (entry.IsKeyCode == isKeyCode && entry.Value == value) return entry.Key;
  if (isKeyCode) {
    // F13-F63, the last curses has, are the modified F1-F12 of the xterm descriptions, twelve
    // to a modifier: Shift, Ctrl, Ctrl+Shift, Alt, Alt+Shift (xterm's parameters 2, 5, 6, 3, 4).
    constexpr int kModifierOfDozen[] = {2, 5, 6, 3, 4};
    int n = static_cast<int>(value) - KEY_F(13);
    if (value >= static_cast<std::uint32_t>(KEY_F(13)) &&
        value <= static_cast<std::uint32_t>(KEY_F(63)))
      return FunctionKey(n % 12 + 1, kModifierOfDozen[n / 12]);
    return DosKey{};
  }
  // Control characters as the DOS keyboard gave them (Ctrl+B 2, Ctrl+C 3, Tab 9).
  if (value < 127) return Char(static_cast<std::uint8_t>(value));
  // A character of code page 437 gives its code; the glyphs CP437 shows for control codes
  // (a smiley is 1, a house 127) are not keys.
  int code = value <= 0x10FFFF ? UnicodeToCp437(static_cast<char32_t>(value)) : -1;
  if (code >= 128) return Char(static_cast<std::uint8_t>(code));
  return DosKey{};
}

DosKey TranslateKeyName(std::string_view name) {
  struct Named {
    std::string_view Prefix;  // the capability's name before the modifier's digit
    std::uint8_t Scan;
  };
  const Named kNamed[] = {
      {"kUP", ScanCode::Up},      {"kDN", ScanCode::Down},      {"kLFT", ScanCode::Left},
      {"kRIT", ScanCode::Right},  {"kHOM", ScanCode::Home},     {"kEND", ScanCode::End},
      {"kPRV", ScanCode::PageUp}, {"kNXT", ScanCode::PageDown}, {"kIC", ScanCode::Insert},
      {"kDC", ScanCode::Delete},
  };
  for (const Named& named : kNamed) {
    if (name.size() == named.Prefix.size() + 1 &&
        name.substr(0, named.Prefix.size()) == named.Prefix && name.back() >= '2' &&
        name.back() <= '8')
      return Scan(named.Scan);
  }
  return DosKey{};
}

DosKey DecodeEscapeSequence(std::string_view rest) {
  if (rest.size() < 2) return DosKey{};  // nothing, or Alt and a character
  char last = rest.back();
  int first = 1;
  int second = 1;
  if (rest[0] == '[') {
    if (rest[1] == '[') {  // the Linux console's F1-F5
      if (rest.size() == 3 && last >= 'A' && last <= 'E') return FunctionKey(last - 'A' + 1, 1);
      return DosKey{};
    }
    if (!SequenceNumbers(rest.substr(1, rest.size() - 2), first, second)) return DosKey{};
    switch (last) {
      case '~':
        return TildeKey(first, second);
      case '^':  // rxvt: with Ctrl
        return TildeKey(first, 5);
      case '@':  // rxvt: with Ctrl and Shift
        return TildeKey(first, 6);
      default:
        return LetterKey(last, second);
    }
  }
  if (rest[0] == 'O') {
    if (!SequenceNumbers(rest.substr(1, rest.size() - 2), first, second)) return DosKey{};
    // The modifier stands alone ("O5P") or after a 1 ("O1;5P").
    int modifier = rest.find(';') != std::string_view::npos ? second : first;
    DosKey key = LetterKey(last, modifier);
    if (key.What == DosKey::Ignored && rest.size() == 2) key = KeypadKey(last);
    return key;
  }
  return DosKey{};  // Alt and a character, then more
}

bool EscapeSequenceEnded(std::string_view rest) {
  if (rest.empty()) return false;
  if (rest.size() >= kLongestSequence) return true;
  char last = rest.back();
  if (rest[0] == '[') {
    if (rest.size() == 1) return false;
    if (rest[1] == '[') return rest.size() >= 3;
    return last >= 0x40 && last <= 0x7E;  // CSI: parameters, then a final byte
  }
  // SS3: parameters, then a letter
  if (rest[0] == 'O') return rest.size() >= 2 && (last < '0' || last > ';');
  return true;  // Alt and a character
}

int PairCount(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::Eight:
      return 63;
    case ColourDepth::Sixteen:
      return 127;
    case ColourDepth::None:
      break;
  }
  return 0;
}

// Pair numbers are background x (foreground count) + (foreground XOR 7), so that light grey
// on black, the DOS screen's normal text, is pair 0.
CellLook LookOf(std::uint8_t attr, ColourDepth depth) {
  int foreground = attr & 0x0F;
  int background = (attr >> 4) & 0x07;
  CellLook look;
  look.Blink = (attr & 0x80) != 0;
  switch (depth) {
    case ColourDepth::None:
      look.Reverse = background != 0;
      look.Bold = (foreground & 0x08) != 0;
      look.Underline = (foreground & 0x07) == 1;
      break;
    case ColourDepth::Eight:
      look.Pair = background * 8 + ((foreground & 0x07) ^ 7);
      look.Bold = (foreground & 0x08) != 0;
      break;
    case ColourDepth::Sixteen:
      look.Pair = background * 16 + (foreground ^ 7);
      break;
  }
  return look;
}

void PairColours(int pair, ColourDepth depth, short& foreground, short& background) {
  int colours = depth == ColourDepth::Sixteen ? 16 : 8;
  int dosForeground = (pair % colours) ^ 7;
  int dosBackground = (pair / colours) & 0x07;
  foreground = static_cast<short>(kCursesColour[dosForeground & 0x07] +
                                  ((dosForeground & 0x08) != 0 ? 8 : 0));
  background = kCursesColour[dosBackground];
}

NarrowGlyph NarrowGlyphOf(std::uint8_t code) {
  if (code >= 32 && code < 127) return {0, static_cast<char>(code)};
  switch (code) {
    // Lines, single and double alike: the terminal's line drawing has single lines only.
    case 0xB3:
    case 0xBA:
      return {'x', '|'};
    case 0xC4:
    case 0xCD:
      return {'q', '-'};
    case 0xDA:
    case 0xC9:
    case 0xD5:
    case 0xD6:
      return {'l', '+'};
    case 0xBF:
    case 0xBB:
    case 0xB8:
    case 0xB7:
      return {'k', '+'};
    case 0xC0:
    case 0xC8:
    case 0xD4:
    case 0xD3:
      return {'m', '+'};
    case 0xD9:
    case 0xBC:
    case 0xBE:
    case 0xBD:
      return {'j', '+'};
    case 0xC3:
    case 0xCC:
    case 0xC6:
    case 0xC7:
      return {'t', '+'};
    case 0xB4:
    case 0xB9:
    case 0xB5:
    case 0xB6:
      return {'u', '+'};
    case 0xC2:
    case 0xCB:
    case 0xD1:
    case 0xD2:
      return {'w', '+'};
    case 0xC1:
    case 0xCA:
    case 0xCF:
    case 0xD0:
      return {'v', '+'};
    case 0xC5:
    case 0xCE:
    case 0xD7:
    case 0xD8:
      return {'n', '+'};
    // Shades and blocks.
    case 0xB0:
      return {0, '.'};
    case 0xB1:
      return {0, ':'};
    case 0xB2:
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
    case 0xFE:
      return {0, '#'};
    default:
      break;
  }
  // Every other glyph: the nearest plain character.
  static constexpr char kNearest[] =
      // 0-31: blank, faces, card suits, bullets, notes, arrows, triangles
      " oo****o#o#*****><|!PS_|^v><L-^v"
      // 128-175: accented letters, currency, Spanish punctuation, fractions, guillemets
      "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--//!<>"
      // 224-255: Greek letters and mathematical signs
      "aBGpSsutFOOd*fen=+><()/~o..vn2# ";
  static_assert(sizeof(kNearest) == 32 + 48 + 32 + 1);
  if (code < 32) return {0, kNearest[code]};
  if (code == 127) return {0, '^'};
  if (code >= 128 && code < 176) return {0, kNearest[32 + (code - 128)]};
  if (code >= 224) return {0, kNearest[32 + 48 + (code - 224)]};
  return {0, '+'};  // the remaining line pieces
}

// ---------------------------------------------------------------------------------------------
// The console

CursesConsole::CursesConsole(std::FILE* input, std::FILE* output)
    : Restore(std::make_unique<TerminalRestore>()) {
  int inputFd = fileno(input);
  int outputFd = fileno(output);
  if (inputFd < 0 || outputFd < 0 || !isatty(inputFd) || !isatty(outputFd))
    RunTimeError("the standard input and output must be a terminal");
  if (ActiveRestore != nullptr) RunTimeError("the terminal is already in use");
  if (!CanPlaceCursor(outputFd)) {
    const char* term = std::getenv("TERM");
    RunTimeError(std::string("the terminal type \"") + (term ? term : "") +
                 "\" cannot move the cursor; a full-screen terminal is needed (such as xterm, "
                 "linux or vt100)");
  }

  EndingSignalsBlocked blocked;
  Restore->Fd = outputFd;
  Restore->HaveSaved = tcgetattr(outputFd, &Restore->Saved) == 0;
  // The handlers go in before curses starts, so that curses leaves these signals to them.
  struct sigaction action {};
  action.sa_handler = RestoreTerminalAndEnd;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    sigaction(kEndingSignals[i], &action, &Restore->Previous[i]);

  Restore->Screen = newterm(nullptr, output, input);
  if (Restore->Screen == nullptr) {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
      sigaction(kEndingSignals[i], &Restore->Previous[i], nullptr);
    const char* term = std::getenv("TERM");
    RunTimeError(std::string("cannot use the terminal type \"") + (term ? term : "") + "\"");
  }
  set_term(Restore->Screen);
  raw();  // Ctrl+C, Ctrl+Z and Ctrl+S are keys, as on the DOS keyboard
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  Utf8 = LocaleIsUtf8();
  Depth = DepthOfTerminal();
  InitialisePairs(Depth);

  AppendCapability(Restore->Sequence, "sgr0");
  AppendCapability(Restore->Sequence, "cnorm");
  AppendCapability(Restore->Sequence, "rmkx");
  AppendCapability(Restore->Sequence, "rmcup");
  Restore->Sequence += "\r\n";
  ActiveRestore = Restore.get();

  SetCursorShape(Shape);
  TakeNewSize();
}

CursesConsole::~CursesConsole() {
  EndingSignalsBlocked blocked;
  ActiveRestore = nullptr;
  endwin();
  delscreen(Restore->Screen);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    sigaction(kEndingSignals[i], &Restore->Previous[i], nullptr);
}

void CursesConsole::DrawCell(int index) {
  const Cell& cell = Shown[static_cast<std::size_t>(index)];
  int y = index / kScreenColumns;
  int x = index % kScreenColumns;
  CellLook look = LookOf(cell.Attr, Depth);
  attr_t attrs = AttributesOf(look);
  if (Utf8) {
    wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.Char)), L'\0'};
    cchar_t wide;
    setcchar(&wide, text, attrs, static_cast<short>(look.Pair), nullptr);
    mvadd_wch(y, x, &wide);
  } else {
    NarrowGlyph glyph = NarrowGlyphOf(cell.Char);
    // Where the terminal has no line drawing, curses puts plain + - | in its place itself.
    chtype ch = glyph.LineDrawing != 0 ? NCURSES_ACS(glyph.LineDrawing)
                                       : static_cast<unsigned char>(glyph.Ascii);
    mvaddch(y, x, ch | attrs | COLOR_PAIR(look.Pair));
  }
}

void CursesConsole::PlaceCursor() {
  int row = CursorRow < 1 ? 1 : (CursorRow > kScreenRows ? kScreenRows : CursorRow);
  int column =
      CursorColumn < 1 ? 1 : (CursorColumn > kScreenColumns ? kScreenColumns : CursorColumn);
  move(row - 1, column - 1);
}

void CursesConsole::Paint() {
  if (TooSmall) return;
  erase();
  for (int i = 0; i < kScreenColumns * kScreenRows; ++i) DrawCell(i);
  ShownOnTerminal = true;
  PlaceCursor();
  refresh();
}

void CursesConsole::Show(const VideoBuffer& cells, int cursorRow, int cursorColumn) {
  CursorRow = cursorRow;
  CursorColumn = cursorColumn;
  if (TooSmall || !ShownOnTerminal) {
    Shown = cells;
    Paint();
    return;
  }
  // Only the cells that changed since the last call go to curses.
  for (int i = 0; i < kScreenColumns * kScreenRows; ++i) {
    const Cell& now = cells[static_cast<std::size_t>(i)];
    Cell& was = Shown[static_cast<std::size_t>(i)];
    if (now.Char == was.Char && now.Attr == was.Attr) continue;
    was = now;
    DrawCell(i);
  }
  PlaceCursor();
  refresh();
}

void CursesConsole::TakeNewSize() {
  ShownOnTerminal = false;
  TooSmall = LINES < kScreenRows || COLS < kScreenColumns;
  // The terminal may have moved or dropped what it showed: the next refresh sends every cell.
  clearok(curscr, TRUE);
  if (!TooSmall) {
    curs_set(Visibility(Shape));
    Paint();
    return;
  }
  // The request, its words wrapped to the width there is, and the size the terminal has now.
  erase();
  attrset(A_NORMAL);
  std::string request = std::string(kEnlargeRequest) + " (now " + std::to_string(COLS) +
                        " columns and " + std::to_string(LINES) + " rows)";
  int y = 0;
  int x = 0;
  std::size_t start = 0;
  while (start < request.size() && y < LINES) {
    std::size_t end = request.find(' ', start);
    if (end == std::string::npos) end = request.size();
    int length = static_cast<int>(end - start);
    if (x > 0 && x + 1 + length > COLS) {
      ++y;
      x = 0;
      if (y >= LINES) break;
    }
    if (x > 0) mvaddch(y, x++, ' ');
    mvaddnstr(y, x, request.c_str() + start, length);
    x += length;
    start = end + 1;
  }
  curs_set(0);
  refresh();
}

DosKey CursesConsole::KeyAfterEscape() {
  // Curses has already waited kEscapeDelayMs for the rest of a sequence it knows; what comes
  // now is the rest of one it does not know, or the next key. Each character of the rest may
  // wait as long again.
  std::string rest;
  timeout(kEscapeDelayMs);
  while (!EscapeSequenceEnded(rest)) {
    wint_t next = 0;
    int got = get_wch(&next);
    if (got == KEY_CODE_YES) {  // a key curses knew: the sequence ended before it
      ungetch(static_cast<int>(next));
      break;
    }
    if (got != OK) break;  // nothing more came
    if (next < 0x20 || next > 0x7E || (rest.empty() && next == 27)) {
      unget_wch(next);  // no part of a sequence: Escape, then this key (a second Escape too)
      break;
    }
    rest += static_cast<char>(next);
  }
  timeout(-1);
  if (rest.empty()) return DosKey{DosKey::Character, 27};
  return DecodeEscapeSequence(rest);
}

bool CursesConsole::FollowTerminalSize() {
  winsize size{};
  if (ioctl(Restore->Fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return false;
  if (size.ws_row == LINES && size.ws_col == COLS) return false;
  resizeterm(size.ws_row, size.ws_col);
  return true;
}

void CursesConsole::ReadNextKey() {
  int failures = 0;
  for (;;) {
    // While the page cannot be seen, the terminal is asked for its size again now and then, so
    // that a resize whose event was lost still brings the page back.
    timeout(TooSmall ? kResizeCheckMs : -1);
    auto start = std::chrono::steady_clock::now();
    wint_t value = 0;
    errno = 0;
    int got = get_wch(&value);
    timeout(-1);
    if (got == ERR) {
      if (errno == EINTR) continue;
      bool waited =
          std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(kResizeCheckMs / 2);
      if (TooSmall && waited) {  // the time was up: no key
        failures = 0;
        if (FollowTerminalSize()) TakeNewSize();
        continue;
      }
      // A read that fails over and over: the terminal has gone.
      if (++failures >= 3) RunTimeError("the terminal has gone away");
      continue;
    }
    failures = 0;
    if (got == KEY_CODE_YES && value == KEY_RESIZE) {
      TakeNewSize();
      continue;
    }
    // The page was not to be seen when the key was typed: the key is not taken.
    bool seen = !TooSmall;
    if (FollowTerminalSize()) TakeNewSize();
    if (!seen || TooSmall) continue;
    DosKey key;
    if (got == OK && value == 27) {
      key = KeyAfterEscape();
    } else {
      key = TranslateKey(got == KEY_CODE_YES, static_cast<std::uint32_t>(value));
      if (key.What == DosKey::Ignored && got == KEY_CODE_YES) {
        const char* name = keyname(static_cast<int>(value));
        if (name != nullptr) key = TranslateKeyName(name);
      }
    }
    if (key.What == DosKey::Ignored) continue;
    if (key.What == DosKey::Scan) Pending.push_back(0);
    Pending.push_back(key.Code);
    return;
  }
}

int CursesConsole::ReadKey() {
  if (Pending.empty()) ReadNextKey();
  int key = Pending.front();
  Pending.pop_front();
  return key;
}

void CursesConsole::WaitForKey() {
  if (Pending.empty()) ReadNextKey();
}

void CursesConsole::SetCursorShape(CursorShape shape) {
  Shape = shape;
  if (TooSmall) return;
  curs_set(Visibility(shape));
}

void CursesConsole::Beep() { beep(); }

void CursesConsole::Delay(int milliseconds) {
  if (milliseconds > 0) napms(milliseconds);
}

// ---------------------------------------------------------------------------------------------

int RunInTerminal(const char* programName, const std::function<int(Console&)>& program) {
  std::setlocale(LC_ALL, "");
  std::string failure;
  int status = 0;
  try {
    CursesConsole console;  // gives the terminal back when it goes out of scope
    status = program(console);
  } catch (const RunTimeFailure& error) {
    failure = error.what();
  } catch (const std::bad_alloc&) {
    failure = "out of memory";
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: %s\n", programName, failure.c_str());
    status = 2;
  }
  return status;
}
