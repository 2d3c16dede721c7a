# Set-up, build, run and test on Debian 12, 13 and testing: `make run` and `make test` do everything, as root on a fresh machine.
BUILD      ?= build
CMAKE_ARGS ?=
# What building and running need, and the test bench's tools, are listed in tools/deps.sh, named for the release.
# `make build` and `make run` need no test tools and build no tests in a new tree; every target of the test
# bench turns both on for itself and for what it builds on (`make build TESTING=ON` builds the tests too).
# A tree keeps what it was configured with (tests, benchmarks) until TESTING= or BENCH= says otherwise.
cached = $(shell sed -n 's/^$(1):BOOL=//p' $(BUILD)/CMakeCache.txt 2>/dev/null)
TESTING ?= $(or $(call cached,BUILD_TESTING),OFF)
test bench memcheck monkey test-asan: TESTING = ON
# The benchmarks are built for `make bench`, and kept in a tree that has them.
BENCH ?= $(or $(call cached,TAVIRON_BENCH),OFF)
bench: BENCH = ON
PKG_BUILD      ?= build-pkg
MEMCHECK_BUILD ?= build-memcheck

.PHONY: deps configure build run test bench clean hooks

deps:
	@sh tools/deps.sh $(if $(filter ON,$(TESTING)),test,run)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$(TESTING) -DTAVIRON_BENCH=$(BENCH) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j2

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "There is no display to show the program on: neither DISPLAY nor WAYLAND_DISPLAY is set."; exit 1; fi
	./$(BUILD)/taviron

# The suite runs as many tests at a time as there are cores; the tests that share something (the screen reader,
# a Wine prefix, Xorg's console) hold a RESOURCE_LOCK and wait for each other (docs/testing.md). The Windows
# program's tests run one at a time, in their order (docs/testing.md says why).
# TESTS=REGEX runs only the tests whose names match (ctest -R), e.g. `make test TESTS='startup|e2e_'`.
TEST_JOBS ?= $(shell nproc)
TESTS     ?=
test: build
	ctest --test-dir $(BUILD) --output-on-failure --timeout 300 -j $(TEST_JOBS) $(if $(TESTS),-R '$(TESTS)')

bench: build
	bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)

# Opt-in: a git pre-commit hook that lays out the staged C and C++ files with clang-format-22 (tools/hooks).
hooks:
	@hooks=$$(git rev-parse --git-path hooks) && mkdir -p "$$hooks" && \
	  if [ -e "$$hooks/pre-commit" ] && ! grep -q "make hooks. installs it" "$$hooks/pre-commit"; then \
	    echo "$$hooks/pre-commit is another hook; not replaced"; exit 1; fi && \
	  cp tools/hooks/pre-commit "$$hooks/pre-commit" && echo "Installed $$hooks/pre-commit (clang-format-22 on the staged C and C++ files)."

.PHONY: package test-package package-in-chroot test-build-depends test-reproducible memcheck test-release

# `make test` (or MAKE_ARGS) on another Debian release, in a clean chroot made with debootstrap: RELEASE=trixie,
# testing, bookworm, ... (tools/test-release.sh says more).
RELEASE   ?= trixie
MAKE_ARGS ?= test
test-release:
	tools/test-release.sh $(RELEASE) $(MAKE_ARGS)

# The Debian source and binary packages (debian/, dpkg-buildpackage) in $(PKG_BUILD), from build-essential and
# the Build-Depends alone (tools/deps.sh package installs them).
package:
	@sh tools/deps.sh package
	packaging/build-deb.sh $(PKG_BUILD)

# On each of PACKAGE_RELEASES, in a clean chroot with build-essential only: the package built from its
# Build-Depends, lintian, install, upgrade from the earlier CPack package (built here from PREVIOUS_COMMIT) and
# purge, then autopkgtest against the installed package.
PACKAGE_RELEASES ?= bookworm trixie
PREVIOUS_COMMIT  ?= 48abcdd
test-package:
	packaging/previous-deb.sh $(PREVIOUS_COMMIT) $(PKG_BUILD)/previous
	for release in $(PACKAGE_RELEASES); do \
	  SOURCE_DATE_EPOCH=$$(git log -1 --format=%ct) BASE=build-essential CARRY="$$(ls $(PKG_BUILD)/previous/taviron_*.deb)" \
	    tools/test-release.sh $$release package-in-chroot || exit 1; \
	done
package-in-chroot: package
	packaging/test-package.sh $(PKG_BUILD) $$(ls /carry/taviron_*.deb)
# In such a chroot: each Build-Depends is needed (BASE=build-essential tools/test-release.sh RELEASE test-build-depends).
test-build-depends:
	packaging/test-build-depends.sh

# The same commit packaged twice, in other folders, at other times, with another umask, locale, time zone and
# number of jobs: the .deb files must be byte for byte the same.
REPRO_BUILD ?= build-repro
test-reproducible:
	@sh tools/deps.sh package
	packaging/test-reproducible.sh $(REPRO_BUILD)

# A whole scripted run of the program's windows under valgrind; optimised, with line numbers for the report.
memcheck: deps
	cmake -S . -B $(MEMCHECK_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(MEMCHECK_BUILD) -j2 --target scripted_run
	tests/valgrind/memcheck.sh $(MEMCHECK_BUILD)/tests/valgrind/scripted_run

.PHONY: monkey test-asan

ASAN_BUILD     ?= build-asan
MONKEY_EVENTS  ?= 50000
MONKEY_STREAMS ?= 5
# Any finding fails its test; leaks count too, but for those of the outside libraries in lsan.supp.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

# Long random streams on fresh seeds; a failure prints the seed and the event to replay it with.
monkey: build
	@for i in $$(seq $(MONKEY_STREAMS)); do \
	  seed=$$(od -An -N4 -tu4 /dev/urandom | tr -d ' '); \
	  echo "monkey: stream $$i of $(MONKEY_STREAMS), seed $$seed"; \
	  bash tests/behaviour/monkey.sh $$seed $$(( $(MONKEY_EVENTS) / $(MONKEY_STREAMS) )) $(BUILD)/tests/behaviour/behaviour_tests --gtest_filter=MonkeyTest.* || exit 1; \
	done

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer; test discovery runs the binaries too.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIRON_SANITIZE=ON $(CMAKE_ARGS)
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j2
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure --timeout 600 --label-exclude style -j $(TEST_JOBS)

.PHONY: windows test-windows test-windows-repro

# The Windows program, cross-built with MinGW-w64 into $(WINDOWS_BUILD): taviron.exe (static, stripped), the
# zip to hand out, and the tests, which `make test-windows` runs under Wine (one prefix and wineserver for all).
WINDOWS_BUILD ?= build-windows
windows:
	@sh tools/deps.sh windows
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DBUILD_TESTING=ON $(CMAKE_ARGS)
	cmake --build $(WINDOWS_BUILD) -j2

test-windows: windows
	@command -v wine >/dev/null || { echo "This release has no Wine: the Windows program is built, but its tests cannot run here."; exit 1; }
	status=0; ctest --test-dir $(WINDOWS_BUILD) --output-on-failure --timeout 300 || status=$$?; \
	  tools/wine-run --home $(WINDOWS_BUILD)/wine --stop; exit $$status

# The last commit's .exe, zip and installer built twice, in other folders, times, umask, locale and zone: the
# same bytes or a failure (tools/repro-windows.sh).
test-windows-repro:
	@sh tools/deps.sh windows
	tools/repro-windows.sh
