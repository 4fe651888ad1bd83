#!/usr/bin/env bash
# What a new machine pays: clones the committed checkout into a scratch folder, configures, builds
# and tests it exactly as .ci/run does, cold (compiler cache off) and pinned to a few cores, and
# prints wall and CPU time of each phase and the size of the build folder.
#
#   scripts/build-cost.sh [--cores N] [--cpus LIST] [--keep] [--no-tests] [SCRATCH]
#
#   --cores N    pin to N cores (default 2): the last N of this machine unless --cpus names them
#   --cpus LIST  the cores to pin to, as taskset takes them (e.g. 6,7 or 0-1)
#   --keep       keep the scratch folder (default: removed at the end)
#   --no-tests   stop after the build
#   SCRATCH      where to clone (default: a new folder under /tmp)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cores=2
cpus=""
keep=0
run_tests=1
scratch=""
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores="$2"; shift 2 ;;
    --cpus) cpus="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    --no-tests) run_tests=0; shift ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    -*) echo "build-cost: unknown option $1" >&2; exit 2 ;;
    *) scratch="$1"; shift ;;
  esac
done
case "$cores" in ''|*[!0-9]*) echo "build-cost: --cores wants a whole number" >&2; exit 2 ;; esac
available="$(nproc --all)"
if [ "$cores" -lt 1 ] || [ "$cores" -gt "$available" ]; then
  echo "build-cost: --cores must lie between 1 and $available" >&2
  exit 2
fi
if [ -z "$cpus" ]; then
  cpus="$((available - cores))-$((available - 1))"
fi

if [ -z "$scratch" ]; then
  scratch="$(mktemp -d /tmp/orvanta-build-cost.XXXXXX)"
elif [ -e "$scratch" ] && [ -n "$(ls -A "$scratch" 2>/dev/null)" ]; then
  echo "build-cost: $scratch exists and is not empty" >&2
  exit 2
fi
cleanup() { if [ "$keep" -eq 0 ]; then rm -rf "$scratch"; fi; }
trap cleanup EXIT

source="$scratch/src"
log="$scratch/build-cost.log"
mkdir -p "$scratch"
git clone -q --no-hardlinks "$root" "$source"
commit="$(git -C "$source" rev-parse --short HEAD)"

# Packages are set up first and not counted: a machine pays for them once, not per build.
bash -c "source '$source/scripts/common.sh' && orvanta_install_packages" >>"$log" 2>&1

# Runs one phase of the clone's own scripts, pinned and cold; prints "wall user sys" in seconds.
timed_phase() {
  local phase="$1"
  local figures="$scratch/time.$phase"
  local TIMEFORMAT="%R %U %S"
  local status=0
  { time (
      export CCACHE_DISABLE=1
      taskset -c "$cpus" bash -c "source '$source/scripts/common.sh' && $phase" >>"$log" 2>&1
    ) ; } 2>"$figures" || status=$?
  cat "$figures"
  return "$status"
}

row() {
  local name="$1" wall user sys
  read -r wall user sys <<<"$2"
  awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" \
    'BEGIN { printf "%-10s %9.0f s %9.0f s  (%5.1f min wall)\n", n, w, u + s, w / 60 }'
}

echo "build-cost: commit $commit, cores $cpus ($cores), compiler cache off, log $log"
failed=""
configure="$(timed_phase orvanta_configure)" || failed="configure"
build="0 0 0"
tests="0 0 0"
if [ -z "$failed" ]; then
  build="$(timed_phase orvanta_compile)" || failed="build"
fi
if [ -z "$failed" ] && [ "$run_tests" -eq 1 ]; then
  tests="$(timed_phase orvanta_run_tests)" || failed="tests"
fi

build_dir="$source/build"
size_mb="$(du -sm "$build_dir" 2>/dev/null | cut -f1)"
compiles="$(grep -c -E '\.o: ' <(ninja -C "$build_dir" -t targets all 2>/dev/null) || true)"

printf '%-10s %11s %11s\n' phase wall cpu
row configure "$configure"
row build "$build"
row tests "$tests"
total="$(awk -v a="$configure" -v b="$build" -v c="$tests" 'BEGIN {
  split(a, x, " "); split(b, y, " "); split(c, z, " ");
  printf "%s %s %s", x[1] + y[1] + z[1], x[2] + y[2] + z[2], x[3] + y[3] + z[3] }')"
row total "$total"
echo "build folder: ${size_mb} MB; object files: ${compiles}"
if [ -n "$failed" ]; then
  echo "build-cost: the $failed phase failed; see $log (kept)" >&2
  keep=1
  exit 1
fi
