/*
 * Reads and writes field values as bytes of a record, at offsets taken from a page's field table.
 * The getters and setters get the offset from At, where -1 turns a read into zero or empty and a
 * write into nothing. Table and record are held by reference, so both must outlive the object.
 */
#include "forms/page_values.h"

#include <cstring>

#include "forms/page_records.h"

namespace {

// Static because the Table reference goes on pointing at it after the call.
const FieldTable& EmptyTable() {
  static const FieldTable kEmpty{};  // a page the library does not have: no fields
  return kEmpty;
}

}  // namespace

PageValues::PageValues(const PageRecords& records, int page, std::vector<std::uint8_t>& record)
    : Table(records.Library.HasPage(page) ? records.Library.PageFields[page] : EmptyTable()),
      Record(record) {}

// The fit is checked before the field number is used as an index into the table.
int PageValues::At(int field, FieldKind kind) const {
  if (!FieldFits(Table, field, static_cast<int>(Record.size()))) return -1;
  if (Table.Fields[field - 1].Kind != kind) return -1;
  return FieldOffset(Table, field);
}

Real PageValues::GetReal(int field) const { return GetReal48(field).Get(); }

Real48 PageValues::GetReal48(int field) const {
  Real48 value{};
  int at = At(field, kRealField);
  if (at >= 0) std::memcpy(value.Bytes, &Record[at], 6);
  return value;
}

void PageValues::SetReal(int field, Real value) { SetReal(field, Real48(value)); }

void PageValues::SetReal(int field, Real48 value) {
  int at = At(field, kRealField);
  if (at >= 0) std::memcpy(&Record[at], value.Bytes, 6);
}

int PageValues::GetInteger(int field) const {
  int at = At(field, kIntegerField);
  return at < 0 ? 0 : ReadInt16(Record.data(), at);
}

void PageValues::SetInteger(int field, int value) {
  int at = At(field, kIntegerField);
  if (at >= 0) WriteInt16(Record.data(), at, value);
}

std::string PageValues::GetString(int field) const {
  int at = At(field, kStringField);
  if (at < 0) return {};
  int width = Table.Fields[field - 1].Width;
  // The first byte is the length, capped by the field's width: a stored 200 in a field of width 12
  // reads 12 characters.
  int length = Record[at] < width ? Record[at] : width;
  return std::string(reinterpret_cast<const char*>(&Record[at + 1]), length);
}

void PageValues::SetString(int field, std::string_view text) {
  int at = At(field, kStringField);
  if (at < 0) return;
  std::size_t width = Table.Fields[field - 1].Width;
  std::size_t n = text.size() < width ? text.size() : width;
  Record[at] = static_cast<std::uint8_t>(n);
  // "ABCDE" in a field of width 3 is stored as 3, A, B, C; after a shorter text the old bytes
  // beyond it stay.
  std::memcpy(&Record[at + 1], text.data(), n);
}

char PageValues::GetChar(int field) const {
  int at = At(field, kCharField);
  return at < 0 ? '\0' : static_cast<char>(Record[at]);
}

void PageValues::SetChar(int field, char value) {
  int at = At(field, kCharField);
  if (at >= 0) Record[at] = static_cast<std::uint8_t>(value);
}

bool PageValues::GetBoolean(int field) const {
  int at = At(field, kBooleanField);
  return at >= 0 && Record[at] != 0;
}

void PageValues::SetBoolean(int field, bool value) {
  int at = At(field, kBooleanField);
  if (at >= 0) Record[at] = value ? 1 : 0;
}
