# Thin front for CMake. `make run` starts the handicapper in this terminal;
# `make test` builds everything and runs every test, then once more under the sanitizers.
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
BUILD  ?= build
ASAN   ?= build-asan
PREFIX ?= /usr/local
# Seconds a test may take when its label gives it no time-out of its own.
TIMEOUT ?= 300

.PHONY: all deps build run test test-plain test-asan test-fuzz bench fuzz docs install package clean

all: build

deps:
	@tools/deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/bin/DOGRUN2

test: test-plain test-asan test-fuzz

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout $(TIMEOUT)
	@cat $(BUILD)/soak-figures.txt

$(ASAN)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DDOGRUN_SANITIZE=ON -DDOGRUN_BENCH=OFF

test-asan: deps $(ASAN)/CMakeCache.txt
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS) --timeout $(TIMEOUT)
	@cat $(ASAN)/soak-figures.txt

# The benchmarks measure the programs against nano and dialog, which they install first.
bench: build
	@tools/deps.sh nano dialog
	$(BUILD)/bin/dogrun_bench

# The key-stream fuzzer, built with clang's libFuzzer, run for FUZZ_SECONDS.
FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@tools/deps.sh clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DDOGRUN_FUZZ=ON -DDOGRUN_TESTS=OFF -DDOGRUN_BENCH=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target key_fuzzer
	mkdir -p $(FUZZ)/corpus
	$(FUZZ)/bin/key_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  -dict=tests/fuzz/keys.dict $(FUZZ)/corpus \
	  2>$(FUZZ)/fuzz.log || { tail -40 $(FUZZ)/fuzz.log; exit 1; }
	@grep -E '^Done [0-9]+ runs' $(FUZZ)/fuzz.log | sed 's/^/key fuzzer: /'

# make test runs the fuzzer for a short while.
test-fuzz:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=20

# Pictures of the main screens in docs/ (needs python3-pil and fonts-dejavu-core).
docs: build
	$(BUILD)/bin/screen_dump $(BUILD)/screens
	/usr/bin/python3 tools/render_screens.py $(BUILD)/screens docs

install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package of both programs in $(BUILD)/.
package: build
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD) $(ASAN)
