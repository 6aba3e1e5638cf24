# The newcomer's commands: `make run` plays the player's demo, `make test` runs the tests.
# Each installs what a fresh machine lacks and configures and builds first.

.PHONY: all setup build run test asan clang bench fuzz soak soak-console windows test-windows \
	pictures manual bench-windows package package-windows mutants mutants-changed format \
	format-check clean

all: build

setup:
	@tools/setup-deps

build: setup
	cmake --preset release
	cmake --build --preset release

# The demo needs the player and the plug-ins only (and the host libraries they link).
run: setup
	cmake --preset release
	cmake --build --preset release --target qem-player qem-dossier qem-panorama
	build/bin/qem-player player/demo.play

# The tests run side by side, as many at a time as the machine has cores (TESTJOBS to choose).
TESTJOBS ?= $(shell nproc 2>/dev/null || echo 1)
test: build
	ctest --preset release --parallel $(TESTJOBS)

# The Windows build (mingw-w64, into build-windows/): lumo.dll, qem.dll, the two plug-in DLLs
# and qem-player.exe. Installs the cross compiler, wine and Xvfb first when they are missing.
windows:
	@tools/setup-deps --windows
	cmake --preset windows
	cmake --build --preset windows

# The whole test suite of the Windows build under wine (tools/test-windows), beside the
# Linux player, whose traces the Windows player's must equal.
test-windows: windows build
	tools/test-windows

# A Windows program of the build under wine and Xvfb, its exit status handed on by winerun
# (tests/winerun/), which wine's kill of a program slow to unload its OpenGL driver cannot take.
UNDERWINE = tools/under-wine wine build-windows/bin/winerun.exe

# The README's pictures (docs/pictures/*.png): the Windows player draws the frames of
# docs/pictures/pictures.play through Direct3D 9 under wine and Xvfb and writes them as PNG,
# with the presenter's view of the last one (operator-presenter.png) and one live frame after.
pictures: windows
	$(UNDERWINE) build-windows/bin/qem-player.exe --presenter --labels --frames 1 \
	  --png docs/pictures docs/pictures/pictures.play >/dev/null
	for made in docs/pictures/last.png docs/pictures/operator.png docs/pictures/*-presenter.png; do \
	  [ "$$made" = docs/pictures/operator-presenter.png ] || rm -f "$$made"; \
	done

# The picture manual (docs/manual/): every key of the sample's key table typed in its mode and
# the frames before and after it, drawn in-process by the Windows build under wine and Xvfb
# (manual/), a page a mode. The plug-ins' lines on standard error are kept out of sight unless
# it fails.
manual: windows
	rm -rf docs/manual
	$(UNDERWINE) build-windows/bin/manual.exe docs/manual 2>build-windows/manual.log \
	  || { grep -v '^qem: main\|^Loading (qem)' build-windows/manual.log >&2; exit 1; }

# What a user takes: build/package/qem-plugins-VERSION-Linux.tar.gz (what cmake --install
# puts under bin/, lib/ and share/qem/), and for Windows
# build-windows/package/qem-plugins-VERSION-windows-x64.zip.
package: build
	cd build && cpack

package-windows: windows
	cd build-windows && cpack

# The test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: setup
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan --parallel $(TESTJOBS)

# The same build with clang, warnings as errors.
clang: setup
	cmake --preset clang
	cmake --build --preset clang
	ctest --preset clang --parallel $(TESTJOBS)

# The benchmarks on the release build: every figure beside its floor, three runs each, then
# each program's table of figures with their floor ratios and goals.
# Each program runs on one core (BENCHCPU, the last by default), so that the scheduler does
# not move a figure from core to core while it runs.
BENCHCPU ?= $(shell echo $$(($$(nproc) - 1)))
bench: build
	for program in dossier_bench panorama_bench module_bench player_bench; do \
	  taskset -c $(BENCHCPU) build/bin/$$program --benchmark_min_warmup_time=0.05 \
	    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
	    || exit 1; \
	done

# The drawing's benchmark on the Windows build under wine and Xvfb (bench/windows/): one frame
# of the sample dossier drawn through Direct3D 9 beside the same frame not drawn.
bench-windows: windows
	$(UNDERWINE) build-windows/bin/drawframe.exe 2>/dev/null

# The libFuzzer targets (clang, in build-fuzz/), each for FUZZ_SECONDS with FUZZ_JOBS
# processes, from the seed corpora in fuzz/corpus/. Any finding fails (fuzz/run).
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz
	fuzz/run dossier $(FUZZ_SECONDS) $(FUZZ_JOBS)
	fuzz/run panorama $(FUZZ_SECONDS) $(FUZZ_JOBS)
	fuzz/run readers $(FUZZ_SECONDS) $(FUZZ_JOBS)

# A million frames of the sample dossier with random typing, beside a field test running its
# stages; fails when the memory grows (fuzz/soak.cpp).
soak: setup
	cmake --preset fuzz
	cmake --build --preset fuzz --target qem-soak
	build-fuzz/bin/qem-soak

# The console's record under hostile timing: SOAK_SESSIONS console sessions under tmux, with
# keys in bursts and one by one, endings right after a key and signals, beside a busy thread
# on every core; each record must replay to its live trace (tests/consolesoak/).
SOAK_SESSIONS ?= 300
soak-console: build
	QEM_SOAK_SESSIONS=$(SOAK_SESSIONS) build/bin/console_soak

# Mutation testing of the sources in FILES (tools/mutants): each simple fault, one at a time,
# against the test programs built from the file; lists the faults that no test catches. KINDS
# chooses the kinds of fault by name (default: all): comparison, number, logic, boolean, drop,
# swap, move, order, sign, float, call, string, body, guard (tools/mutants --help says what
# slip each stands for). JOBS workers side by side (default: one per core), each with its own
# copy and build in build-mutants/. A developer's tool: CI does not run it.
FILES ?=
JOBS ?=
KINDS ?=
mutants: setup
	@test -n "$(FILES)" || { echo 'usage: make mutants FILES="common/*.cpp ..." [KINDS=swap,move,...] [JOBS=N]' >&2; exit 2; }
	tools/mutants $(if $(JOBS),--jobs $(JOBS)) $(if $(KINDS),--kinds $(KINDS)) $(FILES)

# The quick run before stopping: mutants over the sources that differ from BASE
# (tools/changed-sources: the upstream branch, or the last commit's parent).
BASE ?=
mutants-changed: setup
	@files="$$(tools/changed-sources $(BASE))"; \
	if [ -z "$$files" ]; then echo "mutants-changed: no source of the tested folders changed"; \
	else tools/mutants $(if $(JOBS),--jobs $(JOBS)) $(if $(KINDS),--kinds $(KINDS)) $$files; fi

# The formatting of every C++ file of the tree, as .clang-format has it: format-check fails on
# a file that differs (CI runs it), format rewrites them.
format-check: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

format: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan build-clang build-fuzz build-windows build-mutants
