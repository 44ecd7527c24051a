# Zodiara: `make run` to start the program, `make test` to run every test.
BUILD         ?= build
ASAN_BUILD    ?= build-asan
FUZZ_BUILD    ?= build-fuzz
PACKAGE_BUILD ?= build-package
JOBS          ?= $(shell nproc)
PREFIX        ?= /usr/local
WERROR        := $(if $(CI),ON,OFF)
CMAKE_FLAGS    = -DZODIARA_WERROR=$(WERROR)

.PHONY: all deps run test test-asan fuzz-build fuzz fuzz-smoke bench package package-check \
        install uninstall clean

# Everything, tests and benchmarks included.
all: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DZODIARA_WITH_TESTS=ON -DZODIARA_WITH_BENCH=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps test

# Only what the two programs need: no test, benchmark or fuzzing tools.
run:
	@scripts/install-deps run
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DZODIARA_WITH_TESTS=OFF -DZODIARA_WITH_BENCH=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target zodiara zodiara-cli
	@scripts/run-zodiara $(BUILD)/bin

# The tests that can see the user's language and locale (the window, the command line, the
# atlas) run a second time as on a German desktop.
LOCALE_TESTS := ^(ui_.*|cli_.*|core_atlas_test|core_time_zones_test|core_coordinates_test)$$
OTHER_LOCALE := LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD) && $(OTHER_LOCALE) ctest --output-on-failure -j $(JOBS) -L '$(LOCALE_TESTS)'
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
	$(BUILD)/bin/batch_bench
	$(BUILD)/bin/batch_stages_bench
	$(BUILD)/bin/wheel_paint_bench
	PYTHONPATH=$(BUILD)/python /usr/bin/python3 bench/python_charts_bench.py $(BUILD)/bin/zodiara-cli
	bench/window_startup.sh $(BUILD)/bin 10
	bench/cli_startup.sh $(BUILD)/bin
	bench/batch_threads.sh $(BUILD)/bin

# The Debian package, built on its own with Debian's hardening flags and without the tests:
# $(PACKAGE_BUILD)/zodiara_<version>_<arch>.deb.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	@scripts/install-deps package
	@cmake -S . -B $(PACKAGE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=None \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_MODULE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_STRIP=$(CURDIR)/scripts/strip-binary \
	  -DZODIARA_WITH_TESTS=OFF -DZODIARA_WITH_BENCH=OFF -DZODIARA_MAN_PAGES=ON >/dev/null
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

# The package and its desktop files as Debian's and freedesktop.org's checkers see them.
package-check: package
	lintian --info --fail-on error,warning $(PACKAGE_BUILD)/zodiara_*.deb
	desktop-file-validate packaging/zodiara.desktop
	appstreamcli validate --no-net packaging/example.starhall.zodiara.metainfo.xml

# The two programs, their desktop files, man pages and manual under PREFIX
# (make install PREFIX=~/.local); make uninstall removes exactly what was installed.
install:
	@scripts/install-deps run
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DZODIARA_WITH_TESTS=OFF -DZODIARA_WITH_BENCH=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target installables
	cmake --install $(BUILD) --prefix $(PREFIX)
	@scripts/refresh-desktop-caches $(PREFIX)/share

uninstall:
	@scripts/uninstall-prefix $(BUILD)/install_manifest.txt

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
