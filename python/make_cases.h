#pragma once
// What the two halves of tessaly_test_cases share (make_cases.cpp): a program's main menu run
// headless on a key script in the folder the cases are saved in. The two programs' main menus
// are declared by headers that cannot meet in one file, hence a file for each.

#include <iostream>
#include <string>

#include "forms/fake_console.h"

bool SaveMixerCases(const std::string& dir);
bool SaveGasCases(const std::string& dir);

template <typename State, typename Menu>
inline bool RunKeys(State& state, FakeConsole& console, const std::string& dir, const char* keys,
                    Menu menu) {
  state.Forms.DataDirectory = dir + "/";
  console.Type(keys);
  try {
    menu();
  } catch (const KeyScriptEnded&) {
    std::cerr << "tessaly_test_cases: the keys ran out:\n" << console.ScreenText() << '\n';
    return false;
  }
  return true;
}
