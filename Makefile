# The two commands of the quick start, and the rest of the developer's targets.
#   make run    installs what is missing, builds, and starts vortane in this terminal
#   make test   installs what is missing, builds, and runs the whole test suite (a plain build
#               and a build with AddressSanitizer and UndefinedBehaviorSanitizer, then each
#               fuzz target for a bounded time)

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run run-gas deps build test test-plain test-e2e test-sanitize fuzz bench package install clean

deps:
	@sh tools/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/mixer/vortane

run-gas: build
	$(BUILD)/gasmixer/sparvane

test: test-plain test-sanitize fuzz

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Only the end-to-end tests: the programs in a real terminal (tmux), under several TERM and LANG.
test-e2e: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L e2e

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTESSALY_SANITIZE=ON -DTESSALY_LAUNCHER=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-suppressions.txt \
	  ctest --output-on-failure -j $(JOBS) -LE e2e

fuzz: deps
	sh tools/run-fuzzers.sh

# The benchmarks (docs/performance.md), one binary per design program, each ending with its
# summary of figures and ratios; BENCH_FLAGS go to both (--benchmark_repetitions=5, ...); the
# launcher's case windows where Qt is installed. Then the Python module's sweep against the same grid through the C++ interface.
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS) --target benchmarks
	build-bench/bench/benchmarks_vortane $(BENCH_FLAGS)
	build-bench/bench/benchmarks_sparvane $(BENCH_FLAGS)
	build-bench/bench/benchmarks_chart $(BENCH_FLAGS)
	if [ -x build-bench/bench/benchmarks_workbench ]; then build-bench/bench/benchmarks_workbench $(BENCH_FLAGS); fi
	cmake --build build-bench -j $(JOBS) --target tessaly_python tessaly_grid_timer
	/usr/bin/python3 python/bench_sweep.py build-bench .

# The Debian packages tessaly and tessaly-launcher (and their -dbgsym), built by debian/rules
# in obj-deb with the quick tests; dpkg-buildpackage writes them beside this folder, and they
# are moved with their .buildinfo and .changes into PACKAGE_DIR.
PACKAGE_DIR ?= $(BUILD)/packages
package: deps
	DEB_BUILD_OPTIONS="parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" dpkg-buildpackage -b -us -uc
	mkdir -p $(PACKAGE_DIR)
	changes=../tessaly_$$(dpkg-parsechangelog -S Version)_$$(dpkg-architecture -q DEB_HOST_ARCH).changes; \
	  for file in $$(sed -n '/^Files:/,/^[^ ]/s/^ .* \([^ ]*\)$$/\1/p' $$changes); do \
	    mv -f ../$$file $(PACKAGE_DIR)/; \
	  done; \
	  mv -f $$changes $(PACKAGE_DIR)/
	@ls -1 $(PACKAGE_DIR)/*.deb

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-bench build-fuzz obj-deb
