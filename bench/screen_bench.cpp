// The screen, headless, on the program's compiled library: one key press in a field edit of
// the vessel page until the screen buffer shows it, and a switch between the main menu and the
// vessel page. Reference: a copy of the 3,840 bytes of one page image.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <utility>

#include "bench/bench_support.h"
#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/keys.h"
#include "forms/show_page.h"

namespace {

constexpr int kMenuPage = 1;
constexpr int kVesselPage = 2;     // the vessel page both programs share
constexpr int kTitleField = 1;     // string, the case title
constexpr int kPressureField = 3;  // real, the design pressure

// Keys without end: each ReadKey is one iteration of the benchmark, so an iteration runs from
// the moment a key is handed to the editor until the editor asks for the next one, by which
// time the screen buffer has been shown with the key's effect. When the benchmark has run
// enough iterations every further key is Enter, which ends the edit.
class KeyStreamConsole : public FakeConsole {
 public:
  KeyStreamConsole(benchmark::State& state, std::string keys)
      : Iterations(state), Stream(std::move(keys)) {}

  int ReadKey() override {
    if (Stopped || !Iterations.KeepRunning()) {
      Stopped = true;
      return kEnter;
    }
    int key = static_cast<unsigned char>(Stream[Next]);
    Next = (Next + 1) % Stream.size();
    return key;
  }

  bool Stopped = false;

 private:
  benchmark::State& Iterations;
  std::string Stream;
  std::size_t Next = 0;
};

bool LoadOrSkip(benchmark::State& state, const bench::Program& program, ScreenLibrary& library) {
  std::string failure = bench::LoadProgramLibrary(program, library);
  if (!failure.empty()) state.SkipWithError(failure.c_str());
  return failure.empty();
}

// The vessel page drawn, then the field edited.
void EditOnVesselPage(FormsState& forms, int field) {
  forms.CurrentPage = kVesselPage;
  ShowPage(forms, kVesselPage, kScreenMode, false, field, true, "\x1b", forms.ResultKey);
}

// typed: keys that leave the field showing shown; stream: keys that come back to where they
// started (typing and rubbing out), so that the field never fills.
void KeyPress(benchmark::State& state, const bench::Program& program, int field, const char* typed,
              const char* shown, const char* stream) {
  ScreenLibrary library;
  if (!LoadOrSkip(state, program, library)) return;
  if (!FieldFits(library.PageFields[kVesselPage], field, program.RecordSize)) {
    state.SkipWithError("the vessel page has no such field");
    return;
  }

  // The screen shows what was typed: the figure is the time of a key that did something.
  FakeConsole check;
  FormsState checkForms(check, program.RecordSize);
  checkForms.Library = library;
  check.Type(typed);
  try {
    EditOnVesselPage(checkForms, field);
  } catch (const KeyScriptEnded&) {
  }
  const FieldDescriptor& d = library.PageFields[kVesselPage].Fields[field - 1];
  if (check.RowText(d.Row).find(shown) == std::string::npos) {
    state.SkipWithError("the typed keys are not on the screen");
    return;
  }

  KeyStreamConsole console(state, stream);
  FormsState forms(console, program.RecordSize);
  forms.Library = library;
  while (!console.Stopped) EditOnVesselPage(forms, field);
  state.SetLabel(std::to_string(console.Shows) + " screens shown");
}

void KeyPressRealField(benchmark::State& state, bench::Program program) {
  KeyPress(state, program, kPressureField, "12.5", "12.5", "12.5\b\b\b\b");
}

void KeyPressStringField(benchmark::State& state, bench::Program program) {
  KeyPress(state, program, kTitleField, "Tank T-1", "Tank T-1", "Tank\b\b\b\b");
}

// Two full pages shown one after the other, each brought to the console.
void PageSwitch(benchmark::State& state, bench::Program program) {
  FakeConsole console;
  FormsState forms(console, program.RecordSize);
  if (!LoadOrSkip(state, program, forms.Library)) return;
  int page = kMenuPage;
  for (auto _ : state) {
    page = page == kMenuPage ? kVesselPage : kMenuPage;
    forms.CurrentPage = page;
    ShowPage(forms, page, kScreenMode, false, 0, false, "", forms.ResultKey);
    forms.Screen.Flush();
  }
  benchmark::DoNotOptimize(console.Shown);
}

void CopyPageImage(benchmark::State& state, bench::Program program) {
  ScreenLibrary library;
  if (!LoadOrSkip(state, program, library)) return;
  const ScreenImage& from = library.PageImages[kMenuPage];
  ScreenImage to{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.data());
    std::memcpy(to.data(), from.data(), kImageBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

namespace bench {

void RegisterScreen(const Program& program) {
  benchmark::RegisterBenchmark("KeyPress/RealField", KeyPressRealField, program)->UseRealTime();
  benchmark::RegisterBenchmark("KeyPress/StringField", KeyPressStringField, program)->UseRealTime();
  benchmark::RegisterBenchmark(NameOf("PageSwitch", program).c_str(), PageSwitch, program)
      ->UseRealTime();
  benchmark::RegisterBenchmark("Reference/CopyPageImage", CopyPageImage, program)->UseRealTime();
}

}  // namespace bench
