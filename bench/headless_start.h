#pragma once
// The start-up inside the benchmark's process, headless: the program's state built, its
// start-up run on the two files and the main menu entered until it waits for the first key
// (page 1 is then on the screen). The program's own file supplies its state, start and menu.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"
#include "forms/fake_console.h"
#include "forms/run_time_error.h"

namespace bench {

template <typename ProgramState, typename Start, typename Menu>
void TimeHeadlessStartUp(benchmark::State& state, const Program& program, Start start, Menu menu) {
  auto startUp = [&](FakeConsole& console) {
    ProgramState programState(console);
    start(programState, program.SequenceFile, program.ScreenFile);
    try {
      menu(programState);
    } catch (const KeyScriptEnded&) {
    }
  };
  FakeConsole first;
  try {
    startUp(first);
  } catch (const RunTimeFailure& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  if (first.ScreenText().find(program.MenuText) == std::string::npos) {
    state.SkipWithError("page 1 was not on the screen");
    return;
  }
  for (auto _ : state) {
    FakeConsole console;
    startUp(console);
    benchmark::DoNotOptimize(console.Shown);
  }
}

}  // namespace bench
