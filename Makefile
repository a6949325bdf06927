# make run     - install what is missing, build a release and start the game
# make test    - install what is missing, build with sanitizers and run every test (players'
#                build, and the designer's tests in the level authors' build)
# make bench   - build a release and run the benchmarks
# make designer - the level authors' build, with the Designer menu shown
# make package - build a release and make the Debian package tessaro_<version>_<arch>.deb here
# make orca    - build a release and check what the Orca screen reader says while the game is
#                played by keys; its speech is in build/release/tests/orca (not in make test yet)
#
# Each build is a preset of CMakePresets.json; CMAKE_ARGS goes to every configure step
# (for example CMAKE_ARGS=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache).

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
RELEASE := build/release
PACKAGES := build/package

.PHONY: run test bench designer package orca deps package-deps clean

deps:
	@bash scripts/install-deps.sh

package-deps:
	@bash scripts/install-deps.sh package

run: deps
	cmake --preset release $(CMAKE_ARGS)
	cmake --build --preset release -j$(JOBS)
	$(RELEASE)/tessaro

# The level authors' build differs only in its Designer menu: its tests run there too.
test: deps
	cmake --preset test-designer $(CMAKE_ARGS)
	cmake --build --preset test-designer -j$(JOBS)
	ctest --preset test-designer
	cmake --preset test $(CMAKE_ARGS)
	cmake --build --preset test -j$(JOBS)
	ctest --preset test

bench: deps
	cmake --preset bench $(CMAKE_ARGS)
	cmake --build --preset bench -j$(JOBS)
	bash bench/run.sh $(RELEASE)

designer: deps
	cmake --preset designer $(CMAKE_ARGS)
	cmake --build --preset designer -j$(JOBS)
	build/designer/tessaro

# The package is checked as the desktop and Debian check it before it is handed out.
package: package-deps
	cmake --preset release $(CMAKE_ARGS)
	cmake --build --preset release -j$(JOBS)
	rm -rf $(PACKAGES)
	cpack --config $(RELEASE)/CPackConfig.cmake -B $(PACKAGES)
	appstreamcli validate --no-net $(RELEASE)/packaging/*.metainfo.xml
	desktop-file-validate $(RELEASE)/packaging/*.desktop
	lintian --fail-on error $(PACKAGES)/tessaro_*.deb
	cp $(PACKAGES)/tessaro_*.deb .

orca: deps
	cmake --preset release -DTESSARO_ORCA_TEST=ON $(CMAKE_ARGS)
	cmake --build --preset release -j$(JOBS) --target tessaro tessaro_solve
	ctest --test-dir $(RELEASE) -L orca --output-on-failure

clean:
	rm -rf build
