/*
 * Prepares the text screen for a menu command, lays help pages over it and keeps a one-row note
 * below a page. The functions share the console held in FormsState, and the note row can be
 * rebuilt from the library's stored page image.
 */
#include "gasmixer/menu_screen.h"

#include <cstdint>

#include "forms/console.h"
#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/help_pages.h"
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
  ShowHelpPage(forms, page, message, HelpEnd::AnyKey);
}

void ShowPageNote(FormsState& forms, int page, std::string_view note, bool announce) {
  constexpr int kNoteRow = 24;
  TextScreen& screen = forms.Screen;
  if (note.empty()) {
    if (!forms.Library.HasPage(page)) return;
    const ScreenImage& image = forms.Library.PageImages[page];
    for (int column = 1; column <= kScreenColumns; ++column) {
      // An image row takes 160 bytes, a character and an attribute per column: row 24, column 3
      // starts at 23 * 160 + 4 = 3684.
      int at = (kNoteRow - 1) * 160 + (column - 1) * 2;
      screen.At(kNoteRow, column) = Cell{image[at], image[at + 1]};
    }
    return;
  }
  // Kept so that later writes have the caller's colours again.
  std::uint8_t attr = screen.TextAttr;
  screen.TextColor(14);
  screen.TextBackground(1);
  screen.GotoXY(1, kNoteRow);
  screen.Write(note);
  screen.ClrEol();
  screen.TextAttr = attr;
  if (!announce) return;
  Beep(screen);
  ShowMessage(screen, note);
  screen.Delay(2500);
}
