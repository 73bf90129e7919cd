# Front door: `make play` and `make test` do all set-up on a fresh machine.
PRESET ?= default
BUILD_DIR := build
DEBIAN_PACKAGES := cmake g++ make libbullet-dev nlohmann-json3-dev libsqlite3-dev \
  libcurl4-openssl-dev libglm-dev libfmt-dev libcli11-dev libstb-dev libgtest-dev \
  libbenchmark-dev libegl-dev libgl-dev libgl1-mesa-dri
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: deps configure build play test bench clean format

deps:
	@missing=""; for p in $(DEBIAN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./$(BUILD_DIR)/apps/game/game play content/demo.play --prefs :memory:

test: build
	ctest --preset $(PRESET)

bench: build
	./$(BUILD_DIR)/bench/engine_bench

clean:
	rm -rf build build-ci build-sanitize

format:
	find src apps tests bench cmake -name '*.h' -o -name '*.cpp' | xargs clang-format -i
