# spotdiff: two commands on a fresh Debian 12 machine.
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# `make test` holds the game's and the engine's own code to no warnings, under g++, under clang (the
# fuzz build) and under emscripten's clang (the browser build): WERROR is set for it (a build
# configured so keeps it, since the cache keeps the option). cmake/own_warnings.cmake says which.
WERROR ?=

# Debian packages the build, the tests and the game need.
PACKAGES = build-essential cmake pkg-config git \
           libgtest-dev libgmock-dev libbenchmark-dev \
           libstb-dev zlib1g-dev libvorbis-dev libsdl2-dev \
           fonts-quicksand xvfb xdotool imagemagick clang-format

.PHONY: setup build play test test-sanitized bench clean format format-check

.DEFAULT_GOAL := build
include web.mk
include fuzz.mk

# Installs the missing packages: as root with apt-get, with sudo when it is there, or says what to run.
setup:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  elif command -v sudo >/dev/null; then sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else echo "Please run as root: apt-get install $$missing"; exit 1; fi; \
	fi

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/spotdiff

# Every test, then the same suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then
# each fuzz target for a short while. The browser test joins when its page is built: the web build
# and the browser are part of the set-up.
test: WERROR = -DSPOTDIFF_WERROR=ON
test: format-check build web web-setup
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitized WERROR=$(WERROR)
	$(MAKE) fuzz FUZZ_SECONDS=20 WERROR=$(WERROR)

test-sanitized: setup
	cmake -S . -B $(ASAN_BUILD) -DSPOTDIFF_SANITIZE=ON -DSPOTDIFF_BENCH=OFF $(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -E web_browser_test

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	./$(BUILD)/bench/engine_bench

# The house style of .clang-format, held by the tool: `make format` applies it to every C++ file the
# repo tracks, `make format-check` (run by `make test`) fails on any file that strays from it.
CXX_SOURCES = git ls-files '*.cpp' '*.h'
format: setup
	$(CXX_SOURCES) | xargs clang-format -i

format-check: setup
	$(CXX_SOURCES) | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
