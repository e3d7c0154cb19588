#include "forms/curses_console.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "forms/cp437.h"
#include "forms/run_time_error.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace {

// ---------------------------------------------------------------------------------------------
// The key table

struct KeyCase {
  const char* Name;
  bool IsKeyCode;
  std::uint32_t Value;
  DosKey Expected;
};

constexpr DosKey Ch(std::uint8_t c) { return DosKey{DosKey::Character, c}; }
constexpr DosKey Sc(std::uint8_t c) { return DosKey{DosKey::Scan, c}; }
constexpr DosKey kNone{};

TEST(KeyTable, EveryKeyGivesItsDosCode) {
  const KeyCase cases[] = {
      {"CR", false, '\r', Ch(13)},
      {"LF", false, '\n', Ch(13)},
      {"keypad Enter", true, KEY_ENTER, Ch(13)},
      {"Ctrl+H", false, 8, Ch(8)},
      {"Backspace", true, KEY_BACKSPACE, Ch(8)},
      {"DEL", false, 127, Ch(127)},
      {"Escape", false, 27, Ch(27)},
      {"Ctrl+B", false, 2, Ch(2)},
      {"Ctrl+C", false, 3, Ch(3)},
      {"Tab", false, 9, Ch(9)},
      {"NUL is no lead byte", false, 0, kNone},
      {"space", false, ' ', Ch(' ')},
      {"digit", false, '7', Ch('7')},
      {"letter", false, 'q', Ch('q')},
      {"tilde", false, '~', Ch('~')},
      {"Up", true, KEY_UP, Sc(0x48)},
      {"Down", true, KEY_DOWN, Sc(0x50)},
      {"Left", true, KEY_LEFT, Sc(0x4B)},
      {"Right", true, KEY_RIGHT, Sc(0x4D)},
      {"Home", true, KEY_HOME, Sc(0x47)},
      {"End", true, KEY_END, Sc(0x4F)},
      {"PgUp", true, KEY_PPAGE, Sc(0x49)},
      {"PgDn", true, KEY_NPAGE, Sc(0x51)},
      {"Ins", true, KEY_IC, Sc(0x52)},
      {"Del", true, KEY_DC, Sc(0x53)},
      {"keypad Home", true, KEY_A1, Sc(0x47)},
      {"keypad PgDn", true, KEY_C3, Sc(0x51)},
      {"F1", true, KEY_F(1), Sc(0x3B)},
      {"F5", true, KEY_F(5), Sc(0x3F)},
      {"F10", true, KEY_F(10), Sc(0x44)},
      {"F11 has no DOS code here", true, KEY_F(11), kNone},
      {"Shift+F1 as xterm describes it", true, KEY_F(13), Sc(0x54)},
      {"Shift+F10", true, KEY_F(22), Sc(0x5D)},
      {"Shift+F12", true, KEY_F(24), kNone},
      {"Ctrl+F1", true, KEY_F(25), Sc(0x5E)},
      {"Ctrl+Shift+F10 as Ctrl+F10", true, KEY_F(46), Sc(0x67)},
      {"Alt+F1", true, KEY_F(49), Sc(0x68)},
      {"Alt+Shift+F3 as Alt+F3", true, KEY_F(63), Sc(0x6A)},
      {"Shift+Up", true, KEY_SR, Sc(0x48)},
      {"Shift+Del", true, KEY_SDC, Sc(0x53)},
      {"keypad centre", true, KEY_B2, kNone},
      {"mouse", true, KEY_MOUSE, kNone},
      {"e acute", false, 0xE9, Ch(130)},
      {"u umlaut", false, 0xFC, Ch(129)},
      {"degree sign", false, 0xB0, Ch(248)},
      {"micro sign", false, 0xB5, Ch(230)},
      {"no-break space", false, 0xA0, Ch(255)},
      {"a smiley is no Ctrl+A", false, 0x263A, kNone},
      {"a house is no DEL", false, 0x2302, kNone},
      {"euro sign is not in CP437", false, 0x20AC, kNone},
      {"past Unicode", false, 0x110000, kNone},
  };
  for (const KeyCase& c : cases) {
    DosKey got = TranslateKey(c.IsKeyCode, c.Value);
    EXPECT_EQ(got.What, c.Expected.What) << c.Name;
    EXPECT_EQ(got.Code, c.Expected.Code) << c.Name;
  }
}

