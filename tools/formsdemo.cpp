// formsdemo: the forms framework in a real terminal. A library of two pages is compiled in the
// program from the page sources below: a form with one field of every kind and an overlay help
// page. E edits the fields in the page's edit order, H lays the help over the form, P prints
// the page, Q ends.

#include <string>
#include <vector>

#include "forms/curses_console.h"
#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/run_time_error.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "tools/page_source.h"

namespace {

// PutPage stores the compiled pages under these two numbers, and ShowPage is asked for them by the
// same constants. The "page" lines of the two sources state the same numbers but do not decide
// where a page goes.
constexpr int kFormPage = 1;
constexpr int kHelpPage = 2;
// One size serves twice: as the limit CompilePageSource checks the field values against, and as
// the size FormsState is made with. Both must stay the same, so that a form which compiles also
// fits the record it is edited in.
constexpr int kRecordSize = 64;

// Field numbers of the form.
constexpr int kRealField = 1;     // width 8, 2 decimals
constexpr int kIntegerField = 2;  // width 6
constexpr int kBooleanField = 3;  // width 5
constexpr int kTextField = 4;     // string[20]
constexpr int kLetterField = 5;   // one character

// Blank lines of the image are rows of the page: the six under the frame put the command line on
// row 24, the last one a page has. The fields list follows the '#' runs from top to bottom, and
// its numbers must match the field constants above.
constexpr const char* kFormSource = R"(page 1
title Forms demonstration
overlay no
attr 1F
input 70
result 1E
image
╔══════════════════════════════════════════════════════════════════════════════╗
║          Forms demonstration: the page display and the field editor          ║
╠══════════════════════════════════════════════════════════════════════════════╣
║                                                                              ║
║   Real value (width 8, 2 decimals) ..... #####.##      try 1234567  or 7.    ║
║   Integer (width 6) .................... ######        try 40000    or 1+2   ║
║   Boolean (width 5) .................... #####         try true     or TRUE  ║
║   Text (up to 20 characters) ........... ####################                ║
║   One character ........................ #             try ab                ║
║                                                                              ║
╟──────────────────────────────────────────────────────────────────────────────╢
║   While a field is edited:                                                   ║
║     Enter or Down   the next field        Up or Ctrl+B   the field before    ║
║     Backspace       takes the last character back                            ║
║     F10 or Esc      ends the edit (Esc leaves the field as it was)           ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝






  E)dit the fields     H)elp     P)rint the page     Q)uit
end
fields
  1 real input
  2 integer input
  3 boolean input
  4 string input
  5 char input
end
steps 1 2 3 4 5
)";

// Each '~' compiles to a transparent cell, because the page is an overlay; so do the cells right
// of the box and the rows below it, which the source leaves out.
constexpr const char* kHelpSource = R"(page 2
title Help
overlay yes
attr 70
input 70
result 70
image


~~~~~~┌──────────────────────────────────────────────────────────────────┐
~~~~~~│                                                                  │
~~~~~~│  HELP                                                            │
~~~~~~│                                                                  │
~~~~~~│  The page below is one page of a screen library: a fixed image   │
~~~~~~│  and a table of typed fields placed on it. E edits the fields    │
~~~~~~│  one by one in the page's edit order.                            │
~~~~~~│                                                                  │
~~~~~~│  Input grows from the right end of a field, like a calculator.   │
~~~~~~│  A real field puts its decimal point in by itself when its       │
~~~~~~│  integer digits are used up. A text that is not a number is      │
~~~~~~│  reported on row 22 and the field waits for a new try.           │
~~~~~~│  An integer keeps its low 16 bits: 40000 is stored as -25536.    │
~~~~~~│  A boolean is true only when typed as true in lower case.        │
~~~~~~│                                                                  │
~~~~~~│  P prints the page with its values; Q ends the demonstration.    │
~~~~~~│                                                                  │
~~~~~~│  Press any key to go back.                                       │
~~~~~~└──────────────────────────────────────────────────────────────────┘
end
fields
end
)";

ScreenLibrary DemoLibrary() {
  ScreenLibrary library = BlankLibrary(2);
  std::vector<std::string> errors;
  PageSource form = CompilePageSource(kFormSource, "form", kRecordSize, errors);
  PageSource help = CompilePageSource(kHelpSource, "help", kRecordSize, errors);
  // Both pages are compiled before the test, since they add to one list; the message quotes the
  // first fault found. Stopping here keeps a half-built page out of the library.
  if (!errors.empty()) RunTimeError("the demonstration pages do not compile: " + errors.front());
  PutPage(library, kFormPage, form.Compiled);
  PutPage(library, kHelpPage, help.Compiled);
  return library;
}

