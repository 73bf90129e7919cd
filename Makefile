# Front door: `make play` and `make test` do all set-up on a fresh machine.
PRESET ?= default
BUILD_DIR := build
DEBIAN_PACKAGES := cmake g++ make libbullet-dev nlohmann-json3-dev libsqlite3-dev \
  libcurl4-openssl-dev libglm-dev libfmt-dev libcli11-dev libstb-dev libgtest-dev \
  libbenchmark-dev libegl-dev libgl-dev libgl1-mesa-dri libsdl2-dev libx11-dev xvfb xauth xdotool \
  fonts-dejavu-core clang-16 libclang-rt-16-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
# Seconds each fuzz target runs for under `make fuzz`.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := scene script settings prefs

.PHONY: deps configure build play test bench fuzz clean format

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

# The demo on a fresh preference file (play it again with the same --prefs and it goes on
# from there), then every picture script, run in one folder, which takes their pictures.
# Without OpenGL the pictures are left out, and the play still passes.
DEMO_PREFS := $(BUILD_DIR)/demo-prefs.db
PICTURES := $(BUILD_DIR)/pictures
play: build
	rm -f $(DEMO_PREFS)
	./$(BUILD_DIR)/apps/game/game play content/demo.play --prefs $(DEMO_PREFS)
	@rm -rf $(PICTURES); mkdir -p $(PICTURES); \
	game="$(CURDIR)/$(BUILD_DIR)/apps/game/game"; \
	for script in $(CURDIR)/docs/pictures/*.play; do \
	  [ -e "$$script" ] || continue; \
	  echo "pictures: $${script#$(CURDIR)/}"; \
	  (cd $(PICTURES) && "$$game" play "$$script" --prefs :memory: --quiet) \
	    >$(BUILD_DIR)/pictures-run.txt 2>&1; status=$$?; \
	  if grep -q "drawing needs OpenGL, which is not available" $(BUILD_DIR)/pictures-run.txt; then \
	    echo "pictures: OpenGL is not available here, so no pictures are drawn"; break; \
	  fi; \
	  if [ $$status -ne 0 ]; then cat $(BUILD_DIR)/pictures-run.txt; exit $$status; fi; \
	done; \
	echo "demo preferences: $(CURDIR)/$(DEMO_PREFS)"; \
	echo "pictures: $(CURDIR)/$(PICTURES)"

test: build
	ctest --preset $(PRESET)

bench: build
	./$(BUILD_DIR)/bench/engine_bench

# Each libFuzzer target for FUZZ_SECONDS from its seeds and kept crash inputs; new inputs go to
# build-fuzz/corpus, crashes to build-fuzz/artifacts (keep them under tests/fuzz/regressions).
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t build-fuzz/artifacts/$$t; \
	  seeds="tests/fuzz/corpus/$$t"; \
	  [ -d tests/fuzz/regressions/$$t ] && seeds="$$seeds tests/fuzz/regressions/$$t"; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	  ./build-fuzz/tests/fuzz/fuzz_$$t build-fuzz/corpus/$$t $$seeds -dict=tests/fuzz/dict/$$t.dict \
	    -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/artifacts/$$t/ 2>build-fuzz/fuzz_$$t.log \
	    || { tail -60 build-fuzz/fuzz_$$t.log; exit 1; }; \
	  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" build-fuzz/fuzz_$$t.log; \
	done

clean:
	rm -rf build build-ci build-sanitize build-fuzz

format:
	find src apps tests bench cmake -name '*.h' -o -name '*.cpp' | xargs clang-format -i