// What follows ESC, as terminals of each style send it, whatever the terminal's description
// says: the DOS code, or no key.
TEST(EscapeSequences, EachStyleGivesTheDosCode) {
  struct Case {
    const char* Rest;
    DosKey Expected;
  };
  // clang-format off
  const Case cases[] = {
      // xterm, tmux: CSI cursor keys, SS3 in keypad mode, F1-F4 as SS3, F5-F12 as CSI ~
      {"[A", Sc(0x48)}, {"[B", Sc(0x50)}, {"[C", Sc(0x4D)}, {"[D", Sc(0x4B)},
      {"OA", Sc(0x48)}, {"OB", Sc(0x50)}, {"OC", Sc(0x4D)}, {"OD", Sc(0x4B)},
      {"[H", Sc(0x47)}, {"[F", Sc(0x4F)}, {"OH", Sc(0x47)}, {"OF", Sc(0x4F)},
      {"OP", Sc(0x3B)}, {"OQ", Sc(0x3C)}, {"OR", Sc(0x3D)}, {"OS", Sc(0x3E)},
      {"[15~", Sc(0x3F)}, {"[17~", Sc(0x40)}, {"[18~", Sc(0x41)}, {"[19~", Sc(0x42)},
      {"[20~", Sc(0x43)}, {"[21~", Sc(0x44)},
      {"[23~", kNone}, {"[24~", kNone},  // F11 and F12: no key of the DOS read
      // VT220 and rxvt: F1-F4 as CSI ~, the editing keys
      {"[11~", Sc(0x3B)}, {"[12~", Sc(0x3C)}, {"[13~", Sc(0x3D)}, {"[14~", Sc(0x3E)},
      {"[1~", Sc(0x47)}, {"[7~", Sc(0x47)}, {"[4~", Sc(0x4F)}, {"[8~", Sc(0x4F)},
      {"[5~", Sc(0x49)}, {"[6~", Sc(0x51)}, {"[2~", Sc(0x52)}, {"[3~", Sc(0x53)},
      // the Linux console: F1-F5
      {"[[A", Sc(0x3B)}, {"[[B", Sc(0x3C)}, {"[[C", Sc(0x3D)}, {"[[D", Sc(0x3E)},
      {"[[E", Sc(0x3F)}, {"[[F", kNone},
      // Modifiers: Shift, Ctrl, Alt with F1-F10 as the DOS keyboard gave them (Alt first);
      // with any other key the key itself
      {"[1;2P", Sc(0x54)}, {"O2P", Sc(0x54)}, {"[21;2~", Sc(0x5D)}, {"[21;5~", Sc(0x67)},
      {"[15;3~", Sc(0x6C)}, {"[1;7S", Sc(0x6B)}, {"O1;6Q", Sc(0x5F)}, {"[11^", Sc(0x5E)},
      {"[1;5A", Sc(0x48)}, {"[1;2B", Sc(0x50)}, {"[1;3D", Sc(0x4B)}, {"[5;5~", Sc(0x49)},
      {"[3;2~", Sc(0x53)}, {"[1;5H", Sc(0x47)},
      // the keypad in application mode: Enter and its characters
      {"OM", Ch(13)}, {"Op", Ch('0')}, {"Oy", Ch('9')}, {"On", Ch('.')}, {"Ok", Ch('+')},
      {"Om", Ch('-')},
      // no key: Alt and a character, unknown finals and numbers, private or malformed forms
      {"x", kNone}, {"", kNone}, {"[Z", kNone}, {"[99;5~", kNone}, {"[16~", kNone},
      {"[?1;2c", kNone}, {"[1;2;3A", kNone}, {"[1234~", kNone}, {"Oz", kNone}, {"[E", kNone},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Rest);
    EXPECT_TRUE(EscapeSequenceEnded(c.Rest) || std::string_view(c.Rest).empty());
    EXPECT_EQ(DecodeEscapeSequence(c.Rest), c.Expected);
  }
  // Where a sequence is still open, the console reads on.
  for (const char* open : {"", "[", "[[", "[2", "[21", "[1;", "O", "O2", "O1;"}) {
    SCOPED_TRACE(open);
    EXPECT_FALSE(EscapeSequenceEnded(open));
  }
}

