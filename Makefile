# The README's commands. `make test` installs what is missing, builds the dev preset (sanitizers) and runs
# every test, then a short run of each fuzz target. `make run` starts the data server once it exists.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 5

.PHONY: test build fuzz bench run format deps

deps:
	@scripts/install-deps

# Build logs are shown only when the build fails, so that the tests' summary closes the output.
build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) >build/dev.log 2>&1 || { cat build/dev.log; exit 1; }

test: build fuzz
	@ctest --preset dev -j $(JOBS)

# A few seconds of each fuzz target, seeded from its corpus folder in fuzz/.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) >build/fuzz.log 2>&1 || { cat build/fuzz.log; exit 1; }
	@scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

run: deps
	@echo "The data server does not run yet: only the libraries and their tests are built."

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format-14 -i
