# The two commands everyone uses: `make run` and `make test`.
JOBS ?= $(shell nproc)
CTEST_FLAGS = --output-on-failure -j $(JOBS)

.PHONY: run test deps build asan tsan fuzz bench web serve-web clean format install deb
PREFIX ?= /usr/local

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

# The app alone, optimised with debug information: no tests, no benchmarks.
run: deps
	cmake --preset run >/dev/null
	cmake --build --preset run -j $(JOBS)
	./build/run/src/tavrelo --data-dir "$${TAVRELO_DATA_DIR:-$${XDG_DATA_HOME:-$$HOME/.local/share}/tavrelo}"

# The optimised app into PREFIX (DESTDIR is honoured): bin/, share/tavrelo, ...
install: deps
	cmake --preset run >/dev/null
	cmake --build build/run -j $(JOBS)
	cmake --install build/run --prefix "$(PREFIX)"

# A Debian package of the optimised app: build/deb/tavrelo_VERSION_ARCH.deb
deb: deps
	cmake --preset run >/dev/null
	cmake --build build/run -j $(JOBS)
	bash scripts/make-deb build/run build/deb

asan: build
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

tsan: build
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS) --target tavrelo_thread_tests

fuzz: build
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

bench: deps
	@bash bench/setup
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)

# The web build: the libraries built once with emcc into a cache outside the
# clone (scripts/web-deps), the app linked to wasm, the site put together in
# build/web from the dev build's resource folder.
web: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target resources tavrelo
	TAVRELO_WEB_DEPS="$$(bash scripts/web-deps)" cmake --preset wasm >/dev/null
	cmake --build --preset wasm -j $(JOBS)
	bash scripts/web-site build/wasm build/dev/resources build/web build/dev/src/tavrelo

serve-web:
	python3 scripts/serve-web build/web

test: build asan tsan fuzz web
	bash scripts/run-tests

clean:
	rm -rf build

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
