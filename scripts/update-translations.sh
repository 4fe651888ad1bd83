#!/usr/bin/env bash
# Brings every deliverable's translation files up to date with its sources: one
# "translations/<Language>.ts" per language, made by lupdate without source locations (a file only
# changes when its texts do) and without texts that left the sources.
#
#   scripts/update-translations.sh                 update the files in the tree
#   scripts/update-translations.sh --into DIR      update copies under DIR (same relative paths),
#                                                  leaving the tree alone (the translation check)
#   scripts/update-translations.sh --list          print "<deliverable> <translations folder>"
#
# Sources are a deliverable's own folders without tests, screenshot programs and benchmarks. The
# program's translation also carries the texts of the platform libraries whose widgets, editor
# tools, device pages and file errors it shows (common, image, kernel, GUI and device library);
# being installed for the whole program, it also serves the plug-ins' boxes that show a file
# error of these libraries. Deliverables that load no translation (Tessary, OrvantaServer, Quilve,
# Vistrel) have none. Of the tools for people, the report printer carries the texts it writes on
# the sample reports' pages.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# deliverable | translations folder | source folders
DELIVERABLES=(
  "Orvanta|app/shell/translations|app platform/basalt platform/pixwright platform/corvel platform/paneloq platform/rigsmith"
  "Pictavo|plugins/camera_driver/translations|plugins/camera_driver plugins/shared/camera_controls"
  "Halvec|plugins/stage_drivers/halvec/translations|plugins/stage_drivers/halvec plugins/stage_drivers/shared"
  "Stagora|plugins/stage_tools/translations|plugins/stage_tools"
  "Scanvel|plugins/xy_scan/translations|plugins/xy_scan"
  "Tallisk|plugins/counter/translations|plugins/counter"
  "Tabulor|plugins/reports/translations|plugins/reports"
  "Kliperon|plugins/clip_export/translations|plugins/clip_export"
  "MosvaneImage|plugins/big_image/translations|plugins/big_image"
  "Huevar|plugins/camera_tools/huevar/translations|plugins/camera_tools/huevar plugins/camera_tools/src"
  "Grisane|plugins/camera_tools/grisane/translations|plugins/camera_tools/grisane plugins/camera_tools/src"
  "Lumetta|plugins/camera_tools/lumetta/translations|plugins/camera_tools/lumetta plugins/camera_tools/src"
  "ReportPrint|tools/report_print/translations|tools/report_print"
)

# Language name of "GEN_Language" | language of the file
LANGUAGES=(
  "English|en_GB" "German|de_DE" "French|fr_FR" "Italian|it_IT" "Polish|pl_PL" "Russian|ru_RU"
  "Slovakian|sk_SK" "Spanish|es_ES" "Hindi|hi_IN" "Japanese|ja_JP" "Korean|ko_KR" "Arabic|ar_SA"
  "ChineseSimple|zh_CN" "ChineseTraditional|zh_TW"
)

into=""
case "${1:-}" in
  --into) into="${2:?--into needs a folder}" ;;
  --list)
    for entry in "${DELIVERABLES[@]}"; do
      IFS='|' read -r name folder _ <<<"$entry"
      echo "$name $folder"
    done
    exit 0 ;;
  "") ;;
  *) echo "usage: $0 [--into DIR | --list]" >&2; exit 2 ;;
esac

LUPDATE="$(command -v lupdate || true)"
[ -n "$LUPDATE" ] || LUPDATE=/usr/lib/qt5/bin/lupdate
[ -x "$LUPDATE" ] || { echo "lupdate not found (Debian package qttools5-dev-tools)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for entry in "${DELIVERABLES[@]}"; do
  IFS='|' read -r name folder sources <<<"$entry"
  target="$ROOT/$folder"
  if [ -n "$into" ]; then
    target="$into/$folder"
    mkdir -p "$target"
    if [ -d "$ROOT/$folder" ]; then
      cp "$ROOT/$folder"/*.ts "$target"/ 2>/dev/null || true
    fi
  fi
  mkdir -p "$target"

  list="$work/$name.lst"
  : >"$list"
  for source in $sources; do
    (cd "$ROOT" && find "$source" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) \
        -not -path '*/tests/*' -not -path '*/bench/*' -not -name 'shots_*' | LC_ALL=C sort) \
      | sed "s|^|$ROOT/|" >>"$list"
  done
  # Every folder with headers is an include path, so that lupdate knows the classes a source
  # file qualifies its functions with.
  sed 's|/[^/]*$||' "$list" | LC_ALL=C sort -u | sed 's|^|-I|' >>"$list"

  ts_files=()
  for language in "${LANGUAGES[@]}"; do
    IFS='|' read -r language_name code <<<"$language"
    ts="$target/$language_name.ts"
    if [ ! -f "$ts" ]; then
      printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' \
        "$code" >"$ts"
    fi
    ts_files+=("$ts")
  done
  "$LUPDATE" -silent -locations none -no-obsolete "@$list" -ts "${ts_files[@]}"
done
