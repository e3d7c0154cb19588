#pragma once
// The working values of the forms framework: the screen, the screen library, the page being
// worked on with its two page records, the edit state, the data directory and the printer.
// One instance per program, owned by main() inside the program's state and passed down.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/page_records.h"
#include "forms/screen.h"
#include "forms/screen_library.h"

// How a printed page leaves the program: the bytes of the page and the data directory in,
// where they went (or why not) out.
struct PrintOutcome {
  bool Ok = false;
  std::string Where;  // "the print spooler (lp)", a file name, or the reason of a failure
};
using PrintSpooler =
    std::function<PrintOutcome(const std::string& bytes, const std::string& dataDirectory)>;
PrintOutcome SendToPrinter(const std::string& bytes, const std::string& dataDirectory);

// The screen library and the two page records are the PageRecords part.
struct FormsState : PageRecords {
  FormsState(Console& console, int recordSize) : PageRecords(recordSize), Screen(console) {}

  TextScreen Screen;

  int CachedPage = 0;               // page whose image and table are on the screen; 0 none
  FieldTable CurrentFieldTable{};   // the table of CachedPage
  FieldSequence CurrentSequence{};  // the edit order of CurrentPage
  int CurrentPage = 0;
  int CurrentStep = 0;
  int StepCount = 0;  // last byte of the sequence (the gas program's pages)
  bool OverlayFlag = false;
  bool DrawValuesFlag = false;
  std::string ExitKeys = "\x1b";  // characters that abandon an edit: Escape
  std::uint8_t ResultKey = 32;    // how the last edit ended

  std::string DataDirectory;  // where case files are looked for; ends with '/' once used
  std::string CaseFileName;   // picked by the last load
  std::string CaseFilePath;   // DataDirectory + CaseFileName
  bool IoFailed = false;
  std::string PrintFileName;  // output mode 2
  PrintSpooler Printer = SendToPrinter;
};

// The step k field of CurrentSequence (k = 1..127), 0 outside.
int SequenceField(const FormsState& forms, int step);
// LoadFieldSequence: the sequence of CurrentPage into CurrentSequence.
void LoadFieldSequence(FormsState& forms);
