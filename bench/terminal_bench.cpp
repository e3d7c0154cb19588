// The bytes the terminal backend sends: the console of the programs on a pseudo-terminal of
// 80 x 25 (xterm-256color, UTF-8), one full page of the program's library shown, then another;
// the bytes of that switch against the bytes of a forced repaint of every cell of the page
// switched to. A count, not a time: the figures are counters. Every switch between two full
// pages of the library is counted once as well, for the worst case.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <clocale>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_support.h"
#include "forms/curses_console.h"
#include "forms/forms_state.h"
#include "forms/run_time_error.h"
#include "forms/show_page.h"

// Only for the forced repaint: clearok on the terminal's screen makes the next refresh clear
// the terminal and send every cell, as after a resize. The console itself draws through curses
// as the programs do.
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace {

constexpr int kMenuPage = 1;
constexpr int kVesselPage = 2;
// Written straight to the terminal after each refresh: the reader counts up to it. Curses never
// sends these control characters.
constexpr char kMarker[] = "\x10\x11\x12\x13";

// The master side of the pseudo-terminal, read on a thread of its own so that the console
// never blocks on a full terminal; counts the bytes up to each marker.
class TerminalReader {
 public:
  explicit TerminalReader(int master) : Master(master), Reader([this] { Read(); }) {}
  ~TerminalReader() {
    {
      std::lock_guard<std::mutex> lock(Guard);
      Stop = true;
    }
    Reader.join();
  }
  TerminalReader(const TerminalReader&) = delete;
  TerminalReader& operator=(const TerminalReader&) = delete;

  // Bytes received since the previous marker, once the next marker has arrived; -1 when it did
  // not arrive within two seconds.
  long UpToMarker() {
    std::unique_lock<std::mutex> lock(Guard);
    bool arrived = Arrived.wait_for(lock, std::chrono::seconds(2),
                                    [this] { return Received.find(kMarker) != std::string::npos; });
    if (!arrived) return -1;
    std::size_t at = Received.find(kMarker);
    Received.erase(0, at + sizeof kMarker - 1);
    return static_cast<long>(at);
  }

 private:
  void Read() {
    char buffer[16384];
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(Guard);
        if (Stop) return;
      }
      pollfd p{Master, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      ssize_t n = read(Master, buffer, sizeof buffer);
      if (n <= 0) continue;
      std::lock_guard<std::mutex> lock(Guard);
      Received.append(buffer, static_cast<std::size_t>(n));
      Arrived.notify_all();
    }
  }

  int Master;
  std::mutex Guard;
  std::condition_variable Arrived;
  std::string Received;
  bool Stop = false;
  std::thread Reader;  // last: starts once the members it reads are built
};

// A pseudo-terminal with the console of the programs on its slave side.
class TerminalUnderTest {
 public:
  TerminalUnderTest() {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    int slave = -1;
    if (openpty(&Master, &slave, nullptr, nullptr, &size) != 0) {
      Failure = "openpty failed";
      return;
    }
    SlaveFd = slave;
    Input = fdopen(dup(slave), "r");
    Output = fdopen(dup(slave), "w");
    // The terminal the programs are run on in the start-up figures; set before the reader
    // thread starts, so that no other thread runs while the environment changes.
    setenv("TERM", "xterm-256color", 1);
    unsetenv("LINES");
    unsetenv("COLUMNS");
    SavedLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C.UTF-8");
    Reader = std::make_unique<TerminalReader>(Master);
    try {
      Terminal = std::make_unique<CursesConsole>(Input, Output);
    } catch (const RunTimeFailure& failure) {
      Failure = failure.what();
      return;
    }
    Mark();  // what the console sent taking over the terminal
  }
  ~TerminalUnderTest() {
    Terminal.reset();
    Reader.reset();
    if (Input != nullptr) std::fclose(Input);
    if (Output != nullptr) std::fclose(Output);
    if (SlaveFd >= 0) close(SlaveFd);
    if (Master >= 0) close(Master);
    if (!SavedLocale.empty()) std::setlocale(LC_ALL, SavedLocale.c_str());
  }
  TerminalUnderTest(const TerminalUnderTest&) = delete;
  TerminalUnderTest& operator=(const TerminalUnderTest&) = delete;

  // Bytes sent since the last call: everything the console wrote is on the terminal once Show
  // has returned, so the marker written now comes after it.
  long Mark() {
    if (write(SlaveFd, kMarker, sizeof kMarker - 1) != static_cast<ssize_t>(sizeof kMarker - 1))
      return -1;
    return Reader->UpToMarker();
  }

  // Bytes of every cell of the screen sent again: the terminal cleared and redrawn.
  long FullRepaint(const VideoBuffer& cells, int row, int column) {
    clearok(curscr, TRUE);
    Terminal->Show(cells, row, column);
    return Mark();
  }

  std::string Failure;
  std::unique_ptr<CursesConsole> Terminal;

 private:
  int Master = -1;
  int SlaveFd = -1;
  std::FILE* Input = nullptr;
  std::FILE* Output = nullptr;
  std::unique_ptr<TerminalReader> Reader;
  std::string SavedLocale;
};

// A page drawn whole (a full page has no transparent cell and is not one blank colour): the
// pages a switch goes between.
bool IsFullPage(const ScreenLibrary& library, int page) {
  const ScreenImage& image = library.PageImages[page];
  bool uniform = true;
  for (int i = 0; i < kImageBytes; i += 2) {
    if (image[i] == 0) return false;
    if (image[i] != image[0] || image[i + 1] != image[1]) uniform = false;
  }
  return !uniform;
}