// The modified cursor keys a terminal's extended description names (xterm's kUP5 for Ctrl+Up).
TEST(KeyTable, KeysKnownByTheirCapabilityNameOnly) {
  EXPECT_EQ(TranslateKeyName("kUP5"), Sc(0x48));
  EXPECT_EQ(TranslateKeyName("kDN3"), Sc(0x50));
  EXPECT_EQ(TranslateKeyName("kLFT2"), Sc(0x4B));
  EXPECT_EQ(TranslateKeyName("kRIT6"), Sc(0x4D));
  EXPECT_EQ(TranslateKeyName("kHOM5"), Sc(0x47));
  EXPECT_EQ(TranslateKeyName("kEND7"), Sc(0x4F));
  EXPECT_EQ(TranslateKeyName("kPRV5"), Sc(0x49));
  EXPECT_EQ(TranslateKeyName("kNXT5"), Sc(0x51));
  EXPECT_EQ(TranslateKeyName("kIC5"), Sc(0x52));
  EXPECT_EQ(TranslateKeyName("kDC3"), Sc(0x53));
  for (const char* other : {"kUP", "kUP9", "kUPX", "KEY_UP", "kxIN", ""})
    EXPECT_EQ(TranslateKeyName(other), kNone) << other;
}

TEST(KeyTable, EveryCp437CharacterAboveAsciiTypesAsItsCode) {
  for (int code = 128; code < 256; ++code) {
    DosKey got = TranslateKey(false, Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    EXPECT_EQ(got, Ch(static_cast<std::uint8_t>(code))) << code;
  }
}

// ---------------------------------------------------------------------------------------------
// Colours

TEST(CellLooks, ColourPairsShowTheAttributesColours) {
  // The curses colour of each DOS colour: DOS 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
  // 6 brown (curses yellow), 7 light grey (curses white).
  const short dosToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (ColourDepth depth : {ColourDepth::Eight, ColourDepth::Sixteen}) {
    std::set<int> pairs;
    for (int attr = 0; attr < 128; ++attr) {
      CellLook look = LookOf(static_cast<std::uint8_t>(attr), depth);
      ASSERT_GE(look.Pair, 0);
      ASSERT_LE(look.Pair, PairCount(depth));
      pairs.insert(look.Pair);
      short fg = -1, bg = -1;
      PairColours(look.Pair, depth, fg, bg);
      int dosFg = attr & 0x0F;
      short wantFg = dosToCurses[dosFg & 7];
      if (depth == ColourDepth::Sixteen && dosFg >= 8) wantFg += 8;
      EXPECT_EQ(fg, wantFg) << "attr " << attr;
      EXPECT_EQ(bg, dosToCurses[(attr >> 4) & 7]) << "attr " << attr;
      // Eight colours: a bright foreground is the dark one in bold.
      EXPECT_EQ(look.Bold, depth == ColourDepth::Eight && dosFg >= 8) << "attr " << attr;
      EXPECT_FALSE(look.Reverse);
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), PairCount(depth) + 1);
    // Light grey on black, the normal text, is the terminal's own pair 0.
    EXPECT_EQ(LookOf(0x07, depth).Pair, 0);
  }
}

TEST(CellLooks, MonochromeLook) {
  struct Case {
    std::uint8_t Attr;
    CellLook Expected;  // Pair, Bold, Blink, Reverse, Underline
  } cases[] = {
      {0x07, {0, false, false, false, false}},  // normal text
      {0x0F, {0, true, false, false, false}},   // bright
      {0x70, {0, false, false, true, false}},   // inverse
      {0x1F, {0, true, false, true, false}},    // white on blue
      {0x01, {0, false, false, false, true}},   // blue: underlined, as the monochrome adapter
      {0x09, {0, true, false, false, true}},    // light blue: bright and underlined
      {0x87, {0, false, true, false, false}},   // blinking
      {0xF0, {0, false, true, true, false}},    // blinking inverse
  };
  for (const Case& c : cases) EXPECT_EQ(LookOf(c.Attr, ColourDepth::None), c.Expected) << +c.Attr;
  // Blink stays blink in colour too (bit 7 is never a bright background).
  EXPECT_TRUE(LookOf(0x9E, ColourDepth::Sixteen).Blink);
  EXPECT_EQ(LookOf(0x9E, ColourDepth::Sixteen).Pair, LookOf(0x1E, ColourDepth::Sixteen).Pair);
}

