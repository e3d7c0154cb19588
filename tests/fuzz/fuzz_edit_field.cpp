// The field editor on each field kind, with any widths and decimals, fed any keys.
//
// Input: byte 0 the kind (1-5 and others), byte 1 the width, byte 2 the decimals, byte 3 the
// column, then the key codes (0 followed by a byte is a key without a character).

#include <cstddef>
#include <cstdint>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/show_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  FakeConsole console;
  FormsState forms(console, 293);
  ScreenLibrary& library = forms.Library;
  library.PageCount = 1;
  library.PageImages.assign(2, ScreenImage{});
  library.PageFields.assign(2, FieldTable{});
  library.PageSequences.assign(2, FieldSequence{});
  FieldTable& table = library.PageFields[1];
  table.Fields[0] = FieldDescriptor{data[0], 0, 12, data[3], data[1], data[2]};
  table.Count = 1;
  for (std::size_t i = 4; i < size; ++i) console.Keys.push_back(data[i]);
  try {
    for (;;) {
      std::uint8_t key = 0;
      ShowPage(forms, 1, kScreenMode, false, 1, true, "\x1b\x02", key);
    }
  } catch (const KeyScriptEnded&) {
  }
  return 0;
}
