/*
 * Builds library pages in memory from a few arguments, so that a test needs no library file.
 * AddTestPage replaces a page's image, field table and step sequence; PutText then changes
 * characters in that image, so it has to come second.
 */
#include "forms/test_library.h"

void AddTestPage(ScreenLibrary& library, int page, std::initializer_list<TestField> fields,
                 std::initializer_list<int> steps, char fill, std::uint8_t attr) {
  // Pages count from 1 and index the vectors directly, so page 3 needs four slots.
  if (library.PageCount < page) {
    library.PageCount = page;
    library.PageImages.resize(page + 1);
    library.PageFields.resize(page + 1);
    library.PageSequences.resize(page + 1);
  }
  ScreenImage& image = library.PageImages[page];
  for (int i = 0; i < kImageBytes; i += 2) {
    image[i] = static_cast<std::uint8_t>(fill);
    image[i + 1] = attr;
  }
  FieldTable table{};
  int n = 0;
  for (const TestField& f : fields) {
    table.Fields[n++] = FieldDescriptor{f.Kind, 0, f.Row, f.Column, f.Width, f.Decimals};
  }
  table.Count = static_cast<std::uint8_t>(n);
  library.PageFields[page] = table;
  FieldSequence sequence{};
  int k = 0;
  for (int field : steps) sequence.Steps[k++] = static_cast<std::uint8_t>(field);
  // The last byte of the sequence holds the number of steps, not a step.
  sequence.Steps[kSequenceBytes - 1] = static_cast<std::uint8_t>(k);
  library.PageSequences[page] = sequence;
}

void PutText(ScreenLibrary& library, int page, int row, int column, std::string_view text) {
  // A row is 80 cells of two bytes; row 10, column 30 starts at 9 * 160 + 58 = 1498. The attribute
  // byte after it is kept.
  ScreenImage& image = library.PageImages[page];
  for (std::size_t i = 0; i < text.size(); ++i)
    image[(row - 1) * 160 + (column - 1 + static_cast<int>(i)) * 2] =
        static_cast<std::uint8_t>(text[i]);
}
