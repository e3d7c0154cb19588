/*
 * Lists the files of the data directory that match a wildcard in a grid on the text screen and
 * returns the name picked with the keys. SelectFile leads the work: it draws the page and its
 * header, lets ReadDirectory filter the entries through MatchesWildcard, sorts them and hands them
 * to PickFromList, whose key loop drives a FileGrid. An empty result means no name was picked. The
 * directory, the page record and the IoFailed flag live in FormsState, so one command leaves them
 * for the next. File errors take a second path: errno becomes a result code, and CheckIoResult
 * turns that into the flag and a text on screen.
 */
#include "forms/file_list.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "forms/cp437.h"
#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/keys.h"
#include "forms/page_values.h"
#include "forms/screen.h"
#include "forms/show_page.h"
#include "forms/utilities.h"

namespace {

constexpr int kErrorRow = 24;

// The grid of the file list: 12 rows of 4 names on screen rows 6-17, column c at 15c + 10; the
// row under it tells how many names there are and shows the highlighted one in full.
constexpr int kGridTop = 6;
constexpr int kVisibleRows = 12;
constexpr int kGridColumns = 4;
constexpr int kGridLeft = 10;
// 13 cells of name and 2 blank cells between columns.
constexpr int kColumnStep = 15;
// Three steps of 15 and the 13 cells of the last column: 3 x 15 + 13 = 58.
constexpr int kGridWidth = 58;
constexpr int kStatusRow = 18;
constexpr int kNameCells = 13;                 // a longer name shows 12 characters and '~'
constexpr std::uint8_t kListAttr = 0x71;       // blue on light grey
constexpr std::uint8_t kHighlightAttr = 0x4F;  // white on red

constexpr int kHeaderColumn = 15;
constexpr int kHeaderRow = 5;
constexpr int kHeaderWidth = 50;
constexpr std::size_t kHeaderText = 60;
// 205 is the double horizontal line of code page 437; the cast is needed because it lies outside
// the range of a signed char.
constexpr char kDoubleLine = static_cast<char>(205);

// The name is converted before it is measured, so the cut counts screen characters and not the
// bytes of a UTF-8 name. 13 characters stay whole; 14 become the first 12 and '~'.
std::string CellText(const std::string& name) {
  std::string shown = FileNameToCp437(name);
  if (shown.size() > static_cast<std::size_t>(kNameCells))
    shown = shown.substr(0, kNameCells - 1) + "~";
  return shown;
}

// Row and Column are the highlighted place in the list, and Top is the list row at the top of the
// screen grid, with Top <= Row < Top + 12. The grid keeps a reference to the names and takes their
// count once, so the vector must outlive it and stay unchanged.
class FileGrid {
 public:
  FileGrid(TextScreen& screen, const std::vector<std::string>& names)
      : Screen(screen), Names(names), Count(static_cast<int>(names.size())) {}

  // The column is tested by itself because row 0, column 4 would otherwise count as index 4, the
  // first name of row 1. With 30 names, row 7 has columns 0 and 1 (indexes 28 and 29) and no
  // column 2.
  bool Exists(int row, int column) const {
    return row >= 0 && column >= 0 && column < kGridColumns && row * kGridColumns + column < Count;
  }
  // Rounded up, so a part-filled last row counts: 30 names give 33 / 4 = 8 rows, no names give 3 /
  // 4 = 0.
  int RowCount() const { return (Count + kGridColumns - 1) / kGridColumns; }

  // Blanks the area first, since an empty place in the last row writes nothing and would keep the
  // name shown there before a scroll. The highlight is lost here; the caller puts it back.
  void DrawAll() {
    Screen.TextAttr = kListAttr;
    for (int r = 0; r < kVisibleRows; ++r) WriteSpaces(Screen, kGridWidth, kGridLeft, kGridTop + r);
    for (int r = Top; r < Top + kVisibleRows; ++r)
      for (int c = 0; c < kGridColumns; ++c)
        if (Exists(r, c)) DrawName(r, c, kListAttr);
  }

