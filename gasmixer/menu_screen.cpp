#include "gasmixer/menu_screen.h"

#include <cstdint>

#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/show_page.h"
#include "forms/utilities.h"

void ClearMenuScreen(FormsState& forms) {
  TextScreen& screen = forms.Screen;
  screen.TextColor(15);
  screen.TextBackground(0);
  screen.ClrScr();
  forms.CachedPage = 0;
  HideCursor(screen);
}

void ShowHelpPage(FormsState& forms, int page, std::string_view message) {
  forms.ExitKeys = "\x1b";
  ShowPage(forms, page, kScreenMode, true, 0, false, forms.ExitKeys, forms.ResultKey);
  ShowMessage(forms.Screen, message);
  char ch = 0;
  std::uint8_t ext = 0;
  ReadKeyCode(forms.Screen, ch, ext);
}
