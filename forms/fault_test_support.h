#pragma once
// For the fault tests of the case-file commands: a scratch data directory, a console that does
// something to the disk at a chosen key and keeps what the error row and the message line said
// whenever the program waited, and a child process in which a test may fill the disk or give
// up root without touching the test process.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "forms/fake_console.h"
#include "forms/run_time_error.h"

namespace fault {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline Bytes Pattern(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// A data directory of the test's own, removed with everything in it.
struct ScratchDirectory {
  ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "casefault.XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) Path = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    fs::permissions(Path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Path, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  std::string File(const std::string& name) const { return (Path / name).string(); }
  void Put(const std::string& name, const Bytes& bytes) const {
    std::ofstream(Path / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  Bytes Get(const std::string& name) const {
    std::ifstream in(Path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The names in the directory, sorted: a failed or interrupted save leaves no temporary file.
  std::string Names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Path, error))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names) {
      if (!joined.empty()) joined += ' ';
      joined += name;
    }
    return joined;
  }
  fs::path Path;
};

// A headless console that runs an action when the program reads the key with the given index
// (0 is the first key), and keeps rows 24 and 25 whenever the program waits for a key or
// pauses: a report is overwritten once the menu is drawn again.
class FaultConsole : public FakeConsole {
 public:
  void AtKey(int index, std::function<void()> action) {
    ActionKey = index;
    Action = std::move(action);
  }
  int ReadKey() override {
    Remember();
    if (KeysRead++ == ActionKey && Action) Action();
    return FakeConsole::ReadKey();
  }
  void WaitForKey() override {
    Remember();
    FakeConsole::WaitForKey();
  }
  void Delay(int milliseconds) override {
    Remember();
    FakeConsole::Delay(milliseconds);
  }
  // Row 24 or 25 showed the text at one of the waits.
  bool Said(std::string_view text) const {
    for (const std::string& line : Seen)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Seen;
  int KeysRead = 0;

 private:
  void Remember() {
    for (int row : {24, 25}) {
      std::string line = RowText(row);
      if (Seen.empty() || Seen.back() != line) Seen.push_back(line);
    }
  }
  int ActionKey = -1;
  std::function<void()> Action;
};

// What a child process found: empty when all was well, "skip: why" when it could not set up
// the fault, otherwise what went wrong.
inline bool Skipped(const std::string& outcome) { return outcome.rfind("skip: ", 0) == 0; }

// Runs body in a child process and returns what it returned. The child ends with _exit, so
// nothing of the test process (its files, its output) is finished twice.
inline std::string InChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "no pipe";
  pid_t child = fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    close(pipeFds[0]);
    std::string outcome;
    try {
      outcome = body();
    } catch (const std::exception& error) {
      outcome = std::string("exception: ") + error.what();
    }
    if (!outcome.empty() && write(pipeFds[1], outcome.data(), outcome.size()) < 0) _exit(2);
    _exit(0);
  }
  close(pipeFds[1]);
  std::string outcome;
  char buffer[256];
  for (;;) {
    ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    outcome.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    outcome += " (the child process ended abnormally: status " + std::to_string(status) + ")";
  return outcome;
}

inline bool WriteText(const char* path, const std::string& text) {
  int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// In a child: a mount namespace of its own (as root directly, otherwise inside a user
// namespace), with a tmpfs of kilobytes KiB mounted over directory. Empty on success,
// otherwise why not ("skip: ...").
inline std::string MountSmallDisk(const std::string& directory, int kilobytes) {
  uid_t uid = geteuid();
  gid_t gid = getegid();
  if (unshare(CLONE_NEWNS) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return std::string("skip: no mount namespace for a small disk: ") + std::strerror(errno);
    WriteText("/proc/self/setgroups", "deny");
    if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "skip: the user namespace has no identity map";
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("skip: the mounts cannot be made private: ") + std::strerror(errno);
  std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
  if (mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) != 0)
    return std::string("skip: no tmpfs may be mounted here: ") + std::strerror(errno);
  return {};
}

// Fills the file system of directory with the file name until a write fails for lack of room.
inline bool FillDisk(const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::vector<char> block(4096, 'x');
  for (;;) {
    ssize_t n = write(fd, block.data(), block.size());
    if (n < 0) break;
  }
  bool full = errno == ENOSPC;
  close(fd);
  return full;
}

// In a child running as root: the identity of the user nobody, so that permissions hold.
// Empty on success (also when the process is not root: permissions hold already).
inline std::string GiveUpRoot() {
  if (geteuid() != 0) return {};
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) return "skip: there is no user nobody to run as";
  if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
    return std::string("skip: cannot run as nobody: ") + std::strerror(errno);
  return {};
}

// The first bytes of the file at path, up to the given page (1-based) and offset in it: a
// screen file cut short in the middle of that page.
inline Bytes CutFile(const std::string& path, int page, int pageBytes, int offset) {
  std::ifstream in(path, std::ios::binary);
  Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::size_t size = static_cast<std::size_t>(page - 1) * pageBytes + offset;
  if (size < bytes.size()) bytes.resize(size);
  return bytes;
}

// The run-time error a program's start ended with; empty when it started.
template <typename Start>
std::string RunTimeErrorOf(Start start) {
  try {
    start();
  } catch (const RunTimeFailure& error) {
    return error.what();
  }
  return {};
}

// Each command of a main menu typed with Enter and then the same further keys, the menu run
// until they are used up: whatever a dialogue makes of them, it must take keys, not hang.
template <typename Menu>
void EveryCommand(FaultConsole& console, const std::vector<std::string>& commands,
                  const std::string& keys, Menu menu) {
  for (const std::string& command : commands) {
    console.Keys.clear();
    console.Type(command + "\r" + keys);
    try {
      menu();
    } catch (const KeyScriptEnded&) {
    }
  }
  console.Keys.clear();
}

}  // namespace fault
