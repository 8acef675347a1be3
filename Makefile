# Tenvo desktop. `make run` opens the client against the local stand-in server;
# `make test` runs every suite. Both install what is missing first.
CONFIG ?= config/dev.json
BUILD ?= build
export TENVO_BUILD_CONFIG := $(CONFIG)

.PHONY: all setup client shell shell-dev fuzzers run dev install test bench format lint clean

all: shell

setup:
	@bash tools/setup.sh

client: setup
	cd client && npm run --silent build

shell: client
	cmake -S shell -B $(BUILD)/shell -G Ninja -DTENVO_BUILD_CONFIG=$(CONFIG) > /dev/null
	cmake --build $(BUILD)/shell

fuzzers: setup
	CXX=clang++ CC=clang cmake -S shell -B $(BUILD)/fuzz -G Ninja -DTENVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	cmake --build $(BUILD)/fuzz

run: shell
	@bash tools/run.sh $(BUILD)

# A development shell: the client comes from the Vite dev server on port 5173 (with hot reload)
# instead of the catalogue compiled in.
shell-dev: client
	cmake -S shell -B $(BUILD)/dev -G Ninja -DTENVO_BUILD_CONFIG=$(CONFIG) -DTENVO_DEV_SERVER=ON -DBUILD_TESTING=OFF > /dev/null
	cmake --build $(BUILD)/dev --target tenvo

dev: shell-dev
	@TENVO_SHELL=$(BUILD)/dev/tenvo TENVO_VITE=1 bash tools/run.sh $(BUILD)

# The executable, its desktop entry and icons under PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: shell
	cmake --install $(BUILD)/shell --prefix $(PREFIX)

test: shell fuzzers
	@bash tools/test.sh $(BUILD)

bench: shell
	@$(BUILD)/shell/bench/tenvo_bench
	@$(BUILD)/shell/bench/tenvo_update_bench
	@node tools/bench-client.mjs
	@node tools/bench-places.mjs
	@node tools/bench-tolls.mjs
	@node tools/bench-study.mjs
	@node tools/bench-fsrs.mjs
	@node tools/bench-map.mjs
	@node tools/bench-resume-pdf.mjs
	@shell/tests/desktop/under_xvfb.sh $(BUILD)/shell/bench/tenvo_startup_bench 2>/dev/null | grep -E '^[a-z_]+: '
	@shell/tests/desktop/under_xvfb.sh $(BUILD)/shell/bench/tenvo_main_frame_bench 2>/dev/null | grep -E '^[a-z_]+: '

format:
	clang-format -i $$(git ls-files --cached --others --exclude-standard 'shell/*.cpp' 'shell/*.hpp')

lint: shell
	clang-tidy -p $(BUILD)/shell --quiet $$(git ls-files 'shell/src/*.cpp' 'shell/tools/*.cpp')

clean:
	rm -rf $(BUILD) client/dist
