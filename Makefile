# The two commands of the README. Each installs what is missing, configures and builds.
BUILD      ?= build
ASAN_BUILD ?= build-asan
DEB_BUILD  ?= build-deb
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja
# Our own trees stop at the first warning; a plain `cmake` configure (a packager's) does not.
CMAKE_OURS := $(CMAKE_GEN) -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

.PHONY: run test build build-all asan deps deps-test bench fuzz deb clean server sim balance

deps:
	@scripts/install-deps run

deps-test:
	@scripts/install-deps test

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_OURS) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Only what playing needs: the game, the asset generator and the assets it writes.
build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target velquor assets

run: build
	$(BUILD)/velquor $(ARGS)

# The game server on 127.0.0.1:8710, its SQLite file under $XDG_DATA_HOME/velquor-server
# (~/.local/share/velquor-server); `make run` in another terminal plays against it.
SERVER_DATA = $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/velquor-server
server: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target velquor-server
	@mkdir -p "$(SERVER_DATA)"
	$(BUILD)/velquor-server --port 8710 --db "$(SERVER_DATA)/velquor.db" $(ARGS)

# The same tree with the tests and benchmarks turned on (re-running cmake on a configured tree
# takes a second and rebuilds nothing that was built).
build-all: deps-test $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON -DVQ_BENCH=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The normal tree, then the same tests under AddressSanitizer and UBSan in a second tree
# that borrows the first tree's generated assets (so it builds no asset generator). It stays
# at -O0: -O1 runs the suite about 25 s faster but takes about 60 s longer to compile, and a
# clean clone compiles everything. The crash report tests install their own handlers for the
# fatal signals, which ASan must let them do.
# Both ctest runs have a throw-away PostgreSQL cluster beside them (scripts/with-postgres), so
# the server's tests cover both of its back ends.
test: build-all
	$(CURDIR)/scripts/with-postgres sh -c 'cd $(BUILD) && ctest --output-on-failure -j $(JOBS)'
	@test -f $(ASAN_BUILD)/build.ninja || cmake -S . -B $(ASAN_BUILD) $(CMAKE_OURS) \
	  -DCMAKE_BUILD_TYPE=Debug \
	  -DVQ_SANITIZE=ON -DBUILD_TESTING=ON -DVQ_BENCH=OFF \
	  -DVQ_SHARED_ASSETS=$(abspath $(BUILD))
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:allow_user_segv_handler=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  $(CURDIR)/scripts/with-postgres ctest --output-on-failure -j $(JOBS)

# velquor-sim, the bot that plays the game headless (tools/sim; `$(BUILD)/velquor-sim --help`).
sim: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target velquor-sim

# The balance report's figures and plots (docs/balance.md): several minutes of bots playing.
balance: sim
	@scripts/install-deps balance
	scripts/balance-report $(BUILD) docs/balance

bench: deps-test $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DVQ_BENCH=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: deps-test
	cmake -S . -B build-fuzz $(CMAKE_OURS) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVQ_FUZZ=ON -DVQ_ASSETS=OFF
	cmake --build build-fuzz -j $(JOBS)

# A Debian package of the game as a distribution would ship it: the program in /usr/games,
# its pictures and sounds in /usr/share/velquor, built with Debian's hardening flags. The
# package lands in $(DEB_BUILD)/.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: deps-test
	@test -f $(DEB_BUILD)/build.ninja || \
	  CFLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CFLAGS)" \
	  CXXFLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  LDFLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
	  cmake -S . -B $(DEB_BUILD) $(CMAKE_GEN) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB
	@ls $(DEB_BUILD)/*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(DEB_BUILD) build-fuzz
