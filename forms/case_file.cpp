/*
 * Moves one fixed-size record between memory and a file, and runs the load and save dialogues
 * around that. The lower functions return an IoOutcome and touch no screen; ReportOutcome shows it
 * and leaves the verdict in forms.IoFailed, which the dialogues clear at their start and test
 * after each report. The current case's name and path are set only after the read or write has
 * succeeded.
 */
#include "forms/case_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "forms/cp437.h"
#include "forms/ending_signals.h"
#include "forms/file_list.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/screen.h"
#include "forms/show_page.h"
#include "forms/utilities.h"

namespace {

constexpr std::size_t kNameMax = NAME_MAX;  // bytes of one name in a directory

std::string BaseName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A bare name gives "." and "/A.MIX" gives "/", so the result can always be opened as a directory.
std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The error number is a parameter because a close or unlink on the way here may overwrite errno.
IoOutcome Failed(int code, const std::string& path, int error) {
  return IoOutcome{code, false, BaseName(path) + ": " + std::strerror(error)};
}

// Code stays 0 here, so callers must test Ok() or Refused and not the code alone.
IoOutcome NotACaseFile(const std::string& path, const struct stat& info) {
  std::string what = S_ISDIR(info.st_mode) ? " is a directory" : " is not a regular file";
  return IoOutcome{0, true, BaseName(path) + what + ", not a case file"};
}

// Writes all bytes, going on after a partial write or a signal.
bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The new directory entry lasts a power failure only once the directory itself is synced.
void SyncDirectory(const std::string& directory) {
  // A failure here goes unreported: the rename has already put the new record in place.
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The mask can only be read by setting it, so it is set to 0 and put back at once. A mask of 022
// gives 0644, the mode an ordinary create would give.
mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

IoOutcome ReadCaseFile(const std::string& path, std::size_t size,
                       std::vector<std::uint8_t>& record) {
  // Non-blocking, so that a pipe or a terminal given as a case file cannot hang the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Failed(ReadErrorCode(errno), path, errno);
  struct stat info {};
  // The open descriptor is examined, not the path, so the file judged is the one read even if the
  // name is given to another file meanwhile.
  if (::fstat(fd, &info) != 0) {
    int error = errno;
    ::close(fd);
    return Failed(ReadErrorCode(error), path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return NotACaseFile(path, info);
  }
  // Reading goes into a separate buffer that is swapped in only when complete, so a failure
  // halfway leaves the caller's record untouched.
  std::vector<std::uint8_t> bytes(size);
  std::size_t got = 0;
  // A read may return fewer bytes than asked for, so it is repeated from where it stopped; 0 bytes
  // means the end of the file. Bytes beyond the wanted size are not looked at.
  while (got < size) {
    ssize_t n = ::read(fd, bytes.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      return Failed(ReadErrorCode(error), path, error);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got < size)
    return IoOutcome{IoCode::UnexpectedEnd, false,
                     BaseName(path) + ": " + std::to_string(got) + " bytes, a case holds " +
                         std::to_string(size)};
  record.swap(bytes);
  return {};
}

IoOutcome WriteCaseFile(const std::string& path, const std::vector<std::uint8_t>& record) {
  std::string target = path;
  std::error_code ignored;
  // A rename over a symbolic link would replace the link itself, so the path is resolved to the
  // real file first.
  if (std::filesystem::is_symlink(target, ignored)) {
    std::filesystem::path resolved = std::filesystem::canonical(target, ignored);
    if (!ignored) target = resolved.string();
  }
  mode_t mode = NewFileMode();
  struct stat info {};
  // An existing file passes its permission bits on to its replacement; otherwise the mode for new
  // files stands.
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return NotACaseFile(path, info);
    mode = info.st_mode & 07777;
  }

  std::string directory = DirectoryOf(target);
  // The temporary file lies in the target's own directory because a rename cannot cross file
  // systems. mkstemp writes the unique letters over the X's in this string, which later names the
  // file to rename or remove.
  std::string temporary = directory + "/." + BaseName(target) + ".XXXXXX";
  // A hang-up or an interrupt waits until the temporary file has been renamed or removed:
  // ending in between would leave it in the data directory.
  EndingSignalsBlocked held;
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Failed(WriteErrorCode(errno), path, errno);
  // The caller's errno is copied into the parameter before close and unlink can change it. Only
  // for use while the descriptor is still open.
  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return Failed(WriteErrorCode(error), path, error);
  };
  // mkstemp creates the file readable and writable by its owner alone, so the intended mode has to
  // be set explicitly.
  if (::fchmod(fd, mode) != 0) return fail(errno);
  if (!WriteAll(fd, record.data(), record.size())) return fail(errno);
  // The data must be on the disk before the rename: otherwise a power failure could leave the
  // case's name on an incomplete file.
  if (::fsync(fd) != 0) return fail(errno);
  // The descriptor must not be closed a second time after a failed close, so this path cleans up
  // without the lambda above.
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    return Failed(WriteErrorCode(error), path, error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    return Failed(WriteErrorCode(error), path, error);
  }
  SyncDirectory(directory);
  return {};
}

std::string CaseNameProblem(std::string_view name) {
  if (name.empty()) return " Type a file name for the case";
  if (name == "." || name == "..") return " . and .. are not file names";
  for (char ch : name) {
    auto code = static_cast<unsigned char>(ch);
    if (ch == '/') return " The name may not hold a directory: set the directory first";
    if (code < 32 || code == 127) return " A file name cannot hold control characters";
  }
  // Four bytes are held back for a dot and a three-letter extension: with a limit of 255 a name
  // may have 251.
  if (name.size() > kNameMax - 4) return " The file name is too long";
  return {};
}

std::string WithExtension(std::string_view name, std::string_view extension) {
  std::string named(name);
  std::size_t dot = named.find_last_of('.');
  if (dot == named.size() - 1 && dot != 0) return named + std::string(extension);
  // A dot in first place does not start an extension: ".case" becomes ".case.MIX", while "a.b" is
  // left as it is.
  if (dot == std::string::npos || dot == 0) return named + "." + std::string(extension);
  return named;
}

void ReportOutcome(FormsState& forms, const IoOutcome& outcome) {
  // A refusal carries code 0, which is also the code of success, so the failure flag is set here
  // by hand.
  if (outcome.Refused) {
    forms.IoFailed = true;
    ReportError(forms.Screen, FileNameToCp437(outcome.Reason));
    forms.Screen.WaitForKey();
    return;
  }
  CheckIoResult(forms, outcome.Code, outcome.Reason);
}

bool LoadCaseRecord(FormsState& forms, std::string_view extension, std::size_t size,
                    std::vector<std::uint8_t>& record) {
  HideCursor(forms.Screen);
  forms.IoFailed = false;
  ShowMessage(forms.Screen, "Select File..with Arrow Keys.. Press Enter");
  std::string name = SelectFile(forms, "*." + std::string(extension));
  // The path below is made by plain joining, so the directory has to end in a separator.
  AddSeparator(forms.DataDirectory);
  if (forms.IoFailed || name.empty()) return false;
  std::string path = forms.DataDirectory + name;
  ShowMessage(forms.Screen, "Please Wait...Loading File");
  ReportOutcome(forms, ReadCaseFile(path, size, record));
  if (forms.IoFailed) return false;
  forms.CaseFileName = name;
  forms.CaseFilePath = path;
  return true;
}

bool SaveCaseRecord(FormsState& forms, const CaseFileSetup& setup,
                    const std::vector<std::uint8_t>& record) {
  TextScreen& screen = forms.Screen;
  forms.IoFailed = false;
  AddSeparator(forms.DataDirectory);
  if (!HasNameField(forms, setup.NamePage)) {
    Refuse(screen, " The screen file has no page for the file name");
    return false;
  }
  // Each refused name and each N to a replacement starts another round with the stored case name
  // offered again; Esc, a failed write or a finished save ends the loop.
  for (;;) {
    LineCursor(screen);
    forms.ClearScreenData();
    forms.CurrentPage = setup.NamePage;
    PageValues values(forms, setup.NamePage, forms.ScreenDataRecord);
    values.SetString(1, FileNameToCp437(forms.CaseFileName));
    values.SetString(2, FileNameToCp437(forms.DataDirectory));
    // Read back from the page, since the field may hold a shortened form of the name; the typed
    // text is compared with this form, not with the full name.
    std::string offered = values.GetString(1);
    ShowMessage(screen, "Type the File Name -- Press Enter -- ESC to Cancel");
    ShowPage(forms, setup.NamePage, kScreenMode, true, 1, true, forms.ExitKeys, forms.ResultKey);
    if (forms.ResultKey == 27) return false;
    std::string typed = values.GetString(1);
    // Enter on the offered name keeps the whole name as it is on the disk, also one longer than
    // the field or with characters the screen shows as '?'. A typed name is CP437 on the screen
    // and UTF-8 on the disk; its control codes are judged on the typed codes, whose glyphs
    // would pass as letters in UTF-8.
    bool offeredKept = typed == offered;
    std::string name = TrimSpaces(offeredKept ? forms.CaseFileName : Cp437ToFileName(typed));
    std::string problem = offeredKept ? "" : CaseNameProblem(TrimSpaces(typed));
    // The second check sees the name in its disk form, where one typed character may take several
    // bytes that count towards the length limit.
    if (problem.empty()) problem = CaseNameProblem(name);
    if (!problem.empty()) {
      Refuse(screen, problem);
      continue;
    }
    // The extension is added before the file is looked up, so the question below concerns the very
    // file that will be written.
    name = WithExtension(name, setup.Extension);
    std::string path = forms.DataDirectory + name;
    std::string shownName = FileNameToCp437(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
      if (!S_ISREG(info.st_mode)) {
        Refuse(screen, " " + shownName.substr(0, 40) + " is no case file: choose another name");
        continue;
      }
      std::string question = " " + shownName + " exists -- Replace it ? [ Y / N ] ";
      // The fixed words take 35 columns, so a name of more than 44 characters gets the question
      // without the name.
      if (question.size() > 79) question = " The file exists -- Replace it ? [ Y / N ] ";
      ShowMessage(screen, question);
      if (ReadKeyInSet(screen, "YN") == 'N') continue;
    }
    ShowMessage(screen, "Please Wait...Saving File");
    ReportOutcome(forms, WriteCaseFile(path, record));
    if (forms.IoFailed) return false;
    forms.CaseFileName = name;
    forms.CaseFilePath = path;
    return true;
  }
}

// Gives zero a single form in memory, also for a record the user took although its check reported
// stray bytes behind an exponent byte of 0.
Real48 FileReal(Real48 stored) { return stored.Bytes[0] == 0 ? Real48::Zero() : stored; }
