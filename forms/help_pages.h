#pragma once
// The help of the menus: a help page laid over the menu's page until a key, and a cycle of
// help pages that a key turns on until F10 or Escape.

#include <string_view>

struct FormsState;

// How a single help page is left.
enum class HelpEnd { AnyKey, Enter };

// The help page over the page below with no field in edit and the message on the message line,
// then keys until one ends it (any key, or Enter alone). The current page stays as it is.
void ShowHelpPage(FormsState& forms, int page, std::string_view message, HelpEnd end);

// The help pages first..last one after the other, from last back to first, each shown
// (laid over the page below or not) with the key string keys; a key turns the page, and F10 or
// Escape leaves.
void ShowHelpPages(FormsState& forms, int first, int last, bool overlay, std::string_view keys);
