# Thin front for CMake. `make run` starts the handicapper in this terminal;
# `make test` builds everything and runs every test, then once more under the sanitizers.
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
BUILD  ?= build
ASAN   ?= build-asan
PREFIX ?= /usr/local

.PHONY: all deps build run test test-plain test-asan bench docs install clean

all: build

deps:
	@tools/deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/bin/DOGRUN2

test: test-plain test-asan

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cat $(BUILD)/soak-figures.txt

$(ASAN)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DDOGRUN_SANITIZE=ON -DDOGRUN_BENCH=OFF

test-asan: deps $(ASAN)/CMakeCache.txt
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS)
	@cat $(ASAN)/soak-figures.txt

# The benchmarks measure the programs against nano and dialog, which they install first.
bench: build
	@tools/deps.sh bench
	$(BUILD)/bin/dogrun_bench

# Pictures of the main screens in docs/ (needs python3-pil and fonts-dejavu-core).
docs: build
	$(BUILD)/bin/screen_dump $(BUILD)/screens
	/usr/bin/python3 tools/render_screens.py $(BUILD)/screens docs

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN)
