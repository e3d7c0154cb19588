#pragma once
// The screen library: every page's 80 x 24 text image, its table of typed fields and its edit
// order, read once at start-up from the screen file (.PIC) and the input-sequence file (.inp).
//
// Screen file: headerless 128-byte records; page p (1..N) takes 35 records from byte
// 4480 x (p - 1): 30 records of image (3840 bytes, 24 rows of 80 cells, character then
// attribute), then 5 records (640 bytes) that are the first 640 bytes of its FieldTable.
// Input-sequence file: record p - 1 (128 bytes) is the FieldSequence of page p.
// Both little-endian, read-only. A short file leaves the missing pages blank (image of zeros,
// no fields, no steps); nothing in either file is trusted: counts above 106 are cut to 106.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kMaxFields = 106;
constexpr int kImageBytes = 3840;     // 24 rows x 80 cells x 2 bytes
constexpr int kPageFileBytes = 4480;  // image + 640 bytes of field table
constexpr int kSequenceBytes = 128;

enum FieldKind : std::uint8_t {
  kBooleanField = 1,
  kRealField = 2,
  kIntegerField = 3,
  kStringField = 4,
  kCharField = 5,
};

struct FieldDescriptor {  // one field of a page, 6 bytes
  std::uint8_t Kind;      // FieldKind: 1 boolean, 2 real, 3 integer, 4 string, 5 char
  std::uint8_t Quantity;  // 0; in an SI library the code of the value's quantity (field_units.h)
  std::uint8_t Row;       // 1-24
  std::uint8_t Column;    // first cell, 1-80
  std::uint8_t Width;     // cells; a string's maximum length
  std::uint8_t Decimals;  // real fields: digits after the point
};
static_assert(sizeof(FieldDescriptor) == 6 && alignof(FieldDescriptor) == 1);
static_assert(offsetof(FieldDescriptor, Row) == 2 && offsetof(FieldDescriptor, Decimals) == 5);

struct FieldTable {                    // the fields of one page, 642 bytes in memory
  FieldDescriptor Fields[kMaxFields];  // bytes 0-635: field j at 6 x (j - 1)
  std::uint8_t Unread636;              // not read
  std::uint8_t Count;                  // byte 637: fields 1..Count exist
  std::uint8_t Unread638[2];           // not read
  std::uint8_t MemoryOnly[2];          // never filled from the file, never read
};
static_assert(sizeof(FieldTable) == 642 && offsetof(FieldTable, Count) == 637);

struct FieldSequence {  // byte k - 1: the field edited at step k; byte 127: the step count
  std::uint8_t Steps[kSequenceBytes];
};
static_assert(sizeof(FieldSequence) == 128);

using ScreenImage = std::array<std::uint8_t, kImageBytes>;

// The fields a page really has: its count, never above 106.
int FieldCount(const FieldTable& table);
// Bytes a value of this kind takes in a page record; 0 for a kind outside 1-5.
int PackedSize(const FieldDescriptor& field);
// Byte offset of field j's value in a page record: 2 + the sizes of fields 1..j-1.
int FieldOffset(const FieldTable& table, int field);
// The field exists, has a kind, and its whole value lies inside a record of recordSize bytes.
bool FieldFits(const FieldTable& table, int field, int recordSize);

struct ScreenLibrary {
  int PageCount = 0;
  std::vector<ScreenImage> PageImages;       // [1..PageCount]; [0] unused
  std::vector<FieldTable> PageFields;        // [1..PageCount]
  std::vector<FieldSequence> PageSequences;  // [1..PageCount]
  // Pages 1..WholePages had their image and field table whole in the screen file, pages
  // 1..WholeSequences their edit order in the input-sequence file; a short file holds fewer
  // than PageCount.
  int WholePages = 0;
  int WholeSequences = 0;

  bool HasPage(int page) const { return page >= 1 && page <= PageCount; }
};

// The same from bytes already in memory (a short buffer leaves the missing pages blank).
void LoadScreenBytes(ScreenLibrary& library, const std::uint8_t* bytes, std::size_t size,
                     int pageCount);
void LoadSequenceBytes(ScreenLibrary& library, const std::uint8_t* bytes, std::size_t size);

// Reads both files into the library. Returns an empty text on success, otherwise why not
// (the file and the reason), for the start-up's run-time error.
std::string ReadScreenFile(ScreenLibrary& library, const std::string& path, int pageCount);
std::string ReadSequenceFile(ScreenLibrary& library, const std::string& path);

// Where a data file of the programs is looked for: the current directory, the program's own
// directory, its ../share/tessaly, then the installed data folder. Empty when none has it.
std::string FindDataFile(const std::string& name);