void ShowForm(FormsState& forms) {
  // The call works on a local copy of the key, where EditForm hands over forms.ResultKey itself
  // and reads it back afterwards.
  std::uint8_t key = forms.ResultKey;
  ShowPage(forms, kFormPage, kScreenMode, false, 0, true, forms.ExitKeys, key);
}

// The fields one by one in the page's edit order, until F10 or Escape.
void EditForm(FormsState& forms) {
  // LoadFieldSequence gets no page number of its own, so the current page has to be set before it
  // is called.
  forms.CurrentPage = kFormPage;
  LoadFieldSequence(forms);
  ShowMessage(forms.Screen, "Enter/Down next field   Up/Ctrl+B field before   F10/Esc end");
  LineCursor(forms.Screen);
  int step = 1;
  for (;;) {
    forms.CurrentStep = step;
    // Steps count positions in the edit order, not fields; SequenceField turns the step into the
    // field number that ShowPage edits.
    ShowPage(forms, kFormPage, kScreenMode, false, SequenceField(forms, step), false,
             forms.ExitKeys, forms.ResultKey);
    std::uint8_t key = forms.ResultKey;
    if (key == ScanCode::F10 || key == 27) break;
    // Going back stops at the first step, while going on wraps round. With the form's five steps,
    // Up on step 1 stays there, and Enter on step 5 leads to step 1. Keys not named here count as
    // going on. 27 is Escape and 2 is Ctrl+B.
    if (key == ScanCode::Up || key == ScanCode::Left || key == 2) {
      if (step > 1) --step;
    } else {
      step = step < forms.StepCount ? step + 1 : 1;
    }
  }
  HideCursor(forms.Screen);
  ClearMessageLine(forms.Screen);
}

void ShowHelp(FormsState& forms) {
  std::uint8_t key = 0;
  ShowPage(forms, kHelpPage, kScreenMode, true, 0, false, forms.ExitKeys, key);
  ShowMessage(forms.Screen, "Press any key");
  // A special key arrives as 0 followed by its scan code. Without the second read the scan code
  // would wait in the input and be taken as an answer to the command prompt.
  if (forms.Screen.ReadKey() == 0) forms.Screen.ReadKey();  // the scan code of the key
  ClearMessageLine(forms.Screen);
  ShowForm(forms);  // the help page is cached: the form's image comes back whole
}

int RunDemo(Console& console) {
  FormsState forms(console, kRecordSize);
  forms.Library = DemoLibrary();
  DetectVideo(forms.Screen);
  forms.Screen.TextColor(15);
  forms.Screen.TextBackground(0);
  forms.Screen.ClrScr();

  // The starting values are written into the record before the first ShowForm, so that the form
  // appears with them. Each setter has to fit the kind its field has in kFormSource.
  PageValues values(forms, kFormPage, forms.ScreenDataRecord);
  values.SetReal(kRealField, 0.0L);
  values.SetInteger(kIntegerField, 0);
  values.SetBoolean(kBooleanField, false);
  values.SetString(kTextField, "demonstration");
  values.SetChar(kLetterField, 'A');

  HideCursor(forms.Screen);
  ShowForm(forms);
  for (;;) {
    char command = PromptKey(forms.Screen, "E)dit  H)elp  P)rint  Q)uit", "EHPQ");
    ClearMessageLine(forms.Screen);
    switch (command) {
      case 'E':
        EditForm(forms);
        break;
      case 'H':
        ShowHelp(forms);
        break;
      case 'P': {
        std::uint8_t key = 0;
        // Printing uses the same ShowPage call in printer mode, with field 0 as in ShowForm, so no
        // field is edited.
        ShowPage(forms, kFormPage, kPrinterMode, false, 0, false, forms.ExitKeys, key);
        ClearMessageLine(forms.Screen);
        break;
      }
      case 'Q':
        return 0;
    }
  }
}

}  // namespace

// RunDemo takes a Console and makes none, so the same code can run on another Console.
int main() { return RunInTerminal("formsdemo", RunDemo); }
