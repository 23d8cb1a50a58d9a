# The README's commands. `make test` installs what is missing, builds the dev preset (sanitizers, with the fuzz targets),
# runs each fuzz target a few seconds, builds and runs under ThreadSanitizer the suites that threads reach, then runs
# every test.
# `make run` builds the programs (optimised, in build/run), prepares the demonstration folder with tools/demo (made at
# the first run in $KORVO_DOSSIER_DEMO, else the user data folder's "demo", then reused) and starts the controller and
# the data server on it on loopback (scripts/lancer-demo); Ctrl-C stops the data server, its base saved, then the
# controller. PORT: the data server's TCP port (49500 by default, 0 for any free port); PORT_CONSOLE: the web
# administration console's (49502 by default), whose address and certificate fingerprint it prints;
# PORT_CONTROLEUR: the controller's (49501 by default).
# JOBS: compile jobs and test processes run at once (default: every processor, at most one per 2 GiB of memory; the
# heaviest units have a smaller pool of their own), e.g. `make test JOBS=3`.
JOBS ?= $(shell awk -v n="$$(nproc)" '/^MemTotal:/ { j = int($$2 / 2097152); if (j < 1) j = 1; print (j < n ? j : n) }' /proc/meminfo)
FUZZ_SECONDS ?= 5
PORT ?= 49500
PORT_CONSOLE ?= 49502
PORT_CONTROLEUR ?= 49501

.PHONY: test build fuzz-court fuzz tsan bench run format deps

deps:
	@scripts/install-deps

# Build logs are shown only when the build fails, so that the tests' summary closes the output.
build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) >build/dev.log 2>&1 || { cat build/dev.log; exit 1; }

test: build fuzz-court tsan
	@ctest --preset dev -j $(JOBS)

# A few seconds of each fuzz target of the dev build, seeded from its corpus folder in fuzz/.
fuzz-court: build
	@scripts/run-fuzz build/dev $(FUZZ_SECONDS) $(JOBS)

# The suites listed in tests/CMakeLists.txt (KORVO_SUITES_THREADS) under ThreadSanitizer: a data race fails them.
tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS) >build/tsan.log 2>&1 || { cat build/tsan.log; exit 1; }
	@ctest --preset tsan -j $(JOBS) --output-on-failure >build/tsan-ctest.log 2>&1 || { cat build/tsan-ctest.log; exit 1; }
	@resume=$$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' build/tsan-ctest.log | tail -n 1); \
	  [ -n "$$resume" ] || { cat build/tsan-ctest.log; echo "tsan: no ctest summary in build/tsan-ctest.log"; exit 1; }; \
	  echo "tsan: $$resume"

# The fuzz preset (optimised, full coverage instrumentation) for longer runs: `make fuzz FUZZ_SECONDS=600`.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) >build/fuzz.log 2>&1 || { cat build/fuzz.log; exit 1; }
	@scripts/run-fuzz build/fuzz $(FUZZ_SECONDS) $(JOBS)

# Every benchmark program, its results kept as JSON, then one table of subject / reference ratios.
bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@rm -rf build/release/resultats-bench && mkdir -p build/release/resultats-bench
	@for b in build/release/bench/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  "$$b" --benchmark_out=build/release/resultats-bench/$$(basename "$$b").json --benchmark_out_format=json || exit 1; \
	done
	@scripts/ratios-bench build/release/resultats-bench/*.json

# Its own optimised build (the run preset: the controller, the data server program, demo, genplanning, clientessai and
# dumpbase, no sanitizers), ninja's progress shown as it goes.
run: deps
	@cmake --preset run >/dev/null
	@cmake --build --preset run -j $(JOBS)
	@PORT_CONTROLEUR=$(PORT_CONTROLEUR) scripts/lancer-demo build/run $(PORT) $(PORT_CONSOLE)

format:
	@git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs clang-format-14 -i
