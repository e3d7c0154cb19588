#pragma once
// What the design benchmarks of both programs share: the vessel of the worked examples, sized,
// with its thickness and weight, as the vessel menu computes them.

#include <benchmark/benchmark.h>

#include <string>

#include "numcore/real48.h"

struct VesselData;

namespace bench {

// The plate of the vessel worked example (S 17500 psi, E 0.85, CA 0.125 in, 0.283 lb/in3) with
// 2:1 elliptical heads, at the design pressure given (psi).
void SetExamplePlate(VesselData& vessel, Real designPressure);

// Times complete designs: design() runs one from the fixed inputs and returns its results.
// outcome says what the design came out as, empty when it is not a complete design (the
// benchmark then fails instead).
template <typename Design>
void TimeDesigns(benchmark::State& state, const std::string& outcome, Design design) {
  if (outcome.empty()) {
    state.SkipWithError("the example has no complete design");
    return;
  }
  for (auto _ : state) {
    auto results = design();
    benchmark::DoNotOptimize(results);
    benchmark::ClobberMemory();
  }
  state.SetLabel(outcome);
  state.SetItemsProcessed(state.iterations());
}

// Times a design interface's evaluations: the speed stepped by 0.5 rpm from low to high and
// round again, set as "ImpellerSpeed" and recomputed with no trace, as R)pm does; result()
// reads what an evaluation gives.
template <typename Design, typename Result>
void TimeSpeedEvaluations(benchmark::State& state, Design& design, Real low, Real high,
                          Result result) {
  Real speed = low;
  for (auto _ : state) {
    speed = speed >= high ? low : speed + 0.5;
    design.Set("ImpellerSpeed", speed);
    design.Recompute();
    benchmark::DoNotOptimize(result());
  }
  state.SetItemsProcessed(state.iterations());
}

// The benchmarks of a design interface (bench_main.cpp's summary reads them): the evaluation
// rate Evaluations/<program> and the identity check Identity/<program>, run once. identity()
// compares random cases with the menus and returns how many it compared and how many were
// identical; a difference fails the benchmark.
struct IdentityCount {
  long Compared = 0;
  long Identical = 0;
};
struct Program;
void RegisterDesignInterface(const Program& program, void (*evaluations)(benchmark::State&),
                             IdentityCount (*identity)(benchmark::State&));

// Sizing for totalVolume gal at H/D = ratio, the shell geometry, thicknesses and the weight
// (returned, lb), as the vessel menu computes its page.
Real DesignVessel(VesselData& vessel, Real totalVolume, Real ratio);

}  // namespace bench
