#pragma once
// What the gas mixer's menus share on the screen: the cleared screen a command starts on, and
// the help page laid over the menu's page with a line on the message line, any key back.

#include <string_view>

struct FormsState;

// White text on black, the screen cleared (no page on it any more), the cursor hidden.
void ClearMenuScreen(FormsState& forms);

// ExitKeys := Escape; the page laid over the screen without field values; the message; one
// key read (any key returns).
void ShowHelpPage(FormsState& forms, int page, std::string_view message);

// Row 24, below a page's text, for a result with no value: the note that names the input to
// check, in yellow on blue; announced, also a beep and the same text on the message line for
// 2.5 s. The note stays while the menu waits. An empty note gives row 24 its cells of the page
// again.
void ShowPageNote(FormsState& forms, int page, std::string_view note, bool announce = true);
