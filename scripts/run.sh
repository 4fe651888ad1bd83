#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program on the simulated microscope.
# Arguments are passed to the program (for example -nogui). Without a display it runs under Xvfb.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
orvanta_install_packages
orvanta_build
program="$ORVANTA_BUILD/bin/Orvanta"
if [ ! -x "$program" ]; then
  echo "The desktop program is not built yet; see README.md for what runs today." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$program" "$@"
fi
exec "$program" "$@"