// ---------------------------------------------------------------------------------------------
// Glyphs outside a UTF-8 locale

TEST(NarrowGlyphs, LinesUseTheLineDrawingSetAndEveryCodeHasAPlainCharacter) {
  struct Case {
    std::uint8_t Code;
    char LineDrawing;
    char Ascii;
  } cases[] = {
      {0xC4, 'q', '-'}, {0xCD, 'q', '-'}, {0xB3, 'x', '|'}, {0xBA, 'x', '|'}, {0xDA, 'l', '+'},
      {0xC9, 'l', '+'}, {0xBF, 'k', '+'}, {0xBB, 'k', '+'}, {0xC0, 'm', '+'}, {0xC8, 'm', '+'},
      {0xD9, 'j', '+'}, {0xBC, 'j', '+'}, {0xC3, 't', '+'}, {0xCC, 't', '+'}, {0xB4, 'u', '+'},
      {0xB9, 'u', '+'}, {0xC2, 'w', '+'}, {0xCB, 'w', '+'}, {0xC1, 'v', '+'}, {0xCA, 'v', '+'},
      {0xC5, 'n', '+'}, {0xCE, 'n', '+'}, {0xC7, 't', '+'}, {0xD1, 'w', '+'}, {0xB0, 0, '.'},
      {0xB1, 0, ':'},   {0xB2, 0, '#'},   {0xDB, 0, '#'},   {'A', 0, 'A'},    {' ', 0, ' '},
      {0, 0, ' '},      {0x82, 0, 'e'},                                      // é
      {0x9A, 0, 'U'},   {0xE6, 0, 'u'},   {0xF8, 0, 'o'},   {0xF1, 0, '+'},  // Ü µ ° ±
      {0xFD, 0, '2'},   {0xFF, 0, ' '},   {0x10, 0, '>'},   {0x7F, 0, '^'},  // ² nbsp ► ⌂
  };
  for (const Case& c : cases) {
    NarrowGlyph glyph = NarrowGlyphOf(c.Code);
    EXPECT_EQ(glyph.LineDrawing, c.LineDrawing) << +c.Code;
    EXPECT_EQ(glyph.Ascii, c.Ascii) << +c.Code;
  }
  for (int code = 0; code < 256; ++code) {
    char ascii = NarrowGlyphOf(static_cast<std::uint8_t>(code)).Ascii;
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << code;
  }
}

// ---------------------------------------------------------------------------------------------
// The console on a pseudo-terminal: what it sends, and the keys it reads from real bytes

class PtyConsole : public ::testing::Test {
 protected:
  void Open(const char* term, const char* locale, int columns = 80, int rows = 25) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    int slave = -1;
    ASSERT_EQ(openpty(&Master, &slave, nullptr, nullptr, &size), 0);
    Input = fdopen(dup(slave), "r");
    Output = fdopen(slave, "w");
    setenv("TERM", term, 1);
    unsetenv("LINES");
    unsetenv("COLUMNS");
    SavedLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, locale);
    Console = std::make_unique<CursesConsole>(Input, Output);
    alarm(20);  // a key the console never delivers ends the test binary instead of hanging it
  }

  void TearDown() override {
    alarm(0);
    Console.reset();
    if (Input != nullptr) std::fclose(Input);
    if (Output != nullptr) std::fclose(Output);
    if (Master >= 0) close(Master);
    if (!SavedLocale.empty()) std::setlocale(LC_ALL, SavedLocale.c_str());
  }

  // What the console has sent to the terminal since the last call.
  std::string Drain() {
    std::string sent;
    pollfd p{Master, POLLIN, 0};
    char buffer[4096];
    while (poll(&p, 1, 50) > 0 && (p.revents & POLLIN) != 0) {
      ssize_t n = read(Master, buffer, sizeof buffer);
      if (n <= 0) break;
      sent.append(buffer, static_cast<std::size_t>(n));
    }
    return sent;
  }

  void Press(const std::string& bytes) {
    ASSERT_EQ(write(Master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  std::vector<int> ReadKeys(int count) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) keys.push_back(Console->ReadKey());
    return keys;
  }

  int Master = -1;
  std::FILE* Input = nullptr;
  std::FILE* Output = nullptr;
  std::string SavedLocale;
  std::unique_ptr<CursesConsole> Console;
};

