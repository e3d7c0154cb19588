"""The Python module's sweep benchmark of make bench: a sweep of 100,000 speeds of
examples/REACTOR.MIX from Python (tessaly.sweep) against the same grid through the C++
interface (EvaluateGrid, by tessaly_grid_timer), on all cores and on one. Prints the medians
and the ratio of Python to C++ (target: at most 1.5). Asserts nothing.
Usage: bench_sweep.py BUILD_DIR SOURCE_DIR [REPEATS]"""

import os
import statistics
import subprocess
import sys
import time

build, source = sys.argv[1], sys.argv[2]
repeats = int(sys.argv[3]) if len(sys.argv) > 3 else 5
sys.path.insert(0, os.path.join(build, "python"))
import numpy  # noqa: E402

import tessaly  # noqa: E402

CASE = os.path.join(source, "examples", "REACTOR.MIX")
POINTS, LOW, HIGH = 100_000, 30.0, 300.0


def cxx(threads):
    timer = os.path.join(build, "python", "tessaly_grid_timer")
    out = subprocess.run([timer, CASE, str(LOW), str(HIGH), str(POINTS), str(repeats),
                          str(threads)], capture_output=True, check=True, text=True).stdout
    return statistics.median(float(line) for line in out.split())


def python(threads, frame):
    if not frame:
        sys.modules["pandas"] = None  # the dict of numpy arrays
    else:
        sys.modules.pop("pandas", None)
    design = tessaly.load(CASE)
    speeds = numpy.linspace(LOW, HIGH, POINTS)
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        result = tessaly.sweep(design, speed=speeds, threads=threads)
        times.append(time.perf_counter() - start)
        assert len(result["AgitatorPower"]) == POINTS
    return statistics.median(times)


try:
    import pandas  # noqa: F401
    shapes = [("dict of numpy arrays", False), ("pandas DataFrame", True)]
except ImportError:
    shapes = [("dict of numpy arrays", False)]

print(f"tessaly.sweep of {POINTS:,} speeds ({LOW:g} to {HIGH:g} rpm) of {CASE},"
      f" median of {repeats}")
print("| threads | C++ EvaluateGrid | Python | returns | ratio | target |")
print("|---|---|---|---|---|---|")
for threads in (0, 1):
    reference = cxx(threads)
    for label, frame in shapes:
        took = python(threads, frame)
        ratio = took / reference
        print(f"| {'all cores' if threads == 0 else threads} | {reference:.3f} s | {took:.3f} s"
              f" | {label} | {ratio:.2f} | <= 1.5: {'met' if ratio <= 1.5 else 'missed'} |")
