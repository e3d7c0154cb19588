// The reference of the Python module's sweep benchmark (python/bench_sweep.py): the same grid
// through the C++ interface. Loads a case as tessaly.load does (FromRecord, then Recompute),
// then evaluates a grid of N speeds evenly from FROM to TO with EvaluateGrid, REPEATS times,
// and prints the seconds of each evaluation, one per line.
//   tessaly_grid_timer CASE.MIX FROM TO N REPEATS THREADS

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "design/mixer_design.h"
#include "explore/grid.h"

int main(int argc, char** argv) {
  if (argc != 7) {
    std::cerr << "usage: tessaly_grid_timer CASE.MIX FROM TO N REPEATS THREADS\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> record{std::istreambuf_iterator<char>(in), {}};
  std::string refusal;
  MixerDesign design = MixerDesign::FromRecord(record, refusal);
  if (!refusal.empty()) {
    std::cerr << "tessaly_grid_timer: " << argv[1] << ": " << refusal << '\n';
    return 1;
  }
  design.Recompute();
  const std::vector<GridAxis> axes = {AxisFromRange(
      "speed", std::strtold(argv[2], nullptr), std::strtold(argv[3], nullptr), std::atoi(argv[4]))};
  const int repeats = std::atoi(argv[5]);
  const int threads = std::atoi(argv[6]);
  std::size_t cells = 0;
  for (int r = 0; r < repeats; ++r) {
    const auto start = std::chrono::steady_clock::now();
    {
      const Grid grid = EvaluateGrid(design, axes, threads);
      cells += grid.Cells.size();
    }  // freed, as the sweep from Python frees it
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << took.count() << '\n';
  }
  return cells > 0 ? 0 : 1;
}
