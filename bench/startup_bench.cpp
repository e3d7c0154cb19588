// Start-up: the real program started on a pseudo-terminal of 80 x 25 and timed until the last
// row of its main menu has reached the terminal, then ended with the keys a user types; the
// peak memory of the child from wait4. Reference: a process that starts and exits at once, on
// the same kind of terminal.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"

namespace {

using Clock = std::chrono::steady_clock;

// A program that shows no menu in 10 s, or does not end 10 s after the quit keys, is reported
// (and ended), not awaited.
constexpr int kWaitLimitMs = 10000;

// A folder of its own for the children: they look for their data directory in their working
// directory, and nothing they do touches the source tree.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) Path = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    if (!Path.empty()) std::filesystem::remove_all(Path, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path;  // empty when it could not be made
};

struct ChildRun {
  double Seconds = 0;      // from the fork to the text, or to the exit without a text
  long PeakMemoryKiB = 0;  // ru_maxrss of the child
  bool Ok = false;         // the text arrived (or, without one, the child exited 0)
  std::string Failure;     // why not
};

// Reads what the child has sent, waiting at most waitMs; false at the end of the output.
bool ReadSome(int master, std::string& sent, int waitMs) {
  pollfd p{master, POLLIN, 0};
  if (poll(&p, 1, waitMs) <= 0) return true;
  char buffer[8192];
  ssize_t n = read(master, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return true;
  if (n <= 0) return false;  // EIO: the child has closed the terminal
  sent.append(buffer, static_cast<std::size_t>(n));
  return true;
}

// Starts path on a new pseudo-terminal of 80 x 25 in folder. With untilText, the time runs
// until that text has been sent, then quitKeys are typed; without, until the child exits.
ChildRun RunOnTerminal(const char* path, const char* untilText, const char* quitKeys,
                       const std::string& folder) {
  ChildRun run;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  Clock::time_point start = Clock::now();
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) {
    run.Failure = std::string("forkpty: ") + std::strerror(errno);
    return run;
  }
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LINES");
    unsetenv("COLUMNS");
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }

  std::string sent;
  bool open = true;
  if (untilText != nullptr) {
    const std::size_t textLength = std::strlen(untilText);
    std::size_t searchFrom = 0;
    while (open && !run.Ok) {
      if (Clock::now() - start > std::chrono::milliseconds(kWaitLimitMs)) break;
      open = ReadSome(master, sent, 50);
      if (sent.find(untilText, searchFrom) != std::string::npos) {
        run.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
        run.Ok = true;
      }
      if (sent.size() > textLength) searchFrom = sent.size() - textLength;
    }
    if (run.Ok) {
      ssize_t length = static_cast<ssize_t>(std::strlen(quitKeys));
      if (write(master, quitKeys, static_cast<std::size_t>(length)) != length) {
        run.Ok = false;
        run.Failure = std::string(path) + ": the quit keys could not be typed";
        kill(child, SIGTERM);
      }
    } else {
      run.Failure = std::string(path) + (open ? ": the main menu did not arrive in time"
                                              : ": ended before its main menu");
      kill(child, SIGTERM);
    }
  }
  // Drain the terminal until the child closes it, so that it never blocks on a full terminal.
  Clock::time_point drainStart = Clock::now();
  while (open && Clock::now() - drainStart < std::chrono::milliseconds(kWaitLimitMs))
    open = ReadSome(master, sent, 50);
  if (open) kill(child, SIGKILL);

  int status = 0;
  rusage usage{};
  pid_t got = -1;
  do {
    got = wait4(child, &status, 0, &usage);
  } while (got < 0 && errno == EINTR);
  if (untilText == nullptr) {
    run.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.Ok = got == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  } else if (run.Ok && !(got == child && WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    run.Ok = false;
    run.Failure = std::string(path) + ": did not end with status 0 after the quit keys";
  }
  if (!run.Ok && run.Failure.empty()) run.Failure = std::string(path) + ": did not run";
  run.PeakMemoryKiB = usage.ru_maxrss;
  close(master);
  return run;
}

void TimeStartUps(benchmark::State& state, const char* path, const char* untilText,
                  const char* quitKeys) {
  ScratchFolder folder;
  if (folder.Path.empty()) {
    state.SkipWithError("cannot make a scratch folder");
    return;
  }
  long peak = 0;
  for (auto _ : state) {
    ChildRun run = RunOnTerminal(path, untilText, quitKeys, folder.Path);
    if (!run.Ok) {
      state.SkipWithError(run.Failure.c_str());
      break;
    }
    state.SetIterationTime(run.Seconds);
    if (run.PeakMemoryKiB > peak) peak = run.PeakMemoryKiB;
  }
  state.counters[bench::kPeakMemoryKiB] = static_cast<double>(peak);
}

void StartUpEmptyProcess(benchmark::State& state) {
  TimeStartUps(state, "/bin/true", nullptr, nullptr);
}

void StartUpToMainMenu(benchmark::State& state, bench::Program program) {
  TimeStartUps(state, program.Path, program.MenuText, program.QuitKeys);
}

}  // namespace

namespace bench {

// Starting a process varies with what else the machine does: each figure is the median of
// five repetitions.
void RegisterStartUp(const Program& program) {
  for (benchmark::internal::Benchmark* b :
       {benchmark::RegisterBenchmark("StartUp/EmptyProcess", StartUpEmptyProcess),
        benchmark::RegisterBenchmark(NameOf("StartUp", program).c_str(), StartUpToMainMenu,
                                     program)})
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

}  // namespace bench
