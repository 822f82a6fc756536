# The two commands of README.md are `make run` and `make test`; the other targets run
# one part of the work alone.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS)
# Random tests draw a new seed each run; the log names each one, to replay a failure.
SEEDS = grep -ho 'seed [0-9]*, [0-9]* events' Testing/Temporary/LastTest.log | sed 's/^/random test: /' || true

.PHONY: run test deps deps-run build build-sanitize lint lint-style lint-tidy format \
        test-release test-sanitizers test-core test-widgets test-e2e test-memcheck soak bench clean

# Builds only what running needs; a build folder that `make test` set up is reused as it is.
run: deps-run
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || \
	    cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tonalith
	$(BUILD_DIR)/app/tonalith

# The style checks first, then every tier: core, widgets, end to end and memcheck in
# Release, then the whole suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: lint test-release test-sanitizers

deps:
	@scripts/install-deps

deps-run:
	@scripts/install-deps run

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DTONALITH_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

# Formatting, shell scripts and the desktop files take seconds and go first; clang-tidy
# reads the build's compile commands and generated files, so it follows the build.
lint: lint-style lint-tidy

lint-style: deps
	scripts/lint style

lint-tidy: build
	scripts/lint tidy $(BUILD_DIR)

format: deps
	git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | xargs clang-format -i

test-release: build
	cd $(BUILD_DIR) && { $(CTEST); status=$$?; $(SEEDS); exit $$status; }

test-sanitizers: build-sanitize
	cd $(SANITIZE_DIR) && { $(CTEST); status=$$?; $(SEEDS); exit $$status; }

test-core test-widgets test-e2e test-memcheck: test-%: build
	cd $(BUILD_DIR) && { $(CTEST) -L $*; status=$$?; $(SEEDS); exit $$status; }

soak: build
	cmake --build $(BUILD_DIR) -t soak

# Every benchmark, printed as one table; README's performance section shows the latest.
bench: build
	bench/run.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