TEST_F(PtyConsole, ColourDepthAndGlyphsFollowTheTerminalAndTheLocale) {
  Open("vt100", "C");
  Drain();
  EXPECT_FALSE(Console->HasColour());
  EXPECT_FALSE(Console->Unicode());
  VideoBuffer cells;
  cells.fill(Cell{' ', 0x07});
  cells[0] = Cell{0xC9, 0x07};  // ╔
  cells[1] = Cell{0xCD, 0x07};  // ═
  Console->Show(cells, 1, 1);
  std::string sent = Drain();
  // vt100 draws lines from its line-drawing set (shift out, the letters, shift in); no UTF-8.
  EXPECT_NE(sent.find("lq"), std::string::npos) << sent;
  for (unsigned char c : sent) EXPECT_LT(c, 0x80) << sent;
}

TEST_F(PtyConsole, SixteenColoursAndUnicodeOnAColourTerminalInUtf8) {
  Open("xterm-256color", "C.UTF-8");
  Drain();
  EXPECT_TRUE(Console->HasColour());
  EXPECT_EQ(Console->Colours(), ColourDepth::Sixteen);
  ASSERT_TRUE(Console->Unicode());
  VideoBuffer cells;
  cells.fill(Cell{' ', 0x07});
  cells[0] = Cell{0xC9, 0x1F};  // ╔ white on blue
  cells[1] = Cell{0xF8, 0x1F};  // °
  Console->Show(cells, 1, 1);
  std::string sent = Drain();
  EXPECT_NE(sent.find("\u2554\u00B0"), std::string::npos);
}

TEST_F(PtyConsole, OnlyTheChangedCellsAreSentAgain) {
  Open("xterm-256color", "C.UTF-8");
  VideoBuffer cells;
  for (int i = 0; i < kScreenColumns * kScreenRows; ++i)
    cells[static_cast<std::size_t>(i)] = Cell{static_cast<std::uint8_t>('A' + i % 26), 0x1E};
  Drain();
  Console->Show(cells, 1, 1);
  EXPECT_GT(Drain().size(), 2000u);  // the whole screen the first time
  Console->Show(cells, 1, 1);
  EXPECT_EQ(Drain(), "");  // nothing changed: nothing sent
  cells[12 * kScreenColumns + 40] = Cell{'#', 0x1E};
  Console->Show(cells, 1, 1);
  std::string sent = Drain();
  EXPECT_NE(sent.find('#'), std::string::npos);
  EXPECT_LT(sent.size(), 80u) << sent;  // the cell, its colours and the cursor: not the page
}

TEST_F(PtyConsole, KeysFromTheTerminalsBytes) {
  Open("xterm-256color", "C.UTF-8");
  // xterm in keypad mode: Up ESC O A, F1 ESC O P, F10 ESC [ 2 1 ~.
  Press("a\r\x1bOA\x1bOP\x1b[21~\x02");
  EXPECT_EQ(ReadKeys(9), (std::vector<int>{'a', 13, 0, 0x48, 0, 0x3B, 0, 0x44, 2}));
  // A character typed in UTF-8 arrives as its CP437 code.
  Press("\xC3\xA9");
  EXPECT_EQ(Console->ReadKey(), 130);
}

TEST_F(PtyConsole, EscapeAloneIsEscapeAndAnUnknownSequenceLeavesNoCharacters) {
  Open("xterm-256color", "C.UTF-8");
  Press("\x1b");
  EXPECT_EQ(Console->ReadKey(), 27);
  // An escape sequence no key of the terminal's description sends, then x.
  Press("\x1b[99;5~x");
  EXPECT_EQ(Console->ReadKey(), 'x');
  // Two Escapes pressed quickly are two Escapes; Alt and a letter is no key.
  Press("\x1b\x1b");
  EXPECT_EQ(ReadKeys(2), (std::vector<int>{27, 27}));
  Press("\x1bqz");
  EXPECT_EQ(Console->ReadKey(), 'z');
}

