# make play   set up, build and start the game in a window
# make test   set up, build and run every test (headless), warnings as errors
# make bench  build and run the benchmarks
# make fuzz-short FUZZ_SECONDS=600   a longer run of the fuzzers (FUZZERS="ini script" for some)
BUILD     ?= build
SAN_BUILD ?= build/san
FUZZ_BUILD ?= build/fuzz
FUZZ_SECONDS ?= 30
FUZZERS   ?=
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS      ?= $(shell nproc)
# ON or OFF sets GAME_WERROR in each build tree it builds; empty leaves the tree as configured.
WERROR    ?=

.PHONY: play test bench setup configure-build build-game build build-san build-fuzz fuzz-short clean

# Configures DIR with the given flags unless it is; then sets GAME_WERROR as WERROR asks.
define configure
	@test -f $(1)/CMakeCache.txt || $(2) cmake -S . -B $(1) $(GENERATOR) $(3) $(if $(WERROR),-DGAME_WERROR=$(WERROR))
	@test -z "$(WERROR)" || grep -qx 'GAME_WERROR:BOOL=$(WERROR)' $(1)/CMakeCache.txt || \
	  cmake -S . -B $(1) -DGAME_WERROR=$(WERROR) >/dev/null
endef

setup:
	@bash scripts/setup.sh

configure-build: setup
	$(call configure,$(BUILD),,-DCMAKE_BUILD_TYPE=RelWithDebInfo)

# The game alone, without the tests, benchmarks and tools the tree also holds.
build-game: configure-build
	@cmake --build $(BUILD) -j $(JOBS) --target game

build: configure-build
	@cmake --build $(BUILD) -j $(JOBS)

build-san: setup
	$(call configure,$(SAN_BUILD),,-DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF)
	@cmake --build $(SAN_BUILD) -j $(JOBS)

# libFuzzer with ASan and UBSan; clang comes from deps/debian.txt.
build-fuzz: setup
	$(call configure,$(FUZZ_BUILD),CC=clang CXX=clang++,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON -DGAME_SANITIZE=ON -DGAME_TESTS=OFF -DGAME_BENCH=OFF)
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers

# A short run of every fuzzer side by side from the seeds in fuzz/corpus; new inputs stay in the
# build tree.
fuzz-short: build-fuzz
	@bash scripts/fuzz_short.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZERS)

play: build-game
	./$(BUILD)/game

# The tests run in the optimised build and under the sanitizers, then the fuzzers.
test: WERROR = ON
test: build build-san
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-short WERROR=ON

bench: build
	./$(BUILD)/bench/game_bench

clean:
	rm -rf $(BUILD)
