#pragma once
// Typed access to the values of one page's fields in a page record (the ScreenDataRecord or
// the WorkRecord), each at the offset the page's field table gives it. A field the page does
// not have, of another kind, or whose value would pass the end of the record reads as zero
// (empty) and is not written, so a foreign screen file can never move a value out of bounds.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/screen_library.h"
#include "numcore/real48.h"

struct PageRecords;

class PageValues {
 public:
  PageValues(const FieldTable& table, std::vector<std::uint8_t>& record)
      : Table(table), Record(record) {}
  // The page's table from the library (the page need not be on the screen).
  PageValues(const PageRecords& records, int page, std::vector<std::uint8_t>& record);

  Real GetReal(int field) const;
  void SetReal(int field, Real value);
  void SetReal(int field, Real48 value);  // the stored bytes as they are (Invalid() stays so)
  Real48 GetReal48(int field) const;
  int GetInteger(int field) const;
  void SetInteger(int field, int value);  // low 16 bits
  std::string GetString(int field) const;
  void SetString(int field, std::string_view text);  // cut to the field's width
  char GetChar(int field) const;
  void SetChar(int field, char value);
  bool GetBoolean(int field) const;
  void SetBoolean(int field, bool value);

 private:
  int At(int field, FieldKind kind) const;  // offset, or -1

  const FieldTable& Table;
  std::vector<std::uint8_t>& Record;
};
