// The printer of this platform: the print spooler when lp is installed, otherwise the file
// LPT1.TXT in the data directory, to which every printed page is appended.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "forms/forms_state.h"

extern char** environ;

namespace {

// Looks through the PATH entries in order until one holds a regular file that this process may
// execute.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string dirs(path);
  std::size_t start = 0;
  // The <= lets a trailing empty entry count: for "/usr/bin:" start reaches 9, the size, and the
  // entry read there is empty.
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + program;
    struct stat info;
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return true;
    start = end + 1;
  }
  return false;
}

// Hands the bytes to lp on its standard input; lp's own output goes nowhere, so that it cannot
// write over the screen.
PrintOutcome Spool(const std::string& bytes) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {false, std::string("lp: ") + std::strerror(errno)};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // The child must not keep the write end, or lp would hold its own input open and never see the
  // end of it.
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  char program[] = "lp";
  char* argv[] = {program, nullptr};
  pid_t child = 0;
  int spawned = posix_spawnp(&child, "lp", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy of the read end closed, a write after lp has gone fails instead of
  // filling a pipe nobody reads.
  close(pipeEnds[0]);
  // posix_spawnp returns the error number, so the reason is taken from spawned and not from errno.
  if (spawned != 0) {
    close(pipeEnds[1]);
    return {false, std::string("lp: ") + std::strerror(spawned)};
  }
  // A spooler that stops reading must not end the program through SIGPIPE.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  bool written = true;
  // A write may take only a part: of 10000 bytes, 4096 taken leave 5904 for the next turn.
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = write(pipeEnds[1], bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // Must come before the wait: lp reads until its input ends, so waiting first would leave both
  // sides waiting.
  close(pipeEnds[1]);
  sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {false, "the print spooler (lp) refused the page"};
  return {true, "the print spooler (lp)"};
}

PrintOutcome AppendToFile(const std::string& bytes, const std::string& dataDirectory) {
  std::string dir = dataDirectory;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::string path = dir + "LPT1.TXT";
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (f == nullptr) return {false, path + ": " + std::strerror(errno)};
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int error = errno;
  // Buffered bytes may reach the file only at fclose, so its failure fails the page too.
  if (std::fclose(f) != 0) ok = false;
  if (!ok) return {false, path + ": " + std::strerror(error)};
  return {true, path};
}

}  // namespace

// lp is looked for again at each page, and a failure of Spool is returned as it is, without
// turning to the file.
PrintOutcome SendToPrinter(const std::string& bytes, const std::string& dataDirectory) {
  if (OnPath("lp")) return Spool(bytes);
  return AppendToFile(bytes, dataDirectory);
}
