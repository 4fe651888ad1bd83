#!/usr/bin/env bash
# Writes one PNG per window, dialog and panel into the folder given, on the simulated microscope:
#   bash scripts/screenshots.sh OUT [LANGUAGE]
# Installs what is missing and builds first, like run.sh, unless ORVANTA_BUILD names a folder that
# holds a build already, which is then used as it stands. Each module's screenshot program runs
# under its own Xvfb server (1920 x 1080 x 24, ended with the module whatever way it ends: see
# scripts/with-xvfb.sh), so layouts are drawn as on a real screen, with a
# data folder of its own, and on a network of its own where the computer allows it (else the
# modules that start the camera server hold the ports lock). A window that should show the camera's
# live image and shows none fails the run, as does any shot that could not be written, a question
# that nobody was there to answer, a state a module waited for in vain (its programs wait for
# states, not for times: only a safety bound of ten minutes a state ends a wait) and anything a
# module says on standard error (a run that succeeds says nothing there). Every shot a module must
# write is named in tools/screenshots/expected-shots.txt: a module that left one out fails too. A
# failed run ends with exit code 1 and names, module by module, what failed (with the module's own
# exit code) and the shots missing.
given_build="${ORVANTA_BUILD:-}"
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
if [ $# -lt 1 ]; then
  echo "usage: bash scripts/screenshots.sh OUT [LANGUAGE]" >&2
  exit 2
fi
out="$(mkdir -p "$1" && cd "$1" && pwd)"
language="${2:-English}"
if [ -n "$given_build" ] && [ -f "$given_build/CMakeCache.txt" ]; then
  echo "Using the build in $given_build as it stands"
else
  orvanta_install_packages
  orvanta_build
fi

# One entry per module that has windows: the program build/shots/shots_<module> writes
# "<module>-<name>.png" for each of them.
SHOTS=(
  recording   # time-lapse, video and slow-motion panels; main window in time-lapse and slow-motion mode; the calibration question before a series; video panel and main window while recording; the close question during a recording; the box of a recording ended by a full disk; the question before a video replaces a file; the boxes of a recording and a series that cannot start, with the reason
  camera_driver   # main window on the network camera, and recording it in video mode (starts OrvantaServer); Preferences on "Network camera" and "Device Configuration"; the colour, black-and-white and exposure tool buttons; colour page and exposure page (expert, auto) in their tools; effect page alone (at each level); pipette magnifier over the live image; the boxes of the server's picture window that ended alone and of its screen that ended; the box of a second desktop program on the same server, which gets no live image; the information box of a camera server without a screen
  halvec  # Prior stage drivers: the port dialog, the XY home-run question, both Z activation questions
  big_image  # main window showing a tiled big image, fitted and at one image pixel per screen pixel; the new image's folder dialog and the warning for a folder that is not empty
  camera_wait  # main window started while the profile's network camera is not heard: the image area names the camera it waits for
  window  # main window in its frameless strip (normal, maximized, two measurements and the group trash), header pages, tool bar
  vistrel  # display window of "OrvantaServer -local": live image fitted, zoom, "fps:" and "lat:"
  reports  # add-link and add-image dialogs, a text block shown and edited, its options pane, the title bar, an image block, both picture blocks' options panes, a printed page, the template editor empty and with each block type selected (its options pane), the "Statistics tools" panel and its "Select Template File" dialog
  shell  # main window live, after a still, each capture mode, with the XY scan panel set up (and that panel alone at its width in the window, and with a number of rows refused, and of columns at the end of the travel), with a finished 2 x 2 XY scan mosaic; preferences pages; file-save options; About box; Licenses; Save As; open UserProfile, File, View and Service menus; profile name and password dialogs; the log's Info, Warning and Error boxes; the box of a start whose data folder cannot be locked; the box of a file whose decoder was killed; the calibration question before a still; the question before a still replaces a file
  clip_export  # "Video Export" dialog on a video medium, the export's progress dialog, the warning of a failed export
  xy_scan  # XY scan panel: stage not activated, with a 3 x 4 grid, zoomed onto the grid; the repeat question; the warnings of an uncalibrated objective and of a camera held by another; the live button with "rec" and "stop"
  splitview  # split view beside the live image: opened empty, a dropped file refused, a stored picture of the specimen beside it, linked and zoomed, a read without progress told over a picture whose name holds bytes that are no text
  stage_tools  # XYZ stage tool: basic and expert pages before Home and active, expert page moving, after a break, entered before typing and with a position typed past the travel refused, a "current" stored position, the calibration dialog, its failure box and its box before a run past the travel; both pages with the widest numbers; the illumination panel
  counter  # counting tool: a still with the marks of two counters and the magnifier, the counter panel, the "GridDeletion" question
  statistic_blocks  # report statistic blocks: measurements and statistics table pages (dark and light), counter pie, min/median/max box, trend, and the options pane of each; the statistics window with each of its four blocks, dark and light, and frameless as in the program (first opening, statistics table)
)

# The file names of the shots each module writes, "<module>-<name>.png", one a line.
EXPECTED_SHOTS="$ORVANTA_ROOT/tools/screenshots/expected-shots.txt"

expected_shots() {
  sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$EXPECTED_SHOTS" | grep -x -e "$1-.*" || true
}

# The modules whose programs serve on the fixed ports (they start the camera server).
PORT_MODULES=(camera_driver vistrel)

uses_ports() {
  local module
  for module in "${PORT_MODULES[@]}"; do
    [ "$module" = "$1" ] && return 0
  done
  return 1
}

# Each module runs on a network of its own with only a loopback where the computer allows it, as
# the tests do: its camera server neither meets another on the fixed ports nor is heard by one, and
# no camera server of the computer shows up in the shots. Elsewhere the modules that serve on the
# fixed ports hold the ports lock while they run.
orvanta_private_network
if [ ${#ORVANTA_NETWORK_PREFIX[@]} -gt 0 ]; then
  echo "The shots run on networks of their own (loopback only); ORVANTA_SHARED_NETWORK=1 runs them on this computer's"
fi

# What each module printed (the shots it wrote) and said on standard error, while it runs.
work="$(mktemp -d)"
# The module running now, with its X server: a run that is told to end ends it first.
module_pid=""
end_module() {
  if [ -n "$module_pid" ]; then
    kill -TERM "$module_pid" 2>/dev/null
    wait "$module_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap end_module EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# "1 shot", "2 shots".
shots() {
  if [ "$1" -eq 1 ]; then echo "1 shot"; else echo "$1 shots"; fi
}
written="$work/written"
errors="$work/errors"

# Qt wants a runtime folder of the user's; where there is none, each program would say so on
# standard error.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi

# Every module starts on a data folder of its own, empty, so that the shots are the same whether
# ORVANTA_DATA_DIR is set or not: what one module leaves in its profile (the network camera chosen,
# a calibration) must not decide what the next one shows. With ORVANTA_DATA_DIR the folders are
# made inside it and kept; without it each program makes a temporary one and removes it.
data_root="${ORVANTA_DATA_DIR:-}"
unset ORVANTA_DATA_DIR
if [ -n "$data_root" ]; then
  mkdir -p "$data_root"
fi

# Runs the module's program: what it prints (the shots it wrote) goes to $written as well, what it
# says on standard error to $errors.
run_module() {
  echo "== $module"
  local data=()
  if [ -n "$data_root" ]; then
    data=("ORVANTA_DATA_DIR=$(mktemp -d "$data_root/shots-$module.XXXXXX")")
    echo "data folder: ${data[0]#*=}"
  fi
  local run=("${ORVANTA_NETWORK_PREFIX[@]}")
  local lock=""
  if [ ${#run[@]} -eq 0 ] && uses_ports "$module"; then
    echo "Waiting for the ports lock $ORVANTA_PORTS_LOCK (held while the camera server serves on the fixed ports)"
    exec {lock}>"$ORVANTA_PORTS_LOCK"
    flock "$lock"
  fi
  # A run that succeeds says nothing on standard error: whatever a module says there (a shot it
  # could not take, a question nobody answered) fails the run, and is shown once it has ended.
  # The module runs beside this script, so that a signal to the script ends it and its server.
  local code=0
  local command=(env "${data[@]}" "${run[@]}" bash "$ORVANTA_ROOT/scripts/with-xvfb.sh" 1920x1080x24
    "$program" "$out" "$language")
  if [ -n "$lock" ]; then
    # The lock stays with this script: nothing the module leaves behind holds it.
    "${command[@]}" >"$written" 2>"$errors" {lock}>&- &
  else
    "${command[@]}" >"$written" 2>"$errors" &
  fi
  module_pid=$!
  wait "$module_pid" || code=$?
  module_pid=""
  if [ -n "$lock" ]; then
    exec {lock}>&-
  fi
  cat "$written"
  if [ "$code" -eq 125 ]; then
    echo "$module: its X server did not start" >>"$errors"
  elif [ "$code" -ne 0 ]; then
    echo "$module: failed (exit code $code)" >>"$errors"
  fi
}

failed=0
written_total=0
expected_total=0
missing_all=()
for module in "${SHOTS[@]}"; do
  program="$ORVANTA_BUILD/shots/shots_$module"
  : >"$written"
  : >"$errors"
  if [ ! -x "$program" ]; then
    echo "missing: $program" >>"$errors"
  else
    run_module
  fi
  # The shots the list names and the module did not write (the program prints each it wrote).
  missing=()
  count=0
  while IFS= read -r shot; do
    count=$((count + 1))
    sed 's|.*/||' "$written" | grep -qxF -e "$shot" || missing+=("$shot")
  done < <(expected_shots "$module")
  expected_total=$((expected_total + count))
  written_total=$((written_total + count - ${#missing[@]}))
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$module: ${#missing[@]} of $(shots "$count") missing: ${missing[*]}" >>"$errors"
    missing_all+=("${missing[@]}")
  fi
  if [ -s "$errors" ]; then
    cat "$errors" >&2
    failed=1
  fi
done
echo "$written_total of $(shots "$expected_total") written into $out"
if [ "$failed" -ne 0 ]; then
  echo "The screenshot run failed; $(shots "${#missing_all[@]}") missing${missing_all[*]:+: ${missing_all[*]}}" >&2
fi
exit "$failed"

