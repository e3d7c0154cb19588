// A screen file and an input-sequence file of any content: every page is shown, in full and
// laid over, each of its steps edited with keys from the same input, and printed.
//
// Input: byte 0 the number of keys k, then k key codes, then the screen file; the sequence
// file is the first 512 bytes of the screen file's part.

#include <cstddef>
#include <cstdint>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/show_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::size_t keys = data[0];
  if (1 + keys > size) return 0;
  const std::uint8_t* pic = data + 1 + keys;
  std::size_t picSize = size - 1 - keys;
  constexpr int kPages = 4;
  FakeConsole console;
  FormsState forms(console, 345);
  forms.Printer = [](const std::string&, const std::string&) { return PrintOutcome{true, ""}; };
  LoadScreenBytes(forms.Library, pic, picSize, kPages);
  LoadSequenceBytes(forms.Library, pic, picSize < 512 ? picSize : 512);
  for (std::size_t i = 0; i < keys; ++i) console.Keys.push_back(data[1 + i]);
  try {
    for (int page = 1; page <= kPages; ++page) {
      forms.CurrentPage = page;
      LoadFieldSequence(forms);
      std::uint8_t key = 0;
      ShowPage(forms, page, kScreenMode, page % 2 == 0, 0, true, forms.ExitKeys, key);
      for (int step = 1; step <= forms.StepCount && step < 127; ++step)
        ShowPage(forms, page, kScreenMode, false, SequenceField(forms, step), false, forms.ExitKeys,
                 key);
      ShowPage(forms, page, kPrinterMode, false, 0, false, "", key);
    }
  } catch (const KeyScriptEnded&) {
  }
  return 0;
}
