#pragma once
// The character keys the dialogues answer to, as ReadKey gives them and as the ResultKey of an
// edit holds them. The keys without a character are the scan codes of console.h.

#include <string_view>

constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr char kCtrlB = 2;                          // back one step of a sequence of fields
constexpr std::string_view kStepBackKeys = "\x02";  // an edit's key string with Ctrl+B alone
