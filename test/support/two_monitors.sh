#!/bin/sh
# Runs one Windows Ruby script on a display of two monitors side by side: an Xvfb, a
# nested Xephyr with two Xinerama screens (1920x1080 at 0,0, the primary, and
# 1280x1024 at 1920,0), and a Wine prefix of its own with the X11 driver (a wineserver
# keeps the display and driver of its first client, so the null-driver prefix of the
# other tests cannot be used). Started by two_monitors.rb, which cannot wait for a
# Unix process from inside Wine: this writes "$out/status" last, one line:
#   ok | skip <reason> | error <reason>
# The prefix lives in the cache beside the tests' own; one run at a time uses it.
#
#   two_monitors.sh OUT_DIR CACHE_DIR WINE RUBY_EXE SCRIPT_WINDOWS_PATH [ruby args...]
out=$1 cache=$2 wine=$3 ruby_exe=$4
shift 4
exec >"$out/log" 2>&1 </dev/null

status() {
  printf '%s\n' "$*" >"$out/status.tmp" && mv "$out/status.tmp" "$out/status"
  exit 0
}

for tool in Xvfb Xephyr flock; do
  command -v "$tool" >/dev/null || status "skip $tool is not installed"
done
wineserver=$(dirname "$wine")/wineserver
prefix=$cache/wineprefix-two-monitors

exec 9>"$cache/two-monitors.lock"
flock -w 240 9 || status "skip the two-monitor prefix stayed locked"

xvfb= xephyr=
cleanup() {
  WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null
  [ -n "$xephyr" ] && kill "$xephyr" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT

# Waits for the display number an X server that picks a free one prints on fd 5: up to
# 30 s, as the whole suite runs beside it.
wait_for_display() {
  i=0
  while [ ! -s "$1" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
  [ -s "$1" ] && cat "$1"
}
Xvfb -displayfd 5 -screen 0 3300x1200x24 -nolisten tcp 5>"$out/xvfb.display" &
xvfb=$!
outer=$(wait_for_display "$out/xvfb.display") || status "skip Xvfb did not start"
DISPLAY=:$outer Xephyr -displayfd 5 +xinerama -origin 0,0 -screen 1920x1080 \
  -origin 1920,0 -screen 1280x1024 -nolisten tcp -noreset 5>"$out/xephyr.display" &
xephyr=$!
inner=$(wait_for_display "$out/xephyr.display") || status "skip Xephyr did not start"

export WINEPREFIX=$prefix DISPLAY=:$inner
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$prefix/.complete" ]; then
  rm -rf "$prefix"
  # Xinerama's screens as the monitors (not XRandR's one output), and no window manager
  # to wait for.
  { "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d N /f &&
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f &&
    "$wineserver" -w; } || status "skip the Wine prefix for two monitors could not be made"
  touch "$prefix/.complete"
fi

timeout 120 "$wine" "$ruby_exe" --disable-gems "$@"
code=$?
[ $code = 0 ] || status "error the script exited with $code"
status ok
