#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing, then configures
# and builds the tree. Sourced, not run.
set -euo pipefail

ORVANTA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORVANTA_BUILD="${ORVANTA_BUILD:-$ORVANTA_ROOT/build}"

ORVANTA_PACKAGES=(
  cmake ninja-build g++ lld pkg-config ccache
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qtdeclarative5-dev qttools5-dev-tools
  qttranslations5-l10n
  libfreeimage-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
  clang libclang-rt-dev
  xvfb xauth
  # Fonts of the fourteen languages: Latin, Cyrillic and Arabic; Chinese, Japanese and Korean; Hindi.
  fonts-dejavu-core fonts-wqy-microhei fonts-lohit-deva
  libvips-tools
  poppler-utils
)

orvanta_install_packages() {
  local missing=()
  local pkg
  for pkg in "${ORVANTA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Missing packages: ${missing[*]} (run as root or install sudo)" >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The compiler cache lives outside the checkout, keyed on paths relative to it, so that a fresh
# clone elsewhere reuses earlier compilations. CCACHE_DISABLE=1 builds cold.
orvanta_cache_environment() {
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ORVANTA_ROOT}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
}

orvanta_configure() {
  orvanta_cache_environment
  cmake -S "$ORVANTA_ROOT" -B "$ORVANTA_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

orvanta_compile() {
  orvanta_cache_environment
  cmake --build "$ORVANTA_BUILD" -j "$(nproc)"
}

orvanta_build() {
  orvanta_configure "$@"
  orvanta_compile
}

orvanta_run_tests() {
  export QT_QPA_PLATFORM=offscreen
  ctest --test-dir "$ORVANTA_BUILD" --output-on-failure --no-tests=error -j "$(nproc)" "$@"
}
