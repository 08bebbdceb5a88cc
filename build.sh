#!/usr/bin/env bash
# Set-up, build, run and test Quarvel on Debian 12.
#   ./build.sh run [FILE.qvp]   build and start the program
#   ./build.sh test             build and run every test (window tests under Xvfb)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libglu1-mesa-dev
  qt6-translations-l10n libgtest-dev libgmock-dev xvfb xauth fonts-dejavu-core)
if [ "${1:-}" = test ]; then
  PACKAGES+=(clang libclang-rt-14-dev locales clang-format git poppler-utils)
fi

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

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_WERROR=ON >/dev/null
  cmake --build build -j"$(nproc)"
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

case "${1:-}" in
  run)
    install_missing
    build
    shift
    exec ./build/quarvel "$@"
    ;;
  test)
    install_missing
    check_format
    build
    cd build
    # The window and OpenGL tests need a display; CI has none. -noreset keeps the server up
    # between the many short test processes instead of regenerating it after each.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: $0 run [FILE.qvp] | test" >&2
    exit 2
    ;;
esac
