# make run   - install what is missing, build a release and start the game
# make test  - install what is missing, build with sanitizers and run every test (players'
#              build, and the designer's tests in the level authors' build)
# make bench - build a release and run the benchmarks
# make designer - the level authors' build, with the Designer menu shown

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
TESTING := build/test
AUTHORS := build/designer

.PHONY: run test bench designer deps clean

deps:
	@bash scripts/install-deps.sh

run: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DTESSARO_BENCHMARKS=OFF
	cmake --build $(RELEASE) -j$(JOBS) --target tessaro
	$(RELEASE)/tessaro

# The level authors' build differs only in its Designer menu: its tests run there too.
test: deps
	cmake -S . -B $(TESTING)-designer -DCMAKE_BUILD_TYPE=Debug -DTESSARO_SANITIZE=ON -DTESSARO_DESIGNER=ON -DTESSARO_BENCHMARKS=OFF
	cmake --build $(TESTING)-designer -j$(JOBS) --target tst_designer tst_mainwindow
	cd $(TESTING)-designer && ctest --output-on-failure -R '^(tst_designer|tst_mainwindow)$$'
	cmake -S . -B $(TESTING) -DCMAKE_BUILD_TYPE=Debug -DTESSARO_SANITIZE=ON -DTESSARO_BENCHMARKS=OFF
	cmake --build $(TESTING) -j$(JOBS)
	cd $(TESTING) && ctest --output-on-failure

bench: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DTESSARO_BENCHMARKS=ON
	cmake --build $(RELEASE) -j$(JOBS)
	bash bench/run.sh $(RELEASE)

designer: deps
	cmake -S . -B $(AUTHORS) -DCMAKE_BUILD_TYPE=Release -DTESSARO_DESIGNER=ON -DTESSARO_BENCHMARKS=OFF
	cmake --build $(AUTHORS) -j$(JOBS) --target tessaro
	$(AUTHORS)/tessaro

clean:
	rm -rf build