  // Does not check the place: callers ask Exists first. List row 12 with Top at 1 lands on screen
  // row 6 + 12 - 1 = 17.
  void DrawName(int row, int column, std::uint8_t attr) {
    Screen.TextAttr = attr;
    Screen.GotoXY(kColumnStep * column + kGridLeft, kGridTop + row - Top);
    Screen.Write(CellText(Names[row * kGridColumns + column]));
  }

  // Must be called with false before Move, while Row and Column still point at the name that is
  // lit. An empty list has nothing to light.
  void Highlight(bool on) {
    if (!Exists(Row, Column)) return;
    DrawName(Row, Column, on ? kHighlightAttr : kListAttr);
  }

  // The count of names and the highlighted name in full, on the row under the grid.
  void DrawStatus() {
    std::string count = std::to_string(Count) + (Count == 1 ? " file" : " files");
    // The row range is added when the list is higher than the grid. Top + 12 cannot pass the row
    // count, because Top grows only when Row has moved onto an existing row below the grid.
    if (RowCount() > kVisibleRows)
      count += ", rows " + std::to_string(Top + 1) + "-" + std::to_string(Top + kVisibleRows) +
               " of " + std::to_string(RowCount());
    std::string current =
        Exists(Row, Column) ? FileNameToCp437(Names[Row * kGridColumns + Column]) : "";
    // Two blanks at least separate the name from the count. "60 files, rows 2-13 of 15" takes 25
    // cells and leaves 58 - 25 - 2 = 31 for the name.
    int room = kGridWidth - static_cast<int>(count.size()) - 2;
    if (room < 0) room = 0;
    if (static_cast<int>(current.size()) > room) current = current.substr(0, room);
    // Padded to the full 58 cells, so a shorter name wipes out the longer one shown before it.
    std::string line = current + std::string(kGridWidth - current.size() - count.size(), ' ');
    Screen.TextAttr = kListAttr;
    Screen.GotoXY(kGridLeft, kStatusRow);
    Screen.Write(line + count);
  }

  void Move(std::uint8_t scan) {
    switch (scan) {
      case ScanCode::Right:
        if (Exists(Row, Column + 1)) ++Column;
        break;
      case ScanCode::Left:
        // No Exists test is needed to the left or above: names fill the rows from the left and
        // from the top.
        if (Column > 0) --Column;
        break;
      case ScanCode::Down:
        // Below a full row the last row may be short; then the highlight stays where it is and
        // does not jump to another column.
        if (Exists(Row + 1, Column)) {
          ++Row;
          // Row moves by one, so shifting Top by one is enough to bring it back into view.
          if (Row >= Top + kVisibleRows) {
            ++Top;
            DrawAll();
          }
        }
        break;
      case ScanCode::Up:
        if (Row > 0) {
          --Row;
          if (Row < Top) {
            --Top;
            DrawAll();
          }
        }
        break;
      default:
        break;
    }
  }

  std::string Current() const {
    return Exists(Row, Column) ? Names[Row * kGridColumns + Column] : std::string();
  }

 private:
  TextScreen& Screen;
  const std::vector<std::string>& Names;
  int Count;
  int Top = 0;
  int Row = 0;
  int Column = 0;
};

}  // namespace

// Takes errno as it is, 0 included, so a caller need not single out success. Causes outside the
// named groups count as a read error of the disk.
int ReadErrorCode(int error) {
  switch (error) {
    case 0:
      return 0;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return IoCode::FileNotFound;
    case EACCES:
    case EPERM:
      return IoCode::NotOpenForInput;
    case EMFILE:
    case ENFILE:
      return IoCode::NotOpen;
    default:
      return IoCode::DiskReadError;
  }
}

// A missing path is "not open for output" here and not "not found", since a write creates the file
// and what is missing is a folder on the way. The same holds for a read-only file system, which
// the read side leaves to its default.
int WriteErrorCode(int error) {
  switch (error) {
    case 0:
      return 0;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return IoCode::NotOpenForOutput;
    case EMFILE:
    case ENFILE:
      return IoCode::NotOpen;
    case EFBIG:
      return IoCode::FileSizeOverflow;
    default:  // ENOSPC, EDQUOT, EIO and the rest
      return IoCode::DiskWriteError;
  }
}

