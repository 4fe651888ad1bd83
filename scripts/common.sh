#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing, then configures
# and builds the tree. Sourced, not run.
set -euo pipefail

ORVANTA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORVANTA_BUILD="${ORVANTA_BUILD:-$ORVANTA_ROOT/build}"
# Held by every run that uses the programs' fixed ports (discovery UDP 45454, control TCP 64200,
# frame stream TCP 49681), so that runs on one computer take turns on them.
ORVANTA_PORTS_LOCK="${ORVANTA_PORTS_LOCK:-/tmp/orvanta-ports.lock}"

ORVANTA_PACKAGES=(
  cmake ninja-build g++ lld pkg-config ccache
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qtdeclarative5-dev qttools5-dev-tools
  qttranslations5-l10n
  libfreeimage-dev libjpeg-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
  clang libclang-rt-dev
  xvfb xauth
  # Fonts of the fourteen languages: Latin, Cyrillic and Arabic; Chinese, Japanese and Korean; Hindi.
  fonts-dejavu-core fonts-wqy-microhei fonts-lohit-deva
  libvips-tools
  poppler-utils
  iproute2 util-linux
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
  # Where the tests can have networks of their own, each test that uses the fixed ports runs in
  # one, so that they need not take turns (cmake/OrvantaBuild.cmake).
  orvanta_private_network
  local own_networks=OFF
  [ ${#ORVANTA_NETWORK_PREFIX[@]} -gt 0 ] && own_networks=ON
  cmake -S "$ORVANTA_ROOT" -B "$ORVANTA_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_TEST_OWN_NETWORKS="$own_networks" "$@"
}

# The options of the sanitizer builds' scripts: --build-only (sets build_only=1) and --jobs N; what
# follows them is left, for ctest, in orvanta_rest_args. `name` names the script in its messages.
orvanta_sanitizer_options() {
  local name="$1"
  shift
  build_only=0
  while [ $# -gt 0 ]; do
    case "$1" in
      --build-only) build_only=1; shift ;;
      --jobs)
        [ $# -ge 2 ] || { echo "$name: --jobs wants a number" >&2; exit 2; }
        export ORVANTA_JOBS="$2"
        shift 2
        ;;
      *) break ;;
    esac
  done
  orvanta_rest_args=("$@")
}

# How many compilations or tests run at once: every core of this computer, or ORVANTA_JOBS when it
# asks for another number (a computer busy with other work, a test of a smaller one).
orvanta_jobs() {
  local jobs="${ORVANTA_JOBS:-$(nproc)}"
  case "$jobs" in
    ''|*[!0-9]*|0) echo "ORVANTA_JOBS must be a whole number of at least 1, not \"$jobs\"" >&2; return 2 ;;
  esac
  echo "$jobs"
}

orvanta_compile() {
  orvanta_cache_environment
  local jobs
  jobs="$(orvanta_jobs)"
  cmake --build "$ORVANTA_BUILD" -j "$jobs"
}

orvanta_build() {
  orvanta_configure "$@"
  orvanta_compile
}

# The number of tests a ctest selection would run (arguments as for ctest).
orvanta_count_tests() {
  ctest --test-dir "$ORVANTA_BUILD" -N "$@" | sed -n 's/^Total Tests: *//p'
}

# "N% tests passed, F tests failed out of T" of a ctest log, as "T F".
orvanta_test_totals() {
  sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\2 \1/p' "$1" | tail -n 1
}

# The command prefix that runs a command on a network of its own, with only a loopback, when this
# computer allows it (root, a kernel that lets us make the namespace): the tests then meet no
# camera server of the computer on its ports or on discovery, nor another run of the tests. Empty
# where it cannot be had (or ORVANTA_SHARED_NETWORK=1): the ports lock and the tests' own checks
# for foreign servers hold then.
orvanta_private_network() {
  ORVANTA_NETWORK_PREFIX=()
  [ "${ORVANTA_SHARED_NETWORK:-0}" = 1 ] && return 0
  [ "$(id -u)" -eq 0 ] || return 0
  command -v unshare >/dev/null && command -v ip >/dev/null || return 0
  unshare -n -i sh -c 'ip link set lo up' 2>/dev/null || return 0
  ORVANTA_NETWORK_PREFIX=(unshare -n -i sh -c 'ip link set lo up && exec "$@"' sh)
}

