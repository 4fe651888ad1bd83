#!/usr/bin/env bash
# Builds the tree with ThreadSanitizer into a folder of its own (build-tsan/ beside the ordinary
# build/, which it never touches) and runs tests there. Any data race ends the test it happens in,
# with the stacks of both accesses, so a passing test ran without one (cmake/OrvantaThreadSanitizer.cmake
# says how Qt's locks are shown to the sanitizer and what is left out). Slow (a cold build, and tests
# five to fifteen times slower than in the ordinary build), so it is not part of CI: run it before
# closing work on threads.
#
#   scripts/thread-sanitize.sh [--build-only] [--jobs N] [CTEST_ARGS...]
#
#   --build-only  stop after the build
#   --jobs N      compile and test with N jobs at once (default: ORVANTA_JOBS, else every core)
#   CTEST_ARGS    passed to ctest; without them the tests of the image library and the big image
#                 run (their decoder sessions and compose threads), and only what they need is built
#
# The tests run as scripts/test.sh runs them. ORVANTA_TSAN_BUILD names another build folder.
#
# Settings and why:
# - GCC's sanitizer, as the rest of the tree is built with GCC.
# - The image decoder is built with the sanitizer too, so it has no memory budget of its own (the
#   sanitizer's shadow takes the address space the budget limits); the tests of that budget skip.
# - Test time-outs are five times the ordinary ones (ORVANTA_TEST_TIMEOUT_FACTOR): a program runs
#   five to fifteen times slower, and a time-out is a failure, never a skip.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ORVANTA_BUILD="${ORVANTA_TSAN_BUILD:-$root/build-tsan}"
source "$root/scripts/common.sh"
orvanta_sanitizer_options thread-sanitize "$@"
set -- "${orvanta_rest_args[@]}"
orvanta_jobs >/dev/null

# -O1 with full debug information: the sanitizer's stacks name every line.
flags="-O1 -g"
selection=("$@")
targets=()
if [ ${#selection[@]} -eq 0 ]; then
  selection=(-R '^(pixwright|big_image)\.')
  targets=(platform/pixwright/all plugins/big_image/all)
fi

started=$(date +%s)
orvanta_install_packages
orvanta_configure \
  -DCMAKE_BUILD_TYPE=ThreadSanitize \
  -DORVANTA_THREAD_SANITIZER=ON \
  -DORVANTA_BUILD_BENCH=OFF \
  -DORVANTA_FUZZ_WORKS=OFF \
  -DORVANTA_TEST_TIMEOUT_FACTOR=5 \
  "-DCMAKE_C_FLAGS=$flags" \
  "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
if [ ${#targets[@]} -eq 0 ]; then
  orvanta_compile
else
  orvanta_cache_environment
  cmake --build "$ORVANTA_BUILD" -j "$(orvanta_jobs)" --target "${targets[@]}"
fi
built=$(date +%s)
echo "thread-sanitize: build took $(( (built - started) / 60 )) min $(( (built - started) % 60 )) s"
if [ "$build_only" -eq 1 ]; then
  exit 0
fi

status=0
orvanta_run_tests "${selection[@]}" || status=$?
finished=$(date +%s)
echo "thread-sanitize: tests took $(( (finished - built) / 60 )) min $(( (finished - built) % 60 )) s"
exit "$status"