std::string IoErrorText(int code) {
  switch (code) {
    case 1:
      return "File does not exist";
    case 2:
      return "File not open for input";
    case 3:
      return "File not open for output";
    case 4:
      return "File not open";
    case 16:
      return "Error in numeric format";
    case 32:
      return "Operation not allowed on logical device";
    case 33:
      return "Not allowed in direct mode";
    case 34:
      return "Assign to standard files not allowed";
    case 144:
      return "Record length mismatch";
    case 145:
      return "Seek beyond end of file";
    case 153:
      return "Unexpected end-of-file";
    case 240:
      return "Disk write error";
    case 241:
      return "Directory is full";
    case 242:
      return "File size overflow";
    case 255:
      return "File disappeared";
    default: {
      std::string number = std::to_string(code);
      // Right-aligned in three places: 5 becomes "  5", 100 stays as it is.
      if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
      return "unknown I/O error " + number;
    }
  }
}

void ReportError(TextScreen& screen, std::string_view text) {
  screen.GotoXY(1, kErrorRow);
  screen.ClrEol();
  Beep(screen);
  // Cut to the screen width so the text stays on its row.
  screen.Write(text.substr(0, kScreenColumns));
}

// Success clears a flag left by an earlier failure and touches nothing on the screen.
void CheckIoResult(FormsState& forms, int code, std::string_view reason) {
  forms.IoFailed = code != 0;
  if (code == 0) return;
  ReportError(forms.Screen, IoErrorText(code));
  if (!reason.empty()) ShowMessage(forms.Screen, FileNameToCp437(reason).substr(0, 79));
  forms.Screen.WaitForKey();
}

