# Set-up, build, run and test on Debian 12: `make run` and `make test` do everything, as root on a fresh machine.
BUILD      ?= build
CMAKE_ARGS ?=
PACKAGES   := build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev \
              fonts-dejavu-core fonts-liberation2 \
              xvfb xauth openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick \
              desktop-file-utils appstream hyperfine time binutils

.PHONY: deps configure build run test bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" != 0 ]; then echo "Missing Debian packages (install them as root): $$missing"; exit 1; fi; \
	  echo "Installing: $$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j2

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "There is no display to show the program on: neither DISPLAY nor WAYLAND_DISPLAY is set."; exit 1; fi
	./$(BUILD)/taviron

test: build
	ctest --test-dir $(BUILD) --output-on-failure --timeout 300

bench: build
	bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
