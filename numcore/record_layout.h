#pragma once
// The description of a stored record: each member of a record struct in order, with its offset,
// size, kind, unit and note. A record's table stands beside its struct; the case files' save
// and load, their check before a load, casetool's dump and docs/file-formats.md all follow it.
//
// A table is written with RECORD_FIELD (or RECORD_CODES for a code byte), which takes the name,
// offset, size and kind from the member itself, so the table cannot say what the struct does
// not; RecordCoversEveryByte checks that the members follow one another with no gap.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "numcore/real48.h"

enum class RecordKind {
  Real,      // 6-byte real
  Integer,   // 16-bit signed
  Flag,      // one byte, 0 or 1
  Char,      // one character
  Byte,      // one byte of a small code
  String,    // a length byte and Size - 1 characters
  Reserved,  // carried, never read
};

struct LayoutField {
  std::string_view Name;  // the member: "VesselDiameter", "FirstLiquid.Volume"
  int Offset;             // from the start of the struct
  int Size;               // bytes in all
  RecordKind Kind;
  int Count;                 // 1, or the elements of an array of reals (Size / Count bytes each)
  std::string_view Unit;     // UTF-8; empty for a pure number or a text
  std::string_view Note;     // what the value is, where its name and unit do not say it
  std::string_view Allowed;  // Char and Byte fields: the codes a program writes (empty: any)
};

namespace record_layout {

template <class T>
struct Stored;  // the kind of a member type, and how many values it holds
template <>
struct Stored<Real48> {
  static constexpr RecordKind kKind = RecordKind::Real;
  static constexpr int kCount = 1;
};
template <std::size_t N>
struct Stored<Real48[N]> {
  static constexpr RecordKind kKind = RecordKind::Real;
  static constexpr int kCount = N;
};
template <>
struct Stored<Int16Le> {
  static constexpr RecordKind kKind = RecordKind::Integer;
  static constexpr int kCount = 1;
};
template <>
struct Stored<ByteBool> {
  static constexpr RecordKind kKind = RecordKind::Flag;
  static constexpr int kCount = 1;
};
template <>
struct Stored<char> {
  static constexpr RecordKind kKind = RecordKind::Char;
  static constexpr int kCount = 1;
};
template <>
struct Stored<std::uint8_t> {
  static constexpr RecordKind kKind = RecordKind::Byte;
  static constexpr int kCount = 1;
};
template <std::size_t N>
struct Stored<std::uint8_t[N]> {
  static constexpr RecordKind kKind = RecordKind::Reserved;
  static constexpr int kCount = 1;
};
template <int N>
struct Stored<PascalString<N>> {
  static constexpr RecordKind kKind = RecordKind::String;
  static constexpr int kCount = 1;
};

template <class T>
constexpr LayoutField Field(std::string_view name, std::size_t offset, std::string_view unit,
                            std::string_view note, std::string_view allowed = {}) {
  return {name,
          static_cast<int>(offset),
          static_cast<int>(sizeof(T)),
          Stored<T>::kKind,
          Stored<T>::kCount,
          unit,
          note,
          allowed};
}

}  // namespace record_layout

// One member of Record: RECORD_FIELD(MixerCaseRecord, VesselDiameter, "in", "") with its unit
// and note; a member of a member is named as such (FirstLiquid.Volume).
#define RECORD_FIELD(Record, Member, Unit, Note)                                       \
  record_layout::Field<std::remove_cvref_t<decltype(std::declval<Record&>().Member)>>( \
      #Member, offsetof(Record, Member), Unit, Note)
// A code byte with the codes a program writes there (a std::string_view, so that it may hold
// the byte 0).
#define RECORD_CODES(Record, Member, Allowed, Note)                                    \
  record_layout::Field<std::remove_cvref_t<decltype(std::declval<Record&>().Member)>>( \
      #Member, offsetof(Record, Member), "", Note, Allowed)

// True when the fields follow one another from offset 0 with no gap or overlap and end at size.
constexpr bool RecordCoversEveryByte(std::span<const LayoutField> layout, std::size_t size) {
  int at = 0;
  for (const LayoutField& f : layout) {
    if (f.Offset != at || f.Size <= 0 || f.Size % f.Count != 0) return false;
    at += f.Size;
  }
  return at == static_cast<int>(size);
}

// A record made of blocks, each a struct with its own layout.
struct LayoutBlock {
  std::string_view Name;
  int Offset;  // from the start of the record
  int Size;
  std::span<const LayoutField> Fields;
  std::string_view Note;
};

// True when the blocks follow one another from offset 0, each covered by its fields, and end
// at size.
constexpr bool RecordBlocksCoverEveryByte(std::span<const LayoutBlock> blocks, std::size_t size) {
  int at = 0;
  for (const LayoutBlock& b : blocks) {
    if (b.Offset != at || !RecordCoversEveryByte(b.Fields, b.Size)) return false;
    at += b.Size;
  }
  return at == static_cast<int>(size);
}

// Calls f(offset) with the record offset of every real the layout holds, in record order;
// base is the struct's offset in the record.
template <class F>
void EachRealOffset(std::span<const LayoutField> layout, int base, F f) {
  for (const LayoutField& field : layout)
    if (field.Kind == RecordKind::Real)
      for (int i = 0; i < field.Count; ++i) f(base + field.Offset + 6 * i);
}

// Replaces every real the layout holds in a record's bytes by f(real), base being the struct's
// offset in the record: the image a file gets (Real48::ForFile) or the value a load takes.
template <class F>
void MapRecordReals(std::uint8_t* record, std::span<const LayoutField> layout, int base, F f) {
  EachRealOffset(layout, base, [&](int offset) {
    Real48 value;
    std::memcpy(value.Bytes, record + offset, sizeof value.Bytes);
    value = f(value);
    std::memcpy(record + offset, value.Bytes, sizeof value.Bytes);
  });
}
