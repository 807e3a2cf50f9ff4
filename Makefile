# make play   set up, build and start the game in a window
# make test   set up, build and run every test (headless)
# make bench  build and run the benchmarks
# make fuzz-short FUZZ_SECONDS=600   a longer run of the save-file fuzzer
BUILD     ?= build
SAN_BUILD ?= build/san
FUZZ_BUILD ?= build/fuzz
FUZZ_SECONDS ?= 30
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS      ?= $(shell nproc)

.PHONY: play test bench setup build build-san build-fuzz fuzz-short clean

setup:
	@bash scripts/setup.sh

build: setup
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@cmake --build $(BUILD) -j $(JOBS)

build-san: setup
	@test -f $(SAN_BUILD)/CMakeCache.txt || cmake -S . -B $(SAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF
	@cmake --build $(SAN_BUILD) -j $(JOBS)

# libFuzzer with ASan and UBSan; clang comes from deps/debian.txt.
build-fuzz: setup
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON -DGAME_SANITIZE=ON -DGAME_TESTS=OFF -DGAME_BENCH=OFF
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target save_load_fuzz

# A short run of the save-file fuzzer from the seeds in fuzz/corpus; new inputs stay in the build tree.
fuzz-short: build-fuzz
	@mkdir -p $(FUZZ_BUILD)/corpus/save_load
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ./$(FUZZ_BUILD)/fuzz/save_load_fuzz \
	  -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/save_load fuzz/corpus/save_load

play: build
	./$(BUILD)/game

test: build build-san
	@cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-short

bench: build
	./$(BUILD)/bench/game_bench

clean:
	rm -rf $(BUILD)