// tmux and xterm send F1-F4 as SS3 and F10 as ESC [ 2 1 ~, the Linux console F1-F5 as ESC [ [
// and a letter: each arrives as its DOS code whatever the terminal's description says.
TEST_F(PtyConsole, FunctionAndCursorKeysOfOtherTerminalsArriveAsThemselves) {
  for (const char* term : {"vt100", "linux", "xterm-256color"}) {
    SCOPED_TRACE(term);
    Open(term, "C");
    Press("\x1b[21~\x1bOP\x1b[[B\x1b[A\x1bOB\x1b[6~\x1b[1;5C\x1b[15~q");
    EXPECT_EQ(ReadKeys(17), (std::vector<int>{0, 0x44, 0, 0x3B, 0, 0x3C, 0, 0x48, 0, 0x50, 0, 0x51,
                                              0, 0x4D, 0, 0x3F, 'q'}));
    TearDown();
    Input = Output = nullptr;
    Master = -1;
    SavedLocale.clear();
  }
}

// The size is asked of the terminal itself, so a resize whose signal never came is still seen:
// at the next key (which the hidden page does not take), and while the page is hidden, every
// little while without a key.
TEST_F(PtyConsole, AResizeWithoutItsSignalIsFoundByAskingTheTerminal) {
  Open("xterm-256color", "C.UTF-8");
  VideoBuffer cells;
  cells.fill(Cell{'Z', 0x07});
  Console->Show(cells, 1, 1);
  Drain();
  // The pseudo-terminal is no controlling terminal of this process: no SIGWINCH comes.
  auto resize = [this](int columns) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = 25;
    ioctl(Master, TIOCSWINSZ, &size);
  };
  resize(70);
  Press("a");
  std::thread later([&] {
    usleep(500 * 1000);
    resize(80);
    usleep(400 * 1000);
    Press("b");
  });
  int key = Console->ReadKey();
  later.join();
  EXPECT_EQ(key, 'b');
  std::string sent = Drain();
  std::size_t request = sent.find("Please enlarge the terminal");
  ASSERT_NE(request, std::string::npos) << sent;
  EXPECT_NE(sent.find("ZZZZZZZZZZ", request), std::string::npos);  // the page back after it
}

// A terminal that cannot move the cursor cannot show a page: refused before curses takes it.
TEST_F(PtyConsole, ATerminalThatCannotMoveTheCursorIsRefused) {
  winsize size{80, 25, 0, 0};
  int slave = -1;
  ASSERT_EQ(openpty(&Master, &slave, nullptr, nullptr, &size), 0);
  Input = fdopen(dup(slave), "r");
  Output = fdopen(slave, "w");
  setenv("TERM", "dumb", 1);
  try {
    CursesConsole console(Input, Output);
    ADD_FAILURE() << "a dumb terminal was taken";
  } catch (const RunTimeFailure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "the terminal type \"dumb\" cannot move the cursor; a full-screen terminal is "
              "needed (such as xterm, linux or vt100)");
  }
  EXPECT_EQ(Drain(), "");  // nothing was sent to it
}

TEST_F(PtyConsole, WaitForKeyLeavesTheKeyForReadKey) {
  Open("xterm-256color", "C.UTF-8");
  Press("\x1bOB");
  Console->WaitForKey();
  Console->WaitForKey();
  EXPECT_EQ(ReadKeys(2), (std::vector<int>{0, 0x50}));
}

TEST_F(PtyConsole, ATerminalTooSmallForThePageShowsTheRequestInstead) {
  Open("xterm-256color", "C.UTF-8", 70, 25);
  std::string sent = Drain();
  VideoBuffer cells;
  cells.fill(Cell{'Z', 0x07});
  Console->Show(cells, 1, 1);
  sent += Drain();
  EXPECT_NE(sent.find("Please enlarge the terminal to at least 80 columns and 25 rows"),
            std::string::npos)
      << sent;
  EXPECT_NE(sent.find("(now 70"), std::string::npos) << sent;  // the size it has now
  EXPECT_EQ(sent.find('Z'), std::string::npos);
}

TEST_F(PtyConsole, ATerminalThatHasGoneAwayEndsTheReadWithARunTimeError) {
  Open("xterm-256color", "C.UTF-8");
  close(Master);
  Master = -1;
  EXPECT_THROW(Console->ReadKey(), RunTimeFailure);
}

TEST_F(PtyConsole, AnotherConsoleAtTheSameTimeIsRefused) {
  Open("xterm-256color", "C.UTF-8");
  EXPECT_THROW(CursesConsole second(Input, Output), RunTimeFailure);
}

// ---------------------------------------------------------------------------------------------
// RunInTerminal in a child process whose terminal is a pseudo-terminal: every way out gives
// the terminal back.

