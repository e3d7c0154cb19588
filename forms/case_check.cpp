/*
 * Turns a byte layout into a flat list of named fields and tests a raw case record against that
 * list, giving one readable reason for each field whose bytes are out of range. AppendLayoutFields
 * builds the list, RecordProblems walks it, and LoadCheckedCaseRecord puts a program's own check
 * between reading a file and accepting it. The checks look at bytes only and change none of them.
 */
#include "forms/case_check.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "forms/case_file.h"
#include "forms/forms_state.h"
#include "forms/utilities.h"

namespace {

constexpr std::size_t kMessageWidth = 79;  // the message line less its last column
constexpr std::string_view kLoadQuestion = " -- Load it ? [ Y / N ] ";

// A code as the reasons name it: the character in quotes when it prints, and its byte.
std::string CodeText(std::uint8_t code) {
  char text[24];
  if (code >= 32 && code < 127)
    std::snprintf(text, sizeof text, "'%c' (0x%02X)", static_cast<char>(code), code);
  else
    std::snprintf(text, sizeof text, "byte 0x%02X", code);
  return text;
}

// Code 0 is listed as 0. For a printing code the first three characters of CodeText are the quoted
// character: 'A' out of 'A' (0x41).
std::string AllowedText(const std::string& allowed) {
  std::string text;
  for (char c : allowed) {
    if (!text.empty()) text += ", ";
    text += c == 0 ? std::string("0") : CodeText(static_cast<std::uint8_t>(c)).substr(0, 3);
  }
  return text;
}

// The caller must guarantee that all bytes of the field lie within the buffer at this pointer. An
// empty result means no problem.
std::string FieldProblem(const RecordField& f, const std::uint8_t* at) {
  std::string where = f.Block + "." + f.Name + " at offset " + std::to_string(f.Offset) + ": ";
  switch (f.Kind) {
    case RecordKind::Real:
      if (at[0] == 0 && std::any_of(at + 1, at + 6, [](std::uint8_t b) { return b != 0; }))
        return where + "a real with exponent byte 0 whose other bytes are not all 0";
      return {};
    case RecordKind::Flag:
      if (at[0] > 1) return where + "a flag byte of " + std::to_string(at[0]) + ", not 0 or 1";
      return {};
    case RecordKind::String:
      // The length byte is part of the field's size, so a field of 13 bytes holds at most 12
      // characters.
      if (at[0] > f.Size - 1)
        return where + "a string length of " + std::to_string(at[0]) + " above its maximum of " +
               std::to_string(f.Size - 1);
      return {};
    case RecordKind::Char:
    case RecordKind::Byte:
      if (!f.Allowed.empty() && f.Allowed.find(static_cast<char>(at[0])) == std::string::npos)
        return where + "code " + CodeText(at[0]) + " is none of " + AllowedText(f.Allowed);
      return {};
    case RecordKind::Integer:
    case RecordKind::Reserved:
      return {};
  }
  return {};
}

}  // namespace

void AppendLayoutFields(std::vector<RecordField>& out, std::string_view block, int base,
                        std::span<const LayoutField> layout) {
  for (const LayoutField& f : layout) {
    // The layout gives the size of the whole array: 18 bytes with a count of 3 make elements of 6
    // bytes at offsets +0, +6 and +12, named [1] to [3]. The count must not be 0.
    int size = f.Size / f.Count;
    for (int i = 0; i < f.Count; ++i) {
      std::string name(f.Name);
      if (f.Count > 1) name += "[" + std::to_string(i + 1) + "]";
      out.push_back({std::string(block), std::move(name), base + f.Offset + size * i, size, f.Kind,
                     std::string(f.Unit), std::string(f.Allowed)});
    }
  }
}

std::vector<std::string> RecordProblems(std::string_view programName, std::size_t recordSize,
                                        const std::vector<RecordField>& fields,
                                        const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> problems;
  if (bytes.size() != recordSize) {
    problems.push_back("a " + std::string(programName) + " case file holds " +
                       std::to_string(recordSize) + " bytes; this one has " +
                       std::to_string(bytes.size()));
    return problems;
  }
  for (const RecordField& f : fields) {
    // This keeps FieldProblem from reading past the buffer. It ends the walk, so fields are
    // expected in order of offset.
    if (f.Offset + f.Size > static_cast<int>(bytes.size())) break;
    std::string problem = FieldProblem(f, bytes.data() + f.Offset);
    if (!problem.empty()) problems.push_back(std::move(problem));
  }
  return problems;
}

bool LoadCheckedCaseRecord(FormsState& forms, std::string_view extension, std::size_t size,
                           RecordCheck check, std::vector<std::uint8_t>& record) {
  // LoadCaseRecord overwrites both names as soon as the read succeeds, before the check has run,
  // so they are kept here for an N.
  const std::string fileName = forms.CaseFileName;
  const std::string filePath = forms.CaseFilePath;
  if (!LoadCaseRecord(forms, extension, size, record)) return false;
  std::vector<std::string> problems = check(record);
  if (problems.empty()) return true;
  std::string reason = " " + problems.front();
  std::size_t room = kMessageWidth - kLoadQuestion.size();
  // The question takes 24 of the 79 columns, which leaves 55: a longer reason is cut to 53
  // characters plus two dots, so the question stays visible.
  if (reason.size() > room) reason = reason.substr(0, room - 2) + "..";
  Beep(forms.Screen);
  ShowMessage(forms.Screen, reason + std::string(kLoadQuestion));
  bool load = ReadKeyInSet(forms.Screen, "YN") == 'Y';
  ClearMessageLine(forms.Screen);
  if (!load) {
    forms.CaseFileName = fileName;
    forms.CaseFilePath = filePath;
  }
  return load;
}
