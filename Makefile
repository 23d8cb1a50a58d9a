# The README's commands. `make test` installs what is missing, builds the dev preset (sanitizers) and runs
# every test, then a short run of each fuzz target. `make run` starts the data server once it exists.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 5

.PHONY: test build fuzz bench run format deps

deps:
	@scripts/install-deps

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

test: build
	@ctest --preset dev -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz

# A few seconds of each fuzz target, seeded from its corpus folder in fuzz/.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

run: deps
	@echo "The data server does not run yet: only the libraries and their tests are built."

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
