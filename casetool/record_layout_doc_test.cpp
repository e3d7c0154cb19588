// The tables of docs/file-formats.md say what the layout tables beside the record structs say:
// every row its field's offset, size, name, type, unit and note, in order, and the gas mixer's
// block table its blocks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "gasmixer/case_blocks.h"
#include "mixer/case_record.h"
#include "numcore/record_layout.h"

namespace {

using Row = std::vector<std::string>;

// One table as the document writes it. Cells are held trimmed, so the padding that lines up the
// columns plays no part in a comparison.
struct DocTable {
  std::string Heading;  // the last heading above the table
  Row Header;
  std::vector<Row> Rows;
};

// Strips spaces only, not tabs. A cell of nothing but spaces becomes "", which matches a field
// with an empty unit or note.
std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Each bar closes a cell, so "| 0 | 4 |" gives "0" and "4". Text after the last bar is dropped,
// and a bar inside a cell would split it in two.
Row Cells(const std::string& line) {
  Row cells;
  std::size_t at = 1;  // after the leading '|'
  for (std::size_t bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
    cells.push_back(Trimmed(line.substr(at, bar - at)));
  return cells;
}

// Every table of the document with the heading it stands under.
std::vector<DocTable> DocTables(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<DocTable> tables;
  std::string heading, line;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind('#', 0) == 0) heading = line;
    // Any line that does not start with a bar ends the table, so two tables need at least one such
    // line between them or the second is read as rows of the first.
    if (line.rfind('|', 0) != 0) {
      inTable = false;
      continue;
    }
    // The first line of a table is its header. The "|---" rule under it is skipped, but one
    // written "| ---" would be taken as a row.
    if (!inTable) {
      tables.push_back({heading, Cells(line), {}});
      inTable = true;
    } else if (line.rfind("|---", 0) != 0) {
      tables.back().Rows.push_back(Cells(line));
    }
  }
  return tables;
}

std::string TypeText(const LayoutField& f) {
  switch (f.Kind) {
    case RecordKind::Real:
      return f.Count == 1 ? "real" : std::to_string(f.Count) + " x real";
    case RecordKind::Integer:
      return "integer";
    case RecordKind::Flag:
      return "flag";
    case RecordKind::Char:
      return "char";
    case RecordKind::Byte:
      return "byte";
    case RecordKind::String:
      // The declared length is one less than the bytes stored: a field of Size 81 reads
      // string[80].
      return "string[" + std::to_string(f.Size - 1) + "]";
    case RecordKind::Reserved:
      return "reserved";
  }
  return "?";
}

// The cells in the column order of kFieldHeader, with the name in backquotes as the document
// writes it.
Row FieldRow(const LayoutField& f) {
  return {std::to_string(f.Offset),
          std::to_string(f.Size),
          "`" + std::string(f.Name) + "`",
          TypeText(f),
          std::string(f.Unit),
          std::string(f.Note)};
}

std::string Joined(const Row& row) {
  std::string text;
  for (const std::string& cell : row) text += "| " + cell + " ";
  return text + "|";
}

// The byte count a heading gives: "### `LiquidBlock` (115 bytes)" gives 115.
int HeadingBytes(const std::string& heading) {
  // Walks back over the digits before " bytes)". A heading without that text gives -1, which no
  // real size equals, so the size check fails there.
  std::size_t end = heading.rfind(" bytes)");
  if (end == std::string::npos) return -1;
  std::size_t start = heading.find_last_not_of("0123456789", end - 1) + 1;
  return std::stoi(heading.substr(start, end - start));
}

// Found from this source file's own path, two levels up, so the test needs the source tree in
// place when it runs.
std::filesystem::path DocPath() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "docs" / "file-formats.md";
}

struct DocumentedLayout {
  std::span<const LayoutField> Fields;
  int Size;
};

TEST(RecordLayoutDocTest, TheRecordTablesOfTheDocumentAreTheLayouts) {
  const std::filesystem::path doc = DocPath();
  ASSERT_TRUE(std::filesystem::exists(doc)) << doc;
  const Row kFieldHeader = {"offset", "size", "name", "type", "unit", "meaning"};

  std::vector<DocumentedLayout> layouts = {{kMixerCaseLayout, kMixerCaseRecordSize}};
  for (const LayoutBlock& block : kGasCaseBlocks) layouts.push_back({block.Fields, block.Size});

  // A third column called "name" marks a record table, which leaves out the block table. The whole
  // header is checked later, so a wrong title in another column is reported instead of the table
  // being passed over.
  std::vector<DocTable> tables;
  for (DocTable& table : DocTables(doc))
    if (table.Header.size() > 2 && table.Header[2] == "name") tables.push_back(table);
  // Tables and layouts are paired by position, so the counts must agree before layouts[t] is
  // indexed.
  ASSERT_EQ(tables.size(), layouts.size()) << "one table per record struct, the mixer's first";

  for (std::size_t t = 0; t < tables.size(); ++t) {
    const DocTable& table = tables[t];
    SCOPED_TRACE(table.Heading);
    EXPECT_EQ(table.Header, kFieldHeader);
    EXPECT_EQ(HeadingBytes(table.Heading), layouts[t].Size);
    const std::span<const LayoutField> fields = layouts[t].Fields;
    // Runs to the longer of the two, so a missing or extra row shows as "(no row)" or "(no field)"
    // instead of being cut off.
    for (std::size_t i = 0; i < fields.size() || i < table.Rows.size(); ++i) {
      std::string expected = i < fields.size() ? Joined(FieldRow(fields[i])) : "(no field)";
      std::string written = i < table.Rows.size() ? Joined(table.Rows[i]) : "(no row)";
      EXPECT_EQ(written, expected) << "row " << i + 1;
    }
  }
}

TEST(RecordLayoutDocTest, TheGasBlockTableOfTheDocumentIsTheBlocks) {
  const std::filesystem::path doc = DocPath();
  ASSERT_TRUE(std::filesystem::exists(doc)) << doc;
  // Stays empty when no table has exactly this header, and the comparison with the blocks then
  // fails.
  std::vector<Row> rows;
  for (const DocTable& table : DocTables(doc))
    if (table.Header == Row{"offset", "size", "block"}) rows = table.Rows;
  std::vector<Row> expected;
  for (const LayoutBlock& block : kGasCaseBlocks)
    expected.push_back(
        {std::to_string(block.Offset), std::to_string(block.Size), std::string(block.Note)});
  EXPECT_EQ(rows, expected);
}

}  // namespace