struct ChildRun {
  int Status = 0;      // as waitpid gives it
  std::string Stderr;  // what the child wrote there
  std::string Sent;    // what it sent to the terminal
  termios Before{};    // the terminal's modes before the child and after it
  termios After{};
};

// Reads the master side until the child has ended (or until stopWhen is seen, when given) and a
// little longer, so that nothing the child sent is left unread.
void ReadTerminal(int master, pid_t child, ChildRun& run, const std::string& stopWhen) {
  char buffer[4096];
  for (int idle = 0; idle < 40;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 50) > 0 && (p.revents & POLLIN) != 0) {
      ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) run.Sent.append(buffer, static_cast<std::size_t>(n));
      idle = 0;
      if (!stopWhen.empty() && run.Sent.find(stopWhen) != std::string::npos) return;
      continue;
    }
    if (stopWhen.empty() && waitpid(child, &run.Status, WNOHANG) == child) return;
    ++idle;
  }
}

ChildRun RunOnPty(const std::function<int(Console&)>& program, int signalToSend = 0) {
  ChildRun run;
  int master = -1, slave = -1;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return run;
  tcgetattr(slave, &run.Before);
  int errors[2];
  if (pipe(errors) != 0) return run;
  pid_t child = fork();
  if (child == 0) {
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(errors[1], 2);
    close(master);
    close(errors[0]);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    _exit(RunInTerminal("demo", program));
  }
  close(errors[1]);
  if (signalToSend != 0) {
    ReadTerminal(master, child, run, "\x1b[?1049h");  // the console has taken the terminal
    kill(child, signalToSend);
  }
  ReadTerminal(master, child, run, "");
  waitpid(child, &run.Status, 0);
  char buffer[512];
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;)
    run.Stderr.append(buffer, static_cast<std::size_t>(n));
  close(errors[0]);
  tcgetattr(slave, &run.After);
  close(slave);
  close(master);
  return run;
}

void ExpectModesRestored(const ChildRun& run) {
  EXPECT_EQ(run.After.c_lflag, run.Before.c_lflag);
  EXPECT_EQ(run.After.c_iflag, run.Before.c_iflag);
  EXPECT_EQ(run.After.c_oflag, run.Before.c_oflag);
  // The program ran in raw mode, and the last thing it sent left the alternate screen.
  EXPECT_NE(run.Sent.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(run.Sent.rfind("\x1b[?1049l"), std::string::npos);
}

TEST(RunInTerminal, ANormalEndGivesTheProgramsStatusAndTheTerminalBack) {
  ChildRun run = RunOnPty([](Console& console) {
    termios modes{};
    tcgetattr(0, &modes);
    VideoBuffer cells;
    cells.fill(Cell{'x', 0x07});
    console.Show(cells, 1, 1);
    return (modes.c_lflag & (ICANON | ISIG | ECHO)) == 0 ? 5 : 6;  // raw: no signals from keys
  });
  ASSERT_TRUE(WIFEXITED(run.Status));
  EXPECT_EQ(WEXITSTATUS(run.Status), 5);
  EXPECT_EQ(run.Stderr, "");
  ExpectModesRestored(run);
}

TEST(RunInTerminal, ARunTimeErrorIsWrittenAfterTheTerminalIsBack) {
  ChildRun run =
      RunOnPty([](Console&) -> int { RunTimeError("MIX.PIC: No such file or directory"); });
  ASSERT_TRUE(WIFEXITED(run.Status));
  EXPECT_EQ(WEXITSTATUS(run.Status), 2);
  EXPECT_EQ(run.Stderr, "demo: MIX.PIC: No such file or directory\n");
  ExpectModesRestored(run);
}

TEST(RunInTerminal, ASignalFromOutsideGivesTheTerminalBackAndEndsByThatSignal) {
  for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    ChildRun run = RunOnPty(
        [](Console& console) {
          console.ReadKey();
          return 0;
        },
        signalNumber);
    ASSERT_TRUE(WIFSIGNALED(run.Status)) << signalNumber;
    EXPECT_EQ(WTERMSIG(run.Status), signalNumber);
    ExpectModesRestored(run);
  }
}

TEST(CursesConsoleStart, NotATerminalIsARunTimeError) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_THROW(CursesConsole console(file, file), RunTimeFailure);
  std::fclose(file);
}

}  // namespace
