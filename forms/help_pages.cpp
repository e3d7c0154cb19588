/*
 * Both functions draw through ShowPage and then wait in ReadKeyCode; the cycle also sets
 * CurrentPage for each page, so it stays at the page that was left.
 */
#include "forms/help_pages.h"

#include <cstdint>

#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/keys.h"
#include "forms/show_page.h"
#include "forms/utilities.h"

void ShowHelpPage(FormsState& forms, int page, std::string_view message, HelpEnd end) {
  ShowPage(forms, page, kScreenMode, true, 0, false, forms.ExitKeys, forms.ResultKey);
  ShowMessage(forms.Screen, message);
  char ch = 0;
  std::uint8_t ext = 0;
  do {
    ReadKeyCode(forms.Screen, ch, ext);
  } while (end == HelpEnd::Enter && ch != kEnter);
}

void ShowHelpPages(FormsState& forms, int first, int last, bool overlay, std::string_view keys) {
  // With first 3 and last 5 the pages run 3, 4, 5, 3; the loop has no end condition and stops only
  // at the return.
  for (int page = first;; page = page == last ? first : page + 1) {
    forms.CurrentPage = page;
    ShowPage(forms, page, kScreenMode, overlay, 0, false, keys, forms.ResultKey);
    char ch = 0;
    std::uint8_t ext = 0;
    ReadKeyCode(forms.Screen, ch, ext);
    if (KeyLeavesPage(ch, ext)) return;
  }
}
