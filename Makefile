# Two entry points for a new user: `make run` and `make test`.
BUILD ?= build
BUNDLE_ID ?= app.virelle.Virelle
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench clean

all: build

deps:
	./scripts/install-deps.sh

# Configuring finds Qt and the other packages, so it waits for deps even under make -j.
$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DVIRELLE_BUNDLE_ID=$(BUNDLE_ID) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) --parallel

run: build
	./scripts/install-desktop-entry.sh $(BUILD)/Virelle.app $(BUNDLE_ID)
	$(BUILD)/Virelle.app/Contents/MacOS/Virelle

test: build
	./scripts/install-deps.sh --tests
	./scripts/run-tests.sh $(BUILD)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
