#!/bin/sh
# Runs a test (its command line in the arguments) in a network and an IPC namespace of its own, with
# only a loopback: the camera servers and discovery of the computer and of every other test stay out
# of its sight, and its own out of theirs. (The desktop program's single-instance guard is a lock in
# its data folder, which no namespace divides: each test gives the program a data folder of its own.) The build was configured for it
# (ORVANTA_TEST_OWN_NETWORKS) because scripts/test.sh found that this computer allows it.
if ! unshare -n -i true 2>/dev/null; then
  echo "Cannot make a network namespace for this test (needs root and a kernel that allows it);" \
    "configure with -DORVANTA_TEST_OWN_NETWORKS=OFF to run the tests that use the fixed ports one at a time" >&2
  exit 1
fi
exec unshare -n -i sh -c 'ip link set lo up && exec "$@"' sh "$@"