struct Counted {
  long Switch = 0;
  long Repaint = 0;
};

// Shows from, then to, on the terminal through the program's page display; the bytes of the
// switch and of a full repaint of to.
Counted CountSwitch(TerminalUnderTest& terminal, FormsState& forms, int from, int to) {
  Counted counted;
  for (int page : {from, to}) {
    forms.CurrentPage = page;
    ShowPage(forms, page, kScreenMode, false, 0, false, "", forms.ResultKey);
    forms.Screen.Flush();
    counted.Switch = terminal.Mark();
  }
  counted.Repaint =
      terminal.FullRepaint(forms.Screen.Video, forms.Screen.CursorRow, forms.Screen.CursorColumn);
  return counted;
}

struct Worst {
  double Ratio = 0;
  Counted Bytes;
  std::string Where;
  double RatioSum = 0;
  int Switches = 0;
};

// Every switch between two different full pages of the program's library.
bool CountEverySwitch(TerminalUnderTest& terminal, const bench::Program& program, Worst& worst,
                      std::string& failure) {
  FormsState forms(*terminal.Terminal, program.RecordSize);
  failure = bench::LoadProgramLibrary(program, forms.Library);
  if (!failure.empty()) return false;
  for (int from = 1; from <= program.PageCount; ++from) {
    if (!IsFullPage(forms.Library, from)) continue;
    for (int to = 1; to <= program.PageCount; ++to) {
      if (to == from || !IsFullPage(forms.Library, to)) continue;
      Counted c = CountSwitch(terminal, forms, from, to);
      if (c.Switch < 0 || c.Repaint <= 0) {
        failure = "the terminal did not receive the page";
        return false;
      }
      double ratio = static_cast<double>(c.Switch) / static_cast<double>(c.Repaint);
      worst.RatioSum += ratio;
      ++worst.Switches;
      if (ratio > worst.Ratio) {
        worst.Ratio = ratio;
        worst.Bytes = c;
        worst.Where = std::string(program.Name) + " page " + std::to_string(from) + " -> " +
                      std::to_string(to);
      }
    }
  }
  return true;
}

void TerminalBytesPageSwitch(benchmark::State& state, bench::Program program) {
  TerminalUnderTest terminal;
  if (!terminal.Failure.empty()) {
    state.SkipWithError(terminal.Failure.c_str());
    return;
  }
  FormsState forms(*terminal.Terminal, program.RecordSize);
  std::string failure = bench::LoadProgramLibrary(program, forms.Library);
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  // The menu and the vessel page, one after the other: each iteration is one switch.
  long switchBytes = 0;
  long repaintBytes = 0;
  long switches = 0;
  int page = kMenuPage;
  ShowPage(forms, page, kScreenMode, false, 0, false, "", forms.ResultKey);
  forms.Screen.Flush();
  terminal.Mark();
  for (auto _ : state) {
    page = page == kMenuPage ? kVesselPage : kMenuPage;
    forms.CurrentPage = page;
    ShowPage(forms, page, kScreenMode, false, 0, false, "", forms.ResultKey);
    forms.Screen.Flush();
    long sent = terminal.Mark();
    if (sent < 0) {
      state.SkipWithError("the terminal did not receive the page");
      return;
    }
    switchBytes += sent;
    ++switches;
  }
  // The full repaint of each of the two pages, averaged as the switches were.
  for (int repainted : {kMenuPage, kVesselPage}) {
    forms.CurrentPage = repainted;
    ShowPage(forms, repainted, kScreenMode, false, 0, false, "", forms.ResultKey);
    forms.Screen.Flush();
    terminal.Mark();
    repaintBytes +=
        terminal.FullRepaint(forms.Screen.Video, forms.Screen.CursorRow, forms.Screen.CursorColumn);
  }
  state.counters[bench::kSwitchBytes] =
      static_cast<double>(switchBytes) / static_cast<double>(switches > 0 ? switches : 1);
  state.counters[bench::kRepaintBytes] = static_cast<double>(repaintBytes) / 2.0;
}

// Once over every switch of the library: the worst and the mean of switch over repaint.
void TerminalBytesEverySwitch(benchmark::State& state, bench::Program program) {
  TerminalUnderTest terminal;
  if (!terminal.Failure.empty()) {
    state.SkipWithError(terminal.Failure.c_str());
    return;
  }
  Worst worst;
  std::string failure;
  for (auto _ : state) {
    worst = Worst{};
    if (!CountEverySwitch(terminal, program, worst, failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
  }
  state.counters[bench::kWorstSwitchBytes] = static_cast<double>(worst.Bytes.Switch);
  state.counters[bench::kWorstRepaintBytes] = static_cast<double>(worst.Bytes.Repaint);
  state.counters[bench::kMeanSwitchRatio] =
      worst.Switches > 0 ? worst.RatioSum / worst.Switches : 0.0;
  state.SetLabel("worst: " + worst.Where + ", of " + std::to_string(worst.Switches) + " switches");
}

}  // namespace

namespace bench {

void RegisterTerminal(const Program& program) {
  benchmark::RegisterBenchmark(NameOf("TerminalBytes", program).c_str(), TerminalBytesPageSwitch,
                               program)
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("TerminalBytes/EverySwitch", TerminalBytesEverySwitch, program)
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
