#!/usr/bin/env bash
# Vantorel on Linux: installs what is missing, builds with MinGW-w64 and runs
# the programs and tests under Wine.
#   ./build.sh run [args]  build and start the editor (arguments go to it)
#   ./build.sh test        build both targets and run every test
#   ./build.sh bench [SECTION ...]
#                          build and run the benchmarks (all, or the named
#                          sections: effects, compose, canvas, frame, ...)
#   ./build.sh build       build both targets only
#   ./build.sh check SUITE [FILTER]
#                          build the 64-bit target and run one test suite,
#                          optionally only the tests the gtest FILTER names
#   ./build.sh vtldoc ARGS build and run the document tool (Linux paths work)
#   ./build.sh screenshots take the README's pictures of the running editor
#                          into docs/
set -euo pipefail

root=$(cd "$(dirname "$0")" && pwd)
build="${VANTOREL_BUILD_DIR:-$root/build}"
# VANTOREL_JOBS caps the parallel jobs where several trees build on one machine.
jobs=${VANTOREL_JOBS:-$(nproc)}
export WINEPREFIX="$build/wineprefix"
# ccache, where installed, shares its results between checkouts of the tree and
# keeps them across precompiled headers.
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"

packages=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools
          wine64 xvfb xauth fonts-liberation fonts-dejavu-core googletest cmake
          make python3 python3-pil)
bench_packages=(python3-opencv python3-numpy)

install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
  fi
}

configure_and_build() {  # arch [extra cmake args]
  local arch=$1; shift
  local dir="$build/$arch"
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$arch.cmake" "$@" >/dev/null
  else
    cmake "$dir" "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$jobs" -- --no-print-directory
}

build_all() {
  configure_and_build x86_64 -DVANTOREL_RUN_TESTS=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/wine-run"
  # The 32-bit programs are compiled and linked only: this kernel cannot run
  # them, so their tests are not built either.
  configure_and_build i686 -DVANTOREL_TESTS=OFF
}

xvfb_pid=""
start_display() {
  # Start from a number of this process's own so that parallel runs do not race.
  local n=$((90 + $$ % 400))
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && return 0; sleep 0.1; done
  echo "Xvfb did not start" >&2
  exit 1
}

stop_wine_and_display() {
  WINEPREFIX="$WINEPREFIX" /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}

winepath_of() {  # a Linux path as Wine's drive Z: shows it
  echo "Z:${1//\//\\}"
}

prepare_wine() {
  mkdir -p "$build"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix in $WINEPREFIX"
    "$root/tools/wine-run" wineboot -i >/dev/null 2>&1 || true
    WINEPREFIX="$WINEPREFIX" /usr/lib/wine/wineserver64 -w || true
  fi
  # One server and one set of Wine services for the whole run, started here
  # with their output closed: a service started by the first test would hold
  # CTest's output pipe open and CTest would wait for it forever.
  WINEPREFIX="$WINEPREFIX" /usr/lib/wine/wineserver64 -p 2>/dev/null || true
  "$root/tools/wine-run" wineboot </dev/null >/dev/null 2>&1 || true
  local settings
  for settings in wine-fonts.reg wine-display.reg; do
    "$root/tools/wine-run" regedit /S "$(winepath_of "$root/tools/$settings")" </dev/null >/dev/null 2>&1 || true
  done
}

# The 64-bit target built to run, and Wine ready on a display of its own.
build_and_start_wine() {  # [extra cmake args]
  configure_and_build x86_64 -DVANTOREL_RUN_TESTS=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/wine-run" "$@"
  trap stop_wine_and_display EXIT
  start_display
  prepare_wine
}

command=${1:-test}
[ $# -gt 0 ] && shift
case "$command" in
  build)
    install_missing "${packages[@]}"
    build_all
    ;;
  test)
    install_missing "${packages[@]}"
    build_all
    trap stop_wine_and_display EXIT
    start_display
    prepare_wine
    ctest --test-dir "$build/x86_64" --output-on-failure -j "$jobs"
    ;;
  check)
    [ $# -ge 1 ] || { echo "usage: $0 check SUITE [FILTER]" >&2; exit 2; }
    install_missing "${packages[@]}"
    build_and_start_wine
    GTEST_FILTER="${2:-*}" ctest --test-dir "$build/x86_64" --output-on-failure -R "^$1\$"
    ;;
  run)
    install_missing "${packages[@]}"
    configure_and_build x86_64 -DVANTOREL_RUN_TESTS=ON \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/wine-run"
    if [ -z "${DISPLAY:-}" ]; then
      trap stop_wine_and_display EXIT
      start_display
      echo "No display: Vantorel runs on the private display $DISPLAY."
      echo "Look at it with: DISPLAY=$DISPLAY xwd -root -silent | convert xwd:- screen.png"
    fi
    prepare_wine
    "$root/tools/wine-run" "$build/x86_64/Vantorel/Vantorel.exe" "$@"
    ;;
  bench)
    install_missing "${packages[@]}" "${bench_packages[@]}"
    build_and_start_wine -DVANTOREL_BENCH=ON
    "$root/bench/run" "$build/x86_64" "$@"
    ;;
  screenshots)
    install_missing "${packages[@]}"
    build_and_start_wine
    mkdir -p "$root/docs"
    # The pictures come from a journey through the editor that only runs on request.
    VANTOREL_PROGRAM_DIR="$(winepath_of "$build/x86_64/Vantorel")" \
      VANTOREL_SCREENSHOTS="$(winepath_of "$root/docs")" \
      "$root/tools/wine-run" "$build/x86_64/tests/journey_tests.exe" --gtest_color=no \
      --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
    /usr/bin/python3 -B "$root/tools/shrink-screenshots" "$root"/docs/*.png
    ;;
  vtldoc)
    install_missing "${packages[@]}"
    configure_and_build x86_64 -DVANTOREL_RUN_TESTS=ON \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/wine-run" >&2
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$root/tools/wine-run" wineboot -i >/dev/null 2>&1 || true
    fi
    # Every argument after the command that holds a "/" or names an
    # existing file is a Linux path: the tool gets it as Wine sees it.
    args=("${1:-}")
    [ $# -gt 0 ] && shift
    for arg in "$@"; do
      if [[ "$arg" == */* ]] || [ -e "$arg" ]; then
        args+=("$(winepath_of "$(realpath -m -- "$arg")")")
      else
        args+=("$arg")
      fi
    done
    exec "$root/tools/wine-run" "$build/x86_64/vtldoc.exe" "${args[@]}"
    ;;
  *)
    echo "usage: $0 run [args] | test | check SUITE [FILTER] | bench | build | screenshots | vtldoc ARGS" >&2
    exit 2
    ;;
esac
