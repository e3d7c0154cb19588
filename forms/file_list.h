#pragma once
// The case-file services both programs share: the data directory and the command that changes
// it (page 20), the start-up working values of the forms, the file list from which a case is
// picked with the arrow keys (page 19), and the report of a failed file operation.

#include <string>
#include <string_view>
#include <vector>

#include "forms/page_requirements.h"

class TextScreen;
struct FormsState;

constexpr int kFileListPage = 19;
constexpr int kDataDirectoryPage = 20;
constexpr int kDirectoryFieldWidth = 44;  // page 20, field 1

// Result codes of file operations, as the case commands report them (0 is success).
namespace IoCode {
constexpr int FileNotFound = 1;
constexpr int NotOpenForInput = 2;
constexpr int NotOpenForOutput = 3;
constexpr int NotOpen = 4;
constexpr int DiskReadError = 100;  // not in the text table: "unknown I/O error 100"
constexpr int UnexpectedEnd = 153;
constexpr int DiskWriteError = 240;
constexpr int FileSizeOverflow = 242;
}  // namespace IoCode

// The code of a failed read-side call (open for reading, read) and of a failed write-side call
// (create, write, sync, rename) from the platform's errno.
int ReadErrorCode(int error);
int WriteErrorCode(int error);

// The text of a result code: the fixed table, or "unknown I/O error " and the code in 3.
std::string IoErrorText(int code);

// Row 24 from column 1 cleared, a beep, and the text in the current attribute.
void ReportError(TextScreen& screen, std::string_view text);

// Takes the result of the last file operation: IoFailed := code is not 0; a failure is reported
// on row 24 and waits for a key, which stays for the next input. reason, when given, names the
// file and the platform's cause on the message line.
void CheckIoResult(FormsState& forms, int code, std::string_view reason = {});

// The text without the spaces at its ends (a typed name or directory).
std::string TrimSpaces(std::string_view text);

// The data directory as every command uses it: ending with '/' (an empty one becomes "/").
void AddSeparator(std::string& directory);

// Start-up: DataDirectory := the current directory; the forms' working flags; the screen
// cleared; blue on light grey; no case file named yet.
void InitFileUnit(FormsState& forms);

// The page exists and its field 1 is a string inside the page record: a dialogue can take a
// name or a directory on it (a damaged screen file may lack the page).
bool HasNameField(const FormsState& forms, int page);

// The C)hange directory command: edits the data directory on page 20. The entry left as it
// was offered, or emptied, keeps the directory as it is. A screen file without the page's field
// is refused on the message line and the directory kept.
void ChangeDataDirectory(FormsState& forms);

// A DOS wildcard ("*.MIX", "A?.GAS") against a file name, letters in either case.
bool MatchesWildcard(std::string_view wildcard, std::string_view name);

// The names in DataDirectory that match the wildcard, as the file system lists them. None, or
// a directory that cannot be read: "Error in Path or File not found", a key is waited for and
// IoFailed is set.
std::vector<std::string> ReadDirectory(FormsState& forms, std::string_view wildcard);

// The arrow-key choice from the grid of names on page 19. Enter returns the name highlighted
// (empty for an empty list); Esc leaves the list and returns an empty name.
std::string PickFromList(FormsState& forms, const std::vector<std::string>& names);

// The file list: the frame of page 19 with the directory and wildcard in its top line, the
// matching names sorted, and the name picked (empty: none).
std::string SelectFile(FormsState& forms, std::string_view wildcard);

// Pages 19 (the frame, no fields) and 20 (the directory, a string of 44).
std::vector<PageRequirement> FileListPages();
