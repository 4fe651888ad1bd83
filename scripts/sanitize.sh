#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer into a folder of its
# own (build-sanitize/ beside the ordinary build/, which it never touches) and runs the whole test
# suite there. Any memory error or undefined behaviour ends the test it happens in, with its stack,
# so a passing run means the suite ran clean. Slow (a cold build and a suite several times slower
# than the ordinary one), so it is not part of CI: run it before closing work on memory, casts or
# threads.
#
#   scripts/sanitize.sh [--build-only] [--jobs N] [CTEST_ARGS...]
#
#   --build-only  stop after the build
#   --jobs N      compile and test with N jobs at once (default: ORVANTA_JOBS, else every core)
#   CTEST_ARGS    passed to ctest, e.g. -R corvel to run part of the suite
#
# The tests run as scripts/test.sh runs them: those on the fixed ports under the ports lock, the
# others beside them. ORVANTA_SANITIZE_BUILD names another build folder.
#
# Sanitizer settings and why:
# - float-cast-overflow is named besides "undefined": GCC leaves it out of that group, and a double
#   cast to an int it does not fit is exactly the undefined behaviour that x86-64 hides (it gives
#   the int minimum).
# - Leaks are not checked: Qt, fontconfig and the X and GL libraries keep allocations until exit on
#   purpose, and their reports would bury ours; ownership is covered by the tests themselves.
# - The libFuzzer binaries are not built (ORVANTA_FUZZ_WORKS=OFF): clang links its own sanitizer
#   runtime, which cannot share a process with the libraries GCC built here; their seeds are still
#   replayed by the ordinary FuzzReplay tests, sanitized.
# - Test time-outs are three times the ordinary ones (ORVANTA_TEST_TIMEOUT_FACTOR): a sanitized
#   program runs two to five times slower, and a time-out is a failure, never a skip.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ORVANTA_BUILD="${ORVANTA_SANITIZE_BUILD:-$root/build-sanitize}"
source "$root/scripts/common.sh"
orvanta_sanitizer_options sanitize "$@"
set -- "${orvanta_rest_args[@]}"
orvanta_jobs >/dev/null

sanitizers="address,undefined,float-cast-overflow"
# -O1 with line tables: readable stacks at a fraction of the cost of full debug information.
compile_flags="-O1 -g1 -fsanitize=$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer"
link_flags="-fsanitize=$sanitizers"

started=$(date +%s)
orvanta_install_packages
orvanta_configure \
  -DCMAKE_BUILD_TYPE=Sanitize \
  -DORVANTA_BUILD_BENCH=OFF \
  -DORVANTA_FUZZ_WORKS=OFF \
  -DORVANTA_TEST_TIMEOUT_FACTOR=3 \
  "-DCMAKE_C_FLAGS=$compile_flags" \
  "-DCMAKE_CXX_FLAGS=$compile_flags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$link_flags" \
  "-DCMAKE_SHARED_LINKER_FLAGS=$link_flags" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$link_flags" >/dev/null
orvanta_compile
built=$(date +%s)
echo "sanitize: build took $(( (built - started) / 60 )) min $(( (built - started) % 60 )) s"
if [ "$build_only" -eq 1 ]; then
  exit 0
fi

# halt_on_error: the first report ends the test, so none is lost among later output.
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:abort_on_error=1:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
orvanta_run_tests "$@" || status=$?
finished=$(date +%s)
echo "sanitize: suite took $(( (finished - built) / 60 )) min $(( (finished - built) % 60 )) s"
exit "$status"
