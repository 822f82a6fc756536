# The two commands of README.md are `make run` and `make test`; the other targets run
# one part of the work alone.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS)

.PHONY: run test deps build build-sanitize test-release test-sanitizers \
        test-core test-widgets test-e2e test-memcheck soak bench clean

run: build
	$(BUILD_DIR)/app/tonalith

# Every tier: core, widgets, end to end and memcheck in Release, then the whole suite again
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-release test-sanitizers

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DTONALITH_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

test-release: build
	cd $(BUILD_DIR) && $(CTEST)

test-sanitizers: build-sanitize
	cd $(SANITIZE_DIR) && $(CTEST)

test-core test-widgets test-e2e test-memcheck: test-%: build
	cd $(BUILD_DIR) && $(CTEST) -L $*

soak: build
	cmake --build $(BUILD_DIR) -t soak

# Every benchmark, printed as one table; README's performance section shows the latest.
bench: build
	bench/run.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
