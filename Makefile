# SPDX-License-Identifier: MIT
# make run   - install what is missing to build and run, build the program, start Velkora
# make test  - install what testing needs as well, check the formatting, build everything with
#              warnings as errors, the whole suite headless
# make lint  - the formatting check alone: every C++ file as clang-format-14 writes it
# make package - the Debian package, build/velkora_<version>_amd64.deb, checked by lintian
# make bench - benchmarks in a Release build
# make soak  - a long run of the random-event exerciser, in the normal and the sanitizer build,
#              and a 30-minute outside run under Xvfb and openbox
# make mutants - small deliberate faults, one at a time in a scratch copy: all must be caught
# make memcheck - a scripted session under valgrind
# make orca  - the screen reader Orca listening while the keyboard alone plays a game
# Each configuration is a preset of CMakePresets.json (cmake --list-presets); BUILD=dir moves it.

# The Debian packages Velkora needs to build and run.
PACKAGES := cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libfreetype-dev \
            lilypond-fonts fonts-dejavu-core fonts-liberation2 qt6-l10n-tools qt6-translations-l10n \
            libqt6sql6-sqlite lld
# What testing, measuring and packaging need besides.
TEST_PACKAGES := libbenchmark-dev xvfb xauth x11-utils xdotool valgrind python3 \
                 libxcb-damage0-dev libxcb-xtest0-dev \
                 desktop-file-utils appstream help2man dpkg-dev file lintian clang-format-14 \
                 openbox python3-xlib orca at-spi2-core dbus-x11 python3-pyatspi

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_BENCH ?= build-bench
# The bench's own Xvfb, and the soak's for its outside run.
BENCH_DISPLAY ?= :45
SOAK_DISPLAY ?= :46
# The Orca test's.
ORCA_DISPLAY ?= :47
BUILD_MEMCHECK ?= build-memcheck
JOBS       ?= $(shell nproc)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps test-deps build program run test lint package asan exerciser-asan bench soak memcheck mutants orca clean

all: build

# $(call install-missing,packages): apt-get install those not installed yet.
define install-missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

test-deps: deps
	$(call install-missing,$(TEST_PACKAGES))

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . --preset debug -B $(BUILD)

# The program alone.
program: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target velkora

# Everything: tests, icons, man page, warnings as errors. Configured again so that tools installed
# since are found.
build: test-deps $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DVELKORA_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: program
	./$(BUILD)/velkora

# The .deb in $(BUILD), then lintian on it: errors fail, warnings are shown.
package: build
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error --tag-display-limit 0 $(BUILD)/velkora_*_amd64.deb

# Events per seed of the exerciser: a few thousand in make test, a million in all (in each
# build) for make soak. Leak detection is on; tests/lsan.supp names what it may not blame on us.
TEST_EVENTS ?= 1500
SOAK_EVENTS ?= 1000000
SOAK_SEEDS  ?= $(JOBS)
# The outside run beside them: Velkora under Xvfb and openbox, driven through XTEST for this
# many minutes; its second half must add less than a megabyte of resident memory.
SOAK_OUTSIDE_MINUTES ?= 30
# Debian's own interpreter, which has python3-xlib.
PYTHON3 ?= /usr/bin/python3
SANITIZER_ENV := QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
                 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Every C++ file of the tree (tracked or new, the build trees left out) must be as clang-format-14
# with the repository's .clang-format writes it.
FORMAT_SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp' 2>/dev/null || \
                   find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
lint: test-deps
	@clang-format-14 --dry-run --Werror $(FORMAT_SOURCES) && echo "clang-format: $(words $(FORMAT_SOURCES)) files as they should be"

# The formatting, the whole suite (the exerciser with it) in the normal build, then the exerciser
# again in the sanitizer build.
test: lint build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory exerciser-asan

# The random-event exerciser alone, in the AddressSanitizer and UndefinedBehaviorSanitizer build.
exerciser-asan: test-deps
	cmake -S . --preset sanitizer -B $(BUILD_ASAN)
	cmake --build $(BUILD_ASAN) -j $(JOBS) --target tst_exerciser
	cd $(BUILD_ASAN) && $(SANITIZER_ENV) VELKORA_EXERCISER_EVENTS=$(TEST_EVENTS) \
	  ctest -L exerciser --output-on-failure -j $(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: test-deps
	cmake -S . --preset sanitizer -B $(BUILD_ASAN)
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Figures in a Release build: answer latency, scoring, the Stats window, memory, the
# exerciser's handler times, start-up. The test tree is built too: the exerciser comes with it.
bench: test-deps
	cmake -S . --preset bench -B $(BUILD_BENCH)
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	for seed in 1 2; do \
	  QT_QPA_PLATFORM=offscreen ./$(BUILD_BENCH)/bench/velkora_handlertimes --seed $$seed --events 2000 || exit 1; \
	done
	python3 bench/run.py --build $(BUILD_BENCH) --display $(BENCH_DISPLAY) --readme README.md

# A million exerciser events in the normal build and a million under the sanitizers, each split
# over SOAK_SEEDS seeds run side by side, with the outside run beside them; then the memcheck
# session.
soak: build
	cmake -S . --preset sanitizer -B $(BUILD_ASAN)
	cmake --build $(BUILD_ASAN) -j $(JOBS) --target tst_exerciser
	mkdir -p $(BUILD)/soak
	$(PYTHON3) bench/outsidemonkey.py --binary $(BUILD)/velkora --display $(SOAK_DISPLAY) \
	  --minutes $(SOAK_OUTSIDE_MINUTES) --log $(BUILD)/soak/outside.tsv --max-growth-mb 1 \
	  > $(BUILD)/soak/outside.log 2>&1 & outside=$$!; \
	bench/soak.sh $(BUILD)/tests/exerciser/tst_exerciser $(SOAK_EVENTS) $(SOAK_SEEDS) && \
	  $(SANITIZER_ENV) bench/soak.sh $(BUILD_ASAN)/tests/exerciser/tst_exerciser $(SOAK_EVENTS) $(SOAK_SEEDS); \
	inside=$$?; wait $$outside; beside=$$?; grep -v '^Openbox-Message' $(BUILD)/soak/outside.log; \
	[ $$inside -eq 0 ] && [ $$beside -eq 0 ]
	$(MAKE) --no-print-directory memcheck

# Each of the faults in tests/mutants.py, one at a time, in a scratch copy of the tree under
# /tmp: built incrementally, then the tests and the exerciser must notice it. Takes a while.
mutants: build
	python3 tests/mutants.py --jobs $(JOBS)

# A scripted session under valgrind memcheck.
memcheck: test-deps
	cmake -S . --preset memcheck -B $(BUILD_MEMCHECK)
	cmake --build $(BUILD_MEMCHECK) -j $(JOBS) --target velkora_memory
	bench/memcheck.sh $(BUILD_MEMCHECK)/bench/velkora_memory

# Orca, with a settings folder, a session bus and a home of its own, on an Xvfb of its own with
# openbox, while tests/accessibility/orca_game.py plays with the keyboard and checks what Orca
# says. Not in make test: it plays two 30-second games and takes about two minutes. Orca's
# debug log is kept in $(BUILD)/orca.
orca: test-deps program
	rm -rf $(BUILD)/orca
	tests/accessibility/orca_game.sh --xvfb $(ORCA_DISPLAY) $(BUILD)/velkora $(BUILD)/orca

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_BENCH) $(BUILD_MEMCHECK)
