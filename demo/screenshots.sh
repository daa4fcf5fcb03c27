#!/usr/bin/env bash
# Takes pictures of the simulated host drawn on a real X screen: starts an Xvfb on a
# display number of its own, runs demo/screenshots.rb there in a Wine prefix with the
# X11 driver, and writes each picture the session asks for as DIR/NAME.png (maim reads
# the X screen). Prints the session's report; exits non-zero when it failed.
#   demo/screenshots.sh [--ruby X] DIR
# Needs script/build's library and simulator for that Ruby (script/demo builds them).
#
# A wineserver keeps the display and graphics driver of its first client, so the
# null-driver prefix of the tests cannot be used: the X11 prefix
# ($ZYL_VISTREL_CACHE/wineprefix-x11, made here on first use, with unmanaged windows:
# there is no window manager) serves one run at a time, under a lock.
set -euo pipefail
source "$(dirname "$0")/../script/lib/env.sh"
zv_parse_args "$@"
((${#ZV_ARGS[@]} >= 1)) || zv_usage_error "no folder for the pictures"
[[ ${ZV_ARGS[0]} != -* ]] || zv_usage_error "unknown option: ${ZV_ARGS[0]}"
((${#ZV_ARGS[@]} == 1)) || zv_usage_error "unknown arguments: ${ZV_ARGS[*]:1}"
zv_use_ruby "$(zv_single_ruby)"
SCREEN=1280x800x24
LOCK_WAIT=120 SESSION_TIMEOUT=120 # seconds

for tool in Xvfb maim flock; do
  command -v "$tool" >/dev/null || zv_die "$tool is not installed (script/setup installs it)"
done
for built in zyl_vistrel.so test/zyl_host_sim.so; do
  [ -f "$ZV_RUBY_BUILD/$built" ] || zv_die "no $ZV_RUBY_BUILD/$built: run script/build --ruby $ZV_RUBY first"
done
mkdir -p "${ZV_ARGS[0]}"
out=$(cd "${ZV_ARGS[0]}" && pwd)

prefix=$ZV_CACHE/wineprefix-x11
mkdir -p "$ZV_CACHE"
exec 9>"$ZV_CACHE/wineprefix-x11.lock"
flock -w "$LOCK_WAIT" 9 || zv_die "the X11 Wine prefix stayed locked for $LOCK_WAIT s"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zyl-vistrel-screenshots.XXXXXX")
exchange=$scratch/exchange
mkdir -p "$exchange"
xvfb= session=
cleanup() {
  [ -n "$session" ] && kill "$session" 2>/dev/null
  WINEPREFIX=$prefix "$ZV_WINESERVER" -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# No child keeps the lock's fd.
zv_start_x "$scratch/xvfb.log" Xvfb -screen 0 "$SCREEN" -nolisten tcp ||
  { xvfb=$ZV_X_PID; cat "$scratch/xvfb.log" >&2; zv_die "Xvfb did not start"; }
xvfb=$ZV_X_PID
export DISPLAY=$ZV_X_DISPLAY WINEPREFIX=$prefix

# Without a window manager, unmanaged windows (DestroyWindow otherwise waits on one).
zv_make_wineprefix "$prefix" "$scratch/prefix.log" 'HKCU\Software\Wine\X11 Driver' Managed N 9>&- ||
  { cat "$scratch/prefix.log" >&2; zv_die "the X11 Wine prefix could not be made"; }
# Wine draws the caption buttons with the Marlett font, and without it writes the
# letters "0 1 r" there. Debian's Wine does not load the fonts of its own package
# (fonts-wine) by itself; it does load those of the prefix's Windows fonts folder.
MARLETT=/usr/share/wine/fonts/marlett.ttf
[ -f "$MARLETT" ] || zv_die "no $MARLETT (Debian's fonts-wine; script/setup installs it)"
cmp -s "$MARLETT" "$prefix/drive_c/windows/Fonts/marlett.ttf" ||
  cp "$MARLETT" "$prefix/drive_c/windows/Fonts/marlett.ttf"

zv_run_ruby --timeout "$SESSION_TIMEOUT" "$ZV_ROOT/demo/screenshots.rb" "$(zv_winpath "$exchange")" \
  >"$scratch/session.log" 2>&1 </dev/null 9>&- &
session=$!

# Answers each NAME.wanted with the picture and NAME.taken, until the session ends.
take() {
  local name=$1
  if maim --hidecursor --format=png "$out/$name.png.tmp" >"$scratch/maim.log" 2>&1 9>&-; then
    mv -f "$out/$name.png.tmp" "$out/$name.png"
    echo ok
  else
    rm -f "$out/$name.png.tmp"
    echo "maim failed: $(tr '\n' ' ' <"$scratch/maim.log")"
  fi
}
while kill -0 "$session" 2>/dev/null; do
  for wanted in "$exchange"/*.wanted; do
    [ -e "$wanted" ] || continue
    name=$(basename "$wanted" .wanted)
    take "$name" >"$exchange/$name.taken.tmp"
    rm -f "$wanted"
    mv -f "$exchange/$name.taken.tmp" "$exchange/$name.taken"
  done
  sleep 0.05
done
wait "$session" && status=0 || status=$?
session=
cat "$scratch/session.log"
((status == 0)) || zv_die "the picture session exited with $status"
echo "  (in $out)"