std::string TrimSpaces(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  // A blank text has no first character to cut from, and substr with npos would throw.
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Adding it twice does no harm, so a command can call this without knowing whether another did.
// The empty test must come first, as back() needs a character.
void AddSeparator(std::string& directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
}

void InitFileUnit(FormsState& forms) {
  std::error_code error;
  // The error_code form does not throw; on failure the directory is left empty.
  forms.DataDirectory = std::filesystem::current_path(error).string();
  forms.OverlayFlag = true;
  forms.DrawValuesFlag = true;
  forms.ExitKeys = "\x1b";
  forms.ResultKey = 32;
  forms.Screen.ClrScr();
  forms.Screen.TextColor(1);
  forms.Screen.TextBackground(7);
  forms.CaseFileName.clear();
}

bool HasNameField(const FormsState& forms, int page) {
  if (!forms.Library.HasPage(page)) return false;
  const FieldTable& table = forms.Library.PageFields[page];
  // Reached only after HasPage and FieldFits hold, which keeps the look at the page's table and
  // its first field within bounds. FieldFits counts fields from 1, the vector from 0.
  return FieldFits(table, 1, forms.RecordSize()) && table.Fields[0].Kind == kStringField;
}

void ChangeDataDirectory(FormsState& forms) {
  // Without its field the page takes no key, and the empty entry would make the root the
  // data directory.
  if (!HasNameField(forms, kDataDirectoryPage)) {
    Refuse(forms.Screen, " The screen file has no page for the data directory");
    return;
  }
  LineCursor(forms.Screen);
  forms.ClearScreenData();
  forms.CurrentPage = kDataDirectoryPage;
  PageValues values(forms, kDataDirectoryPage, forms.ScreenDataRecord);
  std::string shown = FileNameToCp437(forms.DataDirectory).substr(0, kDirectoryFieldWidth);
  values.SetString(1, shown);
  ShowMessage(forms.Screen, "Type the Data Directory -- Press Enter");
  ShowPage(forms, kDataDirectoryPage, kScreenMode, false, 1, false, forms.ExitKeys,
           forms.ResultKey);
  // Compared untrimmed with what was offered, so blanks at the end of the cut-off directory do not
  // pass for an edit.
  std::string typed = values.GetString(1);
  std::string entry = TrimSpaces(typed);
  // Left as offered, the directory stays whole: the field holds only its first 44 characters,
  // and '?' where the screen has no glyph for a character of its name. An emptied field keeps
  // it too.
  if (typed != shown && !entry.empty()) forms.DataDirectory = Cp437ToFileName(entry);
  AddSeparator(forms.DataDirectory);
}

// Walks both texts once and, on a mismatch, goes back to the last '*' and lets it cover one more
// character. The dot is an ordinary character, so "*.*" passes over a name without one.
bool MatchesWildcard(std::string_view wildcard, std::string_view name) {
  // Folds A to Z alone; other bytes must be equal.
  auto same = [](char a, char b) {
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    return a == b;
  };
  std::size_t w = 0;
  std::size_t n = 0;
  std::size_t star = std::string_view::npos;
  std::size_t resume = 0;
  while (n < name.size()) {
    if (w < wildcard.size() && (wildcard[w] == '?' || same(wildcard[w], name[n]))) {
      ++w;
      ++n;
    } else if (w < wildcard.size() && wildcard[w] == '*') {
      star = w++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // "*.MIX" against "a.b.mix": the first dot fits, then M meets b. The star's cover grows
      // until the second dot lines up and the rest fits.
      w = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (w < wildcard.size() && wildcard[w] == '*') ++w;
  // The name is used up, so what is left of the wildcard must be empty: "*.MIX" against "amix"
  // still has ".MIX" to place and fails.
  return w == wildcard.size();
}

std::vector<std::string> ReadDirectory(FormsState& forms, std::string_view wildcard) {
  forms.IoFailed = false;
  AddSeparator(forms.DataDirectory);
  std::vector<std::string> names;
  std::error_code error;
  // With the error_code forms a missing directory ends the loop instead of throwing, and the empty
  // list then leads to the message below.
  for (std::filesystem::directory_iterator it(forms.DataDirectory, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    if (MatchesWildcard(wildcard, name)) names.push_back(name);
  }
  if (names.empty()) {
    ShowMessage(forms.Screen, "Error in Path or File not found");
    forms.Screen.WaitForKey();
    forms.IoFailed = true;
  }
  return names;
}

std::string PickFromList(FormsState& forms, const std::vector<std::string>& names) {
  TextScreen& screen = forms.Screen;
  FileGrid grid(screen, names);
  grid.DrawAll();
  grid.Highlight(true);
  grid.DrawStatus();
  for (;;) {
    char ch = 0;
    std::uint8_t ext = 0;
    ReadKeyCode(screen, ch, ext);
    // Done before the key is looked at, so the list is also left without a highlight on Enter and
    // Esc.
    grid.Highlight(false);
    if (ch == kEscape) return {};
    if (ch == kEnter) return grid.Current();
    // A zero character marks an extended key, whose scan code is in ext; other characters change
    // nothing.
    if (ch == 0) grid.Move(ext);
    grid.Highlight(true);
    grid.DrawStatus();
  }
}

std::string SelectFile(FormsState& forms, std::string_view wildcard) {
  TextScreen& screen = forms.Screen;
  screen.TextColor(1);
  screen.TextBackground(7);
  forms.ClearScreenData();
  forms.CurrentPage = kFileListPage;
  // Drawn before the header and the grid, which are written over it.
  ShowPage(forms, kFileListPage, kScreenMode, false, 0, false, forms.ExitKeys, forms.ResultKey);

  std::string searched = forms.DataDirectory;
  AddSeparator(searched);
  searched += wildcard;
  searched = FileNameToCp437(searched);
  // 70 characters become "..." and the last 57, 60 in all.
  if (searched.size() > kHeaderText)  // the end of a long path says more than its start
    searched = "..." + searched.substr(searched.size() - (kHeaderText - 3));
  std::string header = CenterFill(' ', static_cast<int>(searched.size()) + 2, searched);
  header = CenterFill(kDoubleLine, kHeaderWidth, header);
  screen.GotoXY(kHeaderColumn, kHeaderRow);
  screen.Write(header);

  // The key that ends the wait for an empty directory is not used up: the list reads it next, so
  // one Enter or Esc closes both.
  std::vector<std::string> names = ReadDirectory(forms, wildcard);
  SortNames(names, 1, static_cast<int>(names.size()));
  return PickFromList(forms, names);
}

// "S44" repeats kDirectoryFieldWidth; the two must change together.
std::vector<PageRequirement> FileListPages() {
  return {
      {kFileListPage, "", ""},
      {kDataDirectoryPage, "S44", ""},
  };
}
