# Zodiara: `make run` to start the program, `make test` to run every test.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
WERROR     := $(if $(CI),ON,OFF)
CMAKE_FLAGS = -DZODIARA_WERROR=$(WERROR)

.PHONY: all deps configure run test test-asan fuzz fuzz-smoke bench package install clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

run: all
	@scripts/run-zodiara $(BUILD)/bin

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory fuzz-smoke

# The core and its tests once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DZODIARA_SANITIZE=ON \
	  -DZODIARA_WITH_UI=OFF -DZODIARA_WITH_BENCH=OFF >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	@cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ -DZODIARA_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz-smoke: fuzz-build
	@scripts/run-fuzz $(FUZZ_BUILD)/bin 15

fuzz: fuzz-build
	@scripts/run-fuzz $(FUZZ_BUILD)/bin 60

bench: all
	$(BUILD)/bin/chart_bench
	$(BUILD)/bin/wheel_bench
	bench/window_startup.sh $(BUILD)/bin 10

package: all
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
