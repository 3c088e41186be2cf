# Thin front for CMake. `make run` starts the handicapper in this terminal;
# `make test` builds everything and runs every test, then once more under the sanitizers.
# Each target first installs the Debian packages it needs (tools/deps.sh) when run as root.
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
BUILD  ?= build
ASAN   ?= build-asan
PACKAGE_BUILD ?= build-package
PREFIX ?= /usr/local
# Seconds a test may take when its label gives it no time-out of its own.
TIMEOUT ?= 300

.PHONY: all configure programs build run test test-plain test-asan test-fuzz bench fuzz docs \
        install package windows lint fresh-machine clean

all: build

# The strict warnings, each of which stops the build, in the trees that whoever works on the code
# builds (make test, make lint). A tree that make run or make install configures has the plain
# ones: they build the programs with whatever compiler a user has, and a warning that a newer
# compiler brings must not stop them. Never in a packager's build (make package).
DEVELOPER = -DDOGRUN_DEVELOPER=ON
TESTS_ON  = -DDOGRUN_TESTS=ON -DDOGRUN_BENCH=ON

# $(call reconfigure,TREE,OPTIONS) configures TREE; $(call configure,TREE,OPTIONS) only when
# CMake has not generated it yet. A tree counts as configured only then: a configure that
# failed leaves a cache behind, and the next make configures again, with whatever was
# installed meanwhile, instead of taking the failed tree for a finished one.
reconfigure = cmake -S . -B $(1) $(2)
configure = test -f $(1)/Makefile || test -f $(1)/build.ninja || $(call reconfigure,$(1),$(2))
# $(call turn-on,TREE,OPTIONS) configures TREE again with OPTIONS (each -DNAME=ON) unless it has
# them all already: a tree that make run configured first, when make test comes to it.
turn-on = for o in $(patsubst -D%=ON,%,$(2)); do grep -q "^$$o:BOOL=ON" $(1)/CMakeCache.txt || \
  { $(call reconfigure,$(1),$(2)); exit $$?; }; done

# The build tree with what the programs need; a tree that make run configures leaves the tests
# out, so that it needs none of their packages.
configure:
	@tools/deps.sh run
	@$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DDOGRUN_TESTS=OFF -DDOGRUN_BENCH=OFF)

programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target DOGRUN2 oddcal

run: programs
	@$(BUILD)/bin/DOGRUN2

# Everything, the tests and benchmarks too, in the same tree.
build:
	@tools/deps.sh test
	@$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo $(DEVELOPER) $(TESTS_ON))
	@$(call turn-on,$(BUILD),$(DEVELOPER) $(TESTS_ON))
	cmake --build $(BUILD) -j $(JOBS)

test: test-plain test-asan test-fuzz

test-plain: build
	@$(MAKE) --no-print-directory windows WINDOWS_TESTS=ON
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout $(TIMEOUT)
	@cat $(BUILD)/soak-figures.txt

test-asan:
	@tools/deps.sh test
	@$(call configure,$(ASAN),-DCMAKE_BUILD_TYPE=Debug -DDOGRUN_SANITIZE=ON -DDOGRUN_BENCH=OFF \
	  $(DEVELOPER))
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS) --timeout $(TIMEOUT)
	@cat $(ASAN)/soak-figures.txt

# The benchmarks measure the programs against nano and dialog, and the card commands against
# a Python script; they install those first.
bench: build
	@tools/deps.sh test nano dialog python3
	$(BUILD)/bin/dogrun_bench

# The key-stream fuzzer, built with clang's libFuzzer, run for FUZZ_SECONDS.
FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@tools/deps.sh test
	@$(call reconfigure,$(FUZZ),-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DDOGRUN_FUZZ=ON -DDOGRUN_TESTS=OFF -DDOGRUN_BENCH=OFF $(DEVELOPER))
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

install: programs
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package of both programs in $(PACKAGE_BUILD)/, built as Debian builds its own
# packages (dpkg-buildflags, hardened, the shared libstdc++) in a tree of its own, and passed
# by lintian.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	@tools/deps.sh package
	@$(call reconfigure,$(PACKAGE_BUILD),-DCMAKE_BUILD_TYPE=None -DDOGRUN_TESTS=OFF \
	  -DDOGRUN_BENCH=OFF -DDOGRUN_STATIC_RUNTIME=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)")
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	rm -f $(PACKAGE_BUILD)/*.deb
	cd $(PACKAGE_BUILD) && cpack
	lintian --fail-on error,warning $(PACKAGE_BUILD)/*.deb
	@# lintian only notes a missing bindnow or fortify; here they count as much as the rest.
	lintian --tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-pie,hardening-no-relro \
	  --fail-on info $(PACKAGE_BUILD)/*.deb
	@ls $(PACKAGE_BUILD)/*.deb

# From nothing: a minimal Debian root, this branch's last commit cloned into it, and make test
# there. As root, with the Debian mirror of this machine's apt sources; not part of make test.
fresh-machine:
	@tools/deps.sh fresh-machine
	JOBS=$(JOBS) tools/fresh_machine.sh

# Both programs cross-built for Windows with mingw-w64 and packed into a ZIP in $(WINDOWS)/, with
# the README and the manual pages as text. The screens are checked and embedded by the tool of
# the build for this machine. make test builds the Windows unit suite in the same tree
# (WINDOWS_TESTS=ON), for the tests of this machine's build to run under Wine, with the strict
# warnings.
WINDOWS ?= build-windows
WINDOWS_TESTS ?= OFF
WINDOWS_TESTS_ON = $(filter ON,$(WINDOWS_TESTS))
windows: configure
	@tools/deps.sh $(if $(WINDOWS_TESTS_ON),test,windows)
	cmake --build $(BUILD) -j $(JOBS) --target embed_screens
	@$(call configure,$(WINDOWS),-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(WINDOWS_TESTS_ON),$(DEVELOPER)) \
	  -DDOGRUN_TESTS=$(WINDOWS_TESTS) -DDOGRUN_BENCH=OFF -DDOGRUN_HOST_TOOLS=$(abspath $(BUILD))/tools)
	@$(if $(WINDOWS_TESTS_ON),$(call turn-on,$(WINDOWS),$(DEVELOPER) -DDOGRUN_TESTS=ON))
	cmake --build $(WINDOWS) -j $(JOBS)
	cd $(WINDOWS) && cpack -G ZIP

# clang-tidy, with the checks of .clang-tidy, over our own sources in the trees that make test
# builds: this machine's, and the Windows backend in the mingw-w64 one. Any finding fails it.
lint:
	@tools/deps.sh lint
	@$(MAKE) --no-print-directory build windows WINDOWS_TESTS=ON
	tools/lint.sh $(JOBS) $(BUILD) $(WINDOWS)

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ) $(PACKAGE_BUILD) $(WINDOWS)
