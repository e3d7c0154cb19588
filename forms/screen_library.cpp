/*
 * Loads page images, field tables and edit orders from two binary files into a ScreenLibrary, and
 * works out where each field's value lies in a page record. ReadScreenFile has to come before
 * ReadSequenceFile: it sets PageCount, which bounds the second read, and it also clears any
 * sequences loaded earlier. Both go through ReadWhole and pass the bytes on to the matching Load
 * function only on success, so a failed read leaves the library as it was. FieldFits is the check
 * to make before a value at FieldOffset is read.
 */
#include "forms/screen_library.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#ifndef TESSALY_DATA_DIR
#define TESSALY_DATA_DIR "/usr/local/share/tessaly"
#endif

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string OpenError(const std::string& path, int error) {
  return path + ": " + std::strerror(error);
}

// Reads the first limit bytes of the file (all of a shorter one).
std::string ReadWhole(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out) {
  errno = 0;
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return OpenError(path, errno);
  std::error_code ignored;
  // On Linux fopen can open a directory for reading and only the read itself fails, so this test
  // gives the clearer reason.
  if (std::filesystem::is_directory(path, ignored)) return path + ": is a directory";
  out.resize(limit);
  std::size_t got = std::fread(out.data(), 1, limit, f.get());
  if (std::ferror(f.get())) return path + ": read error";
  out.resize(got);
  return {};
}

std::filesystem::path ProgramDirectory() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

}  // namespace

int FieldCount(const FieldTable& table) {
  return table.Count > kMaxFields ? kMaxFields : table.Count;
}

int PackedSize(const FieldDescriptor& field) {
  switch (field.Kind) {
    case kBooleanField:
    case kCharField:
      return 1;
    case kRealField:
      return 6;
    case kIntegerField:
      return 2;
    case kStringField:
      return field.Width + 1;
    default:
      return 0;
  }
}

int FieldOffset(const FieldTable& table, int field) {
  // Values start after the first 2 bytes of the record. A real followed by a string of width 20
  // puts field 3 at 2 + 6 + 21 = 29; an unknown kind adds nothing.
  int offset = 2;
  for (int j = 1; j < field && j <= kMaxFields; ++j) offset += PackedSize(table.Fields[j - 1]);
  return offset;
}

bool FieldFits(const FieldTable& table, int field, int recordSize) {
  if (field < 1 || field > FieldCount(table)) return false;
  const FieldDescriptor& d = table.Fields[field - 1];
  int size = PackedSize(d);
  return size > 0 && FieldOffset(table, field) + size <= recordSize;
}

void LoadScreenBytes(ScreenLibrary& library, const std::uint8_t* bytes, std::size_t size,
                     int pageCount) {
  library.PageCount = pageCount;
  library.PageImages.assign(pageCount + 1, ScreenImage{});
  library.PageFields.assign(pageCount + 1, FieldTable{});
  library.PageSequences.assign(pageCount + 1, FieldSequence{});
  // With 5000 bytes, 5000 / 4480 gives one whole page; page 2 still receives the 520 image bytes
  // that are left and keeps zeros for the rest.
  library.WholePages = static_cast<int>(std::min<std::size_t>(size / kPageFileBytes, pageCount));
  library.WholeSequences = 0;
  for (int p = 1; p <= pageCount; ++p) {
    std::size_t at = static_cast<std::size_t>(p - 1) * kPageFileBytes;
    if (at >= size) break;
    std::size_t image = std::min<std::size_t>(kImageBytes, size - at);
    std::memcpy(library.PageImages[p].data(), bytes + at, image);
    // The file holds 640 of the table's 642 bytes, so the copy stops there and the last two stay
    // zero; Count at byte 637 is still covered.
    if (size - at > kImageBytes)
      std::memcpy(&library.PageFields[p], bytes + at + kImageBytes,
                  std::min<std::size_t>(640, size - at - kImageBytes));
  }
}

void LoadSequenceBytes(ScreenLibrary& library, const std::uint8_t* bytes, std::size_t size) {
  library.WholeSequences =
      static_cast<int>(std::min<std::size_t>(size / kSequenceBytes, library.PageCount));
  for (int p = 1; p <= library.PageCount; ++p) {
    std::size_t at = static_cast<std::size_t>(p - 1) * kSequenceBytes;
    library.PageSequences[p] = FieldSequence{};
    // Goes on rather than stopping, because the reset above must reach the remaining pages too
    // when a shorter file is loaded over an earlier one.
    if (at >= size) continue;
    std::memcpy(library.PageSequences[p].Steps, bytes + at,
                std::min<std::size_t>(kSequenceBytes, size - at));
  }
}

std::string ReadScreenFile(ScreenLibrary& library, const std::string& path, int pageCount) {
  std::vector<std::uint8_t> bytes;
  std::string error = ReadWhole(path, static_cast<std::size_t>(pageCount) * kPageFileBytes, bytes);
  if (!error.empty()) return error;
  LoadScreenBytes(library, bytes.data(), bytes.size(), pageCount);
  return {};
}

std::string ReadSequenceFile(ScreenLibrary& library, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string error =
      ReadWhole(path, static_cast<std::size_t>(library.PageCount) * kSequenceBytes, bytes);
  if (!error.empty()) return error;
  LoadSequenceBytes(library, bytes.data(), bytes.size());
  return {};
}

std::string FindDataFile(const std::string& name) {
  std::error_code error;
  // If the current directory cannot be determined this entry is empty, and the name is then tried
  // as a relative path.
  std::vector<std::filesystem::path> places = {std::filesystem::current_path(error)};
  std::filesystem::path exeDir = ProgramDirectory();
  if (!exeDir.empty()) {
    places.push_back(exeDir);
    places.push_back(exeDir / ".." / "share" / "tessaly");
  }
  places.push_back(TESSALY_DATA_DIR);
  for (const auto& dir : places) {
    std::filesystem::path candidate = dir / name;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  return {};
}
