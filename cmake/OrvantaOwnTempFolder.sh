#!/bin/sh
# Runs a test (its command line in the arguments) with a temp folder of its own (TMPDIR), made
# inside the temp folder it was given and removed after it: what the test and the programs it
# starts keep in the temp folder, or what they or a cleaner remove from it, reaches no other test.
own="$(mktemp -d "${TMPDIR:-/tmp}/orvanta-test.XXXXXX")" || exit 1
trap 'rm -rf "$own"' EXIT
TMPDIR="$own" "$@"
