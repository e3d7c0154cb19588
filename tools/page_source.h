#pragma once
// Page sources (docs/page-source-format.md) and the screen libraries compiled from them: the
// parser and compiler of one page, the compile of a library from folders of page files, the
// bytes of the screen file and the input-sequence file, and the way back from a library to
// page sources (dump) and to plain text (render).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/screen_library.h"

constexpr std::uint8_t kBlankAttr = 0x07;  // light grey on black: blank pages, default text

// One page as the screen file and the input-sequence file hold it.
struct CompiledPage {
  ScreenImage Image{};
  FieldTable Fields{};
  FieldSequence Sequence{};
};

// Spaces in light grey on black, no fields, no steps.
CompiledPage BlankPage();

struct PageSource {
  int Page = 0;       // number in the library, 1-based
  int PageLine = 0;   // line of the "page" setting, for messages
  std::string Title;  // for render and the documentation; not compiled
  bool Overlay = false;
  CompiledPage Compiled;
};

// Parses and compiles one page source. Every problem goes to errors as
// "file:line:column: what is wrong"; the page is usable only when nothing was added.
// recordSize > 0 also refuses a page whose values do not fit a page record of that size.
// si compiles the page of the SI library: the texts of its units section in place of the US
// ones, the fields in their SI format and with the code of their quantity.
PageSource CompilePageSource(std::string_view text, const std::string& fileName, int recordSize,
                             std::vector<std::string>& errors, bool si = false);

// Compiles every *.page of the folders (in name order; a missing folder has none) into a
// library of pageCount pages, the pages with no source blank. Refuses a page number outside
// 1..pageCount and two sources for one page. True when errors stayed empty.
bool CompileFolders(const std::vector<std::string>& folders, int pageCount, int recordSize,
                    ScreenLibrary& library, std::vector<std::string>& errors, bool si = false);

// A library of pageCount blank pages, and one compiled page put into it.
ScreenLibrary BlankLibrary(int pageCount);
void PutPage(ScreenLibrary& library, int page, const CompiledPage& compiled);

// The exact bytes of the two files: 4480 bytes a page (image, then the first 640 bytes of the
// field table), and 128 bytes a page.
std::string ScreenFileBytes(const ScreenLibrary& library);
std::string SequenceFileBytes(const ScreenLibrary& library);

// Writes the bytes through a temporary file and a rename, so a failed write never leaves a
// half file under the name. Empty on success, otherwise why not.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

// True when the page is what a page without a source compiles to.
bool IsBlankPage(const ScreenLibrary& library, int page);

// The source of a page of the library: a field is input when a step edits it, result
// otherwise; the most common attributes become attr, input and result, the others a colour map;
// character 0 is written as '~' in an overlay page. Empty with a reason in error when no source
// gives back the same bytes (a '#' in the text, a '~' beside transparent cells, a field the
// format cannot write, ...).
std::string DumpPage(const ScreenLibrary& library, int page, std::string& error);

// The page as plain UTF-8 text, 24 lines without trailing spaces: fields as their # runs, or with
// values the texts the page shows for a page record of zeros. Character 0 is a space.
std::string RenderPage(const ScreenLibrary& library, int page, bool values);