# Whether the build runs each test that uses the fixed ports in a network of its own
# (orvanta_configure decided it).
orvanta_tests_own_networks() {
  grep -q '^ORVANTA_TEST_OWN_NETWORKS:BOOL=ON$' "$ORVANTA_BUILD/CMakeCache.txt" 2>/dev/null
}

# Runs the tests (arguments as for ctest, e.g. -R basalt) and ends with one line "tests: N passed,
# N failed". Where each test that uses the fixed ports has a network of its own, all tests run in
# one CTest run on every job. Elsewhere those labelled "ports" run under the ports lock, one at a
# time (CTest's resource lock "ports" within the run), while the others run beside them on the
# remaining jobs without the lock; the second run's output follows the first's.
orvanta_run_tests() {
  export QT_QPA_PLATFORM=offscreen
  local jobs
  jobs="$(orvanta_jobs)"
  local common=(--test-dir "$ORVANTA_BUILD" --output-on-failure)
  orvanta_private_network
  if [ ${#ORVANTA_NETWORK_PREFIX[@]} -gt 0 ]; then
    echo "The tests run on networks of their own (loopback only); ORVANTA_SHARED_NETWORK=1 runs them on this computer's"
  fi
  local port_tests other_tests
  port_tests="$(orvanta_count_tests -L '^ports$' "$@")"
  other_tests="$(orvanta_count_tests -LE '^ports$' "$@")"
  if [ "${port_tests:-0}" -eq 0 ] && [ "${other_tests:-0}" -eq 0 ]; then
    echo "No tests were found" >&2
    return 8
  fi
  local logs
  logs="$(mktemp -d)"
  local other_status=0 ports_status=0 other_pid=""
  if orvanta_tests_own_networks; then
    "${ORVANTA_NETWORK_PREFIX[@]}" ctest "${common[@]}" -j "$jobs" "$@" 2>&1 | tee "$logs/all.log" \
      || other_status=$?
  else
    if [ "$other_tests" -gt 0 ]; then
      local other_jobs=$(( jobs > 1 && port_tests > 0 ? jobs - 1 : jobs ))
      "${ORVANTA_NETWORK_PREFIX[@]}" ctest "${common[@]}" -LE '^ports$' -j "$other_jobs" "$@" >"$logs/other.log" 2>&1 &
      other_pid=$!
    fi
    if [ "$port_tests" -gt 0 ]; then
      echo "Waiting for the ports lock $ORVANTA_PORTS_LOCK (held while tests use the fixed ports)"
      flock "$ORVANTA_PORTS_LOCK" "${ORVANTA_NETWORK_PREFIX[@]}" ctest "${common[@]}" -L '^ports$' "$@" 2>&1 \
        | tee "$logs/ports.log" \
        || ports_status=$?
    fi
    if [ -n "$other_pid" ]; then
      wait "$other_pid" || other_status=$?
      cat "$logs/other.log"
    fi
  fi
  local total=0 failed=0 log counts
  for log in "$logs/all.log" "$logs/ports.log" "$logs/other.log"; do
    [ -f "$log" ] || continue
    counts="$(orvanta_test_totals "$log")"
    if [ -n "$counts" ]; then
      total=$(( total + ${counts% *} ))
      failed=$(( failed + ${counts#* } ))
    fi
  done
  rm -rf "$logs"
  echo
  echo "tests: $(( total - failed )) passed, $failed failed"
  if [ "$ports_status" -ne 0 ]; then
    return "$ports_status"
  fi
  return "$other_status"
}
