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
