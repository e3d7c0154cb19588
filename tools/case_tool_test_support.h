#pragma once
// What the tests of casetool share: a scratch data directory for the case files a test makes,
// the tool run in the process with its output and messages kept, and a program's session on a
// headless console whose printed pages are kept by page number.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "tools/case_commands.h"

class CaseToolTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    directory = std::filesystem::temp_directory_path() /
                ("casetool_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  std::string PathOf(const std::string& name) const { return (directory / name).string(); }

  int Tool(const std::vector<std::string>& args) {
    std::ostringstream o, e;
    int status = RunCaseTool(args, o, e);
    out = o.str();
    err = e.str();
    return status;
  }

  // The program's data directory becomes the scratch directory and its printer keeps each
  // page it is given under the number of the page on the screen; then the main menu runs on
  // the keys (the program must end on them).
  template <typename State, typename Menu>
  std::map<int, std::string> RunSession(State& state, const std::string& keys, Menu mainMenu) {
    state.Forms.DataDirectory = directory.string() + "/";
    std::map<int, std::string> printed;
    state.Forms.Printer = [&](const std::string& bytes, const std::string&) {
      printed[state.Forms.CachedPage] = bytes;
      return PrintOutcome{true, "the test"};
    };
    console.Type(keys);
    try {
      mainMenu();
    } catch (const KeyScriptEnded&) {
      ADD_FAILURE() << "the keys ran out:\n" << console.ScreenText();
    }
    return printed;
  }

  FakeConsole console;
  std::filesystem::path directory;
  std::string out, err;  // of the last Tool run
};
