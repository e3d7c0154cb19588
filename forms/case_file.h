#pragma once
// Case files of both programs: one record of a fixed size per file, no header. Loading picks a
// file from the list and reads exactly one record; saving asks for the name on the program's
// name page, confirms before replacing a file, and writes a temporary file in the same
// directory that is synced and renamed over the old one, so a failed save leaves the old file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numcore/real48.h"

struct FormsState;

struct CaseFileSetup {
  std::string_view Extension;  // "MIX" or "GAS", added to a name that has none
  // The save page, laid over the main menu: field 1 the file name (string, edited), field 2 the
  // data directory (string, shown; the page may leave it out).
  int NamePage;
};

// What a file operation came to: Code 0 is success, otherwise a code of the error table.
// Refused: the path is no case file (a directory, a device); Reason says so. Reason of a
// failure names the file and the platform's cause.
struct IoOutcome {
  int Code = 0;
  bool Refused = false;
  std::string Reason;
  bool Ok() const { return Code == 0 && !Refused; }
};

// The first size bytes of the file into record; a shorter file is "Unexpected end-of-file"
// (153). record is only changed on success.
IoOutcome ReadCaseFile(const std::string& path, std::size_t size,
                       std::vector<std::uint8_t>& record);

// The record as the whole content of the file at path, created or replaced (a symbolic link
// is followed and its target replaced). Written to a temporary file beside it, synced, then
// renamed over it; on any failure the temporary file is removed and the old file stays.
IoOutcome WriteCaseFile(const std::string& path, const std::vector<std::uint8_t>& record);

// Empty when the typed name can name a case file in the data directory, otherwise the refusal
// for the message line.
std::string CaseNameProblem(std::string_view name);
// The name with ".<extension>" added when it has none ("case." becomes "case.MIX").
std::string WithExtension(std::string_view name, std::string_view extension);

// Shows the outcome: the error table's text on row 24 (or the refusal), the cause on the
// message line, a key waited for; IoFailed follows the outcome.
void ReportOutcome(FormsState& forms, const IoOutcome& outcome);

// The L)oad command up to the values: the file list over "*.<extension>", then one record of
// size bytes. True when record holds the case; CaseFileName and CaseFilePath then name the
// file. False when nothing was picked or the read failed (reported): nothing has changed.
bool LoadCaseRecord(FormsState& forms, std::string_view extension, std::size_t size,
                    std::vector<std::uint8_t>& record);

// The S)ave command: asks for the file name (the last case file's name offered), refuses a
// name that is not one, confirms the replacement of a file, writes the record. True when the
// case is saved; CaseFileName and CaseFilePath then name the file. Esc on the name cancels.
bool SaveCaseRecord(FormsState& forms, const CaseFileSetup& setup,
                    const std::vector<std::uint8_t>& record);

// A real as a case file holds it: exponent byte 0 is zero, whatever the other bytes are.
Real48 FileReal(Real48 stored);
