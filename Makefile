# make run     - install what is missing, build a release and start the game
# make test    - install what is missing, build with sanitizers and run every test (players'
#                build, and the designer's tests in the level authors' build)
# make bench   - build a release and run the benchmarks
# make designer - the level authors' build, with the Designer menu shown
# make package - build a release from scratch, make the Debian package
#                tessaro_<version>_<arch>.deb here and check it, building it a second time to
#                see that it comes out the same
# make orca    - build a release and check what the Orca screen reader says while the game is
#                played by keys; its speech is in build/release/tests/orca (not in make test yet)
# make windows - the Windows game, cross-built: Qt for Windows once into WINDOWS_QT, then
#                build/windows/tessaro.exe, its installer and its portable zip
# make test-windows - build the suites for Windows and run them, the real program, the
#                executable's checks and the installer under Wine, on X servers of their own, and
#                record what UI Automation receives from the game played by keys
#
# Each build is a preset of CMakePresets.json; CMAKE_ARGS goes to every configure step
# (for example CMAKE_ARGS=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache).

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
RELEASE := build/release
PACKAGES := build/package
# Qt for Windows, built once from Debian's qtbase source and kept for every later build.
WINDOWS_QT ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/tessaro/qt-windows
WINDOWS := build/windows
VERSION := $(shell sed -n 's/^project.Tessaro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

.PHONY: run test bench designer package orca windows test-windows deps package-deps windows-deps clean

deps:
	@bash scripts/install-deps.sh

package-deps:
	@bash scripts/install-deps.sh package

windows-deps:
	@bash scripts/install-deps.sh windows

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

# The package is made as Debian makes its own, by a build from scratch, and checked as the
# desktop and Debian check it before it is handed out. A second build from scratch, in a folder
# of another name and under another umask (the first package is made under 027), must give the
# same package to the byte.
PACKAGE_CHECKS := ^(metainfo_validates|desktop_entry_validates|package_made|tst_package)$$
package: package-deps
	rm -rf $(PACKAGES)
	cmake --preset release -B $(PACKAGES)/first $(CMAKE_ARGS)
	cmake --build $(PACKAGES)/first -j$(JOBS) --target tessaro tst_package
	ctest --test-dir $(PACKAGES)/first --output-on-failure -R '$(PACKAGE_CHECKS)'
	bash packaging/check-package.sh $(PACKAGES)/first/tests/package/tessaro_*.deb
	cmake --preset release -B $(PACKAGES)/second $(CMAKE_ARGS)
	cmake --build $(PACKAGES)/second -j$(JOBS) --target tessaro
	umask 022 && cpack --config $(PACKAGES)/second/CPackConfig.cmake -B $(PACKAGES)/second/package
	bash packaging/same-package.sh $(PACKAGES)/first/tests/package/tessaro_*.deb \
	    $(PACKAGES)/second/package/tessaro_*.deb
	cp $(PACKAGES)/first/tests/package/tessaro_*.deb .

orca: deps
	cmake --preset release -DTESSARO_ORCA_TEST=ON $(CMAKE_ARGS)
	cmake --build --preset release -j$(JOBS) --target tessaro tessaro_solve
	ctest --test-dir $(RELEASE) -L orca --output-on-failure

windows: windows-deps
	bash packaging/windows/build-qt.sh "$(WINDOWS_QT)"
	cmake --preset windows -DTESSARO_WINDOWS_QT="$(WINDOWS_QT)" $(CMAKE_ARGS)
	cmake --build --preset windows -j$(JOBS)

# The suites as Windows programs under Wine, then the real game, its file and its installer. The
# checks read the executable with the system's Python, where Debian installs pefile.
test-windows: windows
	cmake --preset windows-test -DTESSARO_WINDOWS_QT="$(WINDOWS_QT)" $(CMAKE_ARGS)
	cmake --build --preset windows-test -j$(JOBS)
	cmake --preset windows-test-designer -DTESSARO_WINDOWS_QT="$(WINDOWS_QT)" $(CMAKE_ARGS)
	cmake --build --preset windows-test-designer -j$(JOBS)
	/usr/bin/python3 tests/windows/run.py --work build/windows-test/wine --jobs $(JOBS) \
	    --suites build/windows-test 'build/windows-test-designer:^(tst_designer|tst_mainwindow)$$' \
	    --game $(WINDOWS)/tessaro.exe --authors build/windows-test-designer/tessaro.exe \
	    --setup $(WINDOWS)/tessaro-$(VERSION)-setup.exe \
	    --zip $(WINDOWS)/tessaro-$(VERSION)-windows-x64.zip --version $(VERSION) \
	    --uia-recorder build/windows-test/tests/windows/uiarecorder

clean:
	rm -rf build
