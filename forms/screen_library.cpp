#include "forms/screen_library.h"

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

// Reads up to size bytes; a short file leaves the rest as it was (zero).
void ReadBlock(std::FILE* f, void* buffer, std::size_t size) {
  std::size_t got = std::fread(buffer, 1, size, f);
  (void)got;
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

std::string ReadScreenFile(ScreenLibrary& library, const std::string& path, int pageCount) {
  errno = 0;
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return OpenError(path, errno);
  if (std::filesystem::is_directory(path)) return path + ": is a directory";
  library.PageCount = pageCount;
  library.PageImages.assign(pageCount + 1, ScreenImage{});
  library.PageFields.assign(pageCount + 1, FieldTable{});
  if (library.PageSequences.size() != static_cast<std::size_t>(pageCount + 1))
    library.PageSequences.assign(pageCount + 1, FieldSequence{});
  for (int p = 1; p <= pageCount; ++p) {
    ReadBlock(f.get(), library.PageImages[p].data(), kImageBytes);
    ReadBlock(f.get(), &library.PageFields[p], 640);
  }
  if (std::ferror(f.get())) return path + ": read error";
  return {};
}

std::string ReadSequenceFile(ScreenLibrary& library, const std::string& path) {
  errno = 0;
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return OpenError(path, errno);
  if (std::filesystem::is_directory(path)) return path + ": is a directory";
  int pageCount = library.PageCount;
  library.PageSequences.assign(pageCount + 1, FieldSequence{});
  for (int p = 1; p <= pageCount; ++p)
    ReadBlock(f.get(), library.PageSequences[p].Steps, kSequenceBytes);
  if (std::ferror(f.get())) return path + ": read error";
  return {};
}

std::string FindDataFile(const std::string& name) {
  std::error_code error;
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
