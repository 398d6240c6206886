# Fuzzing and the soak, included by the Makefile:
#   make fuzz [FUZZ_SECONDS=N]  builds the libFuzzer targets (clang 14) in build-fuzz and fuzzes each
#                               for N seconds (default 60), all at once
#   make soak [SOAK_HOURS=N]    plays the monkey for N hours of game time (default 10) under
#                               AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan
# clang 14 and its fuzzer and sanitizer runtimes, from Debian.
PACKAGES += clang-14 libclang-rt-14-dev valgrind
FUZZ_BUILD ?= build-fuzz
ASAN_BUILD ?= build-asan
FUZZ_SECONDS ?= 60
SOAK_HOURS ?= 10

.PHONY: fuzz soak

fuzz: setup
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DSPOTDIFF_FUZZ=ON -DSPOTDIFF_TESTS=OFF \
	    -DSPOTDIFF_BENCH=OFF -DSPOTDIFF_FUZZ_SECONDS=$(FUZZ_SECONDS) $(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@ctest --test-dir $(FUZZ_BUILD) -L fuzz -j 6 -V > $(FUZZ_BUILD)/fuzz.log 2>&1; status=$$?; \
	grep -E "Done [0-9]+ runs|ERROR:|SUMMARY:|fuzz check failed|tests passed|Test +#" $(FUZZ_BUILD)/fuzz.log; \
	echo "The whole log: $(FUZZ_BUILD)/fuzz.log"; exit $$status

soak: setup
	cmake -S . -B $(ASAN_BUILD) -DSPOTDIFF_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target monkey_soak spotdiff
	./$(ASAN_BUILD)/tests/robustness/monkey_soak $(SOAK_HOURS)
