/*
 * Supplies what the design benchmarks build on: the example plate, the vessel calculation, the
 * Power reference and the registration of the evaluation and identity runs. SetExamplePlate comes
 * before DesignVessel, which reads the stress, pressure and head type stored by it. The summary in
 * bench_main.cpp looks up the names and counters set here, so both sides must change together.
 */
#include "bench/design_support.h"

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "numcore/power.h"
#include "vessel/head_geometry.h"
#include "vessel/thickness.h"
#include "vessel/vessel_data.h"

namespace {

constexpr char kEllipticalHeads = '3';

// The reference of the design benchmarks: one evaluation of Power.
void PowerEvaluation(benchmark::State& state) {
  Real x = 1.2345L;
  Real y = 0.6789L;
  for (auto _ : state) {
    // Makes the compiler treat the operands as possibly changed, so that Power is neither folded
    // to a constant nor moved out of the loop.
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
    Real p = Power(x, y);
    benchmark::DoNotOptimize(p);
  }
}

}  // namespace

namespace bench {

void SetExamplePlate(VesselData& vessel, Real designPressure) {
  vessel.AllowableStress = 17500.0;
  vessel.JointEfficiency = 0.85;
  vessel.CorrosionAllowance = 0.125;
  vessel.DesignPressure = designPressure;
  vessel.PlateDensity = 0.283;
  vessel.HeadTypeCode = kEllipticalHeads;
}

Real DesignVessel(VesselData& vessel, Real totalVolume, Real ratio) {
  SizeVessel(vessel, totalVolume, ratio, vessel.HeadTypeCode);
  ComputeShellGeometry(vessel);
  const Real S = vessel.AllowableStress, E = vessel.JointEfficiency;
  const Real CA = vessel.CorrosionAllowance, P = vessel.DesignPressure;
  // The thickness is not returned; without this the compiler could drop the call from the timed
  // work.
  benchmark::DoNotOptimize(ShellThickness(vessel, S, E, CA, P));
  return VesselWeight(vessel, S, E, CA, P);
}

void RegisterPowerReference() {
  benchmark::RegisterBenchmark("Reference/Power", PowerEvaluation)->UseRealTime();
}

void RegisterDesignInterface(const Program& program, void (*evaluations)(benchmark::State&),
                             IdentityCount (*identity)(benchmark::State&)) {
  benchmark::RegisterBenchmark(NameOf("Evaluations", program).c_str(), evaluations)->UseRealTime();
  benchmark::RegisterBenchmark(
      NameOf("Identity", program).c_str(),
      [identity](benchmark::State& state) {
        IdentityCount count;
        for (auto _ : state) count = identity(state);
        state.counters[kDesignsCompared] = static_cast<double>(count.Compared);
        state.counters[kDesignsIdentical] = static_cast<double>(count.Identical);
        // When identity gives up early with an error of its own and returns zero counts, they are
        // equal and its message stands.
        if (count.Identical != count.Compared)
          state.SkipWithError("a design differs from the menus' pages");
      })
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kSecond);
}

}  // namespace bench
