#!/usr/bin/env bash
# Set-up, build, run and test Quarvel on Debian 12.
#   ./build.sh run [FILE.qvp]   build the program and its data (nothing else) and start it
#   ./build.sh test             build everything and run every test (window tests under Xvfb),
#                               then the whole suite again under AddressSanitizer and UBSan
#   ./build.sh deb              build the program and the Debian package into build/paquete/
#   ./build.sh asan             the sanitizer suite alone
#   ./build.sh bench            measure the views against bare OpenGL, write docs/rendimiento.md
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libglu1-mesa-dev libegl-dev
  qt6-translations-l10n libgtest-dev libgmock-dev xvfb xauth fonts-dejavu-core)
if [ "${1:-}" = test ] || [ "${1:-}" = asan ]; then
  PACKAGES+=(clang libclang-rt-14-dev locales clang-format git poppler-utils)
fi
# The program icon is rendered from its SVG; the package, menu entry, file type and
# software-centre description are built and checked with Debian's own tools.
PACKAGES+=(qt6-svg-dev)
case "${1:-}" in
  test | deb) PACKAGES+=(dpkg-dev desktop-file-utils appstream shared-mime-info) ;;
esac

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the targets named (the program and its data: quarvel_programa), or everything.
build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_WERROR=ON >/dev/null
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build build -j"$(nproc)" "${targets[@]}"
}

# Every C++ file must be as clang-format leaves it, so that a diff shows only real changes.
check_format() {
  local files=()
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
  else
    mapfile -t files < <(find . -path ./build -prune -o -path './build-*' -prune -o \
      \( -name '*.cpp' -o -name '*.h' \) -print)
  fi
  if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "Unformatted code: run clang-format -i on the files named above." >&2
    exit 1
  fi
}

# The whole suite again in a second build with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan): any leak, bad memory access or undefined behaviour fails the test it happens
# in. Leaks inside system libraries are suppressed in tests/sanitizers/lsan.supp, one commented
# entry per library. The compiler cache, when there is one, serves both builds; the fuzz
# targets and their short runs belong to the main build only.
sanitizer_suite() {
  local cache=()
  command -v ccache >/dev/null && cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_WERROR=ON \
    -DQUARVEL_SANITIZE=ON "${cache[@]}" >/dev/null
  cmake --build build-asan -j"$(nproc)"
  export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=0
  export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  local pantalla=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
  (cd build-asan && "${pantalla[@]}" ctest --output-on-failure -j"$(nproc)") && return 0
  # LeakSanitizer stops every thread at exit to look for leaks; twice in some thousand runs
  # its own tracer crashed there ("Tracer caught signal 11"), after the test had passed. Only
  # then are the tests that failed run once more; anything the sanitizers find fails again.
  grep -q "Tracer caught signal" build-asan/Testing/Temporary/LastTest.log || return 1
  echo "LeakSanitizer's tracer crashed: the failed tests once more" >&2
  (cd build-asan && "${pantalla[@]}" ctest --output-on-failure --rerun-failed)
}

# The .deb, from the program and data already built: its dependencies come from dpkg-shlibdeps.
package_deb() {
  (cd build && cpack -G DEB -B paquete)
  ls build/paquete/*.deb
}

# The benchmark of the views: built with optimisation, run under Xvfb like the tests, its
# table written to docs/rendimiento.md. Extra arguments go to Google Benchmark.
bench() {
  PACKAGES+=(libbenchmark-dev)
  install_missing
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_WERROR=ON >/dev/null
  cmake --build build -j"$(nproc)" --target quarvel_bench
  local notas="${QUARVEL_BENCH_NOTAS:-}"
  xvfb-run -a -s "-screen 0 1280x1024x24" ./build/quarvel_bench --informe=docs/rendimiento.md \
    --notas="$notas" "$@"
}

case "${1:-}" in
  bench)
    shift
    bench "$@"
    ;;
  deb)
    install_missing
    build quarvel_programa
    package_deb
    ;;
  run)
    install_missing
    build quarvel_programa
    shift
    exec ./build/quarvel "$@"
    ;;
  test)
    install_missing
    check_format
    build
    # The window and OpenGL tests need a display; CI has none. -noreset keeps the server up
    # between the many short test processes instead of regenerating it after each.
    (cd build && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)")
    sanitizer_suite
    ;;
  asan)
    install_missing
    sanitizer_suite
    ;;
  *)
    echo "usage: $0 run [FILE.qvp] | test | asan | deb | bench" >&2
    exit 2
    ;;
esac
