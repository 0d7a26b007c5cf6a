# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make run:  install what building and running need, build the program, open the window
# make test: install that and the test tools, build, run every test (plain, then sanitized with
#            the two fuzzers); it is test-plain, then test-sanitized
# make build: the plain build with its tests in build/, without running them
# make test-plain: that build and its tests
# make test-sanitized: clang's address and undefined-behaviour sanitizers in build-asan/, with the
#                      engine's and the text box's fuzzers, and every test there
# make program: the program alone, without its tests
# make bench: build and run the engine's benchmark
# make bench-window: the window's figures (the text box beside a line edit, F1, start-up, long
#                    texts) on a private X display; LUMIVAR_WINDOW_BENCH=long-texts (or box, f1,
#                    startup) runs one part of them
# make package: build the Debian package (dpkg-buildpackage, from a copy of the sources)
# make check-package: Debian's own checks of the package in new roots of this machine's Debian
#                     release (or SUITE=trixie, sid...): build with its tests, lintian, blhc,
#                     reprotest, piuparts, autopkgtest, an arm64 cross build (slow; needs root);
#                     PREVIOUS_DEB=old.deb adds an upgrade from that build

BUILD      ?= build
ASAN_BUILD ?= build-asan
PACKAGE_BUILD ?= build-package
JOBS       ?= $(shell nproc)
VERSION     = $(shell dpkg-parsechangelog --show-field Version)
CMAKE_GEN  := -G Ninja
WERROR     := -DLUMIVAR_WERROR=ON

.PHONY: all deps-run deps-test deps-deb deps-package program build run test test-plain test-sanitized bench \
        bench-window package check-package clean

all: build

deps-run:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test

deps-deb:
	@scripts/install-deps.sh deb

deps-package:
	@scripts/install-deps.sh package

# The program alone: its tests need the test tools.
program: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_GEN) $(WERROR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DLUMIVAR_BUILD_WINDOW=ON -DLUMIVAR_BUILD_TESTS=OFF -DLUMIVAR_BUILD_BENCHMARKS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target lumivar

# The benchmarks are built only by bench and bench-window, which switch them on in the same build
# directory; switched off here, the tests' build leaves them out again.
build: deps-test
	cmake -S . -B $(BUILD) $(CMAKE_GEN) $(WERROR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DLUMIVAR_BUILD_WINDOW=ON -DLUMIVAR_BUILD_TESTS=ON -DLUMIVAR_BUILD_BENCHMARKS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: program
	$(BUILD)/app/lumivar

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Clang with address and undefined-behaviour sanitizers; the same build carries both fuzzers.
test-sanitized: deps-test
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) $(WERROR) -DCMAKE_BUILD_TYPE=Debug \
	  -DLUMIVAR_SANITIZERS=address,undefined -DLUMIVAR_BUILD_FUZZER=ON \
	  -DLUMIVAR_BUILD_WINDOW=ON -DLUMIVAR_BUILD_TESTS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS="suppressions='$(CURDIR)/tests/sanitizers/lsan.supp':print_suppressions=0" \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test: test-plain test-sanitized

bench: deps-test
	cmake -S . -B $(BUILD) $(CMAKE_GEN) $(WERROR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVAR_BUILD_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS) --target engine_bench
	$(BUILD)/bench/engine_bench

bench-window: deps-test
	cmake -S . -B $(BUILD) $(CMAKE_GEN) $(WERROR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DLUMIVAR_BUILD_WINDOW=ON -DLUMIVAR_BUILD_TESTS=ON -DLUMIVAR_BUILD_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS) --target window_benchmarks
	tests/window/bench/bench_window.sh $(BUILD)

package: deps-deb
	packaging/build_deb.sh $(PACKAGE_BUILD)

check-package: deps-package
	packaging/check_package.sh $(PACKAGE_BUILD)/check $(SUITE)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(PACKAGE_BUILD)
