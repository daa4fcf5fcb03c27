# Sourced by script/test (after env.sh): runs a command on a display of two monitors
# side by side, for the test files that ask for it. The X servers start here, on the
# Linux side, before the command's Windows Ruby: an Xvfb, in it a nested Xephyr with
# two Xinerama screens (1920x1080 at 0,0, the primary, and 1280x1024 at 1920,0), and a
# Wine prefix of its own with the X11 driver (a wineserver keeps the display and driver
# of its first client, so the null-driver prefix of the other tests cannot be used).
# One run at a time uses that prefix, under a lock.
#
# The command learns in ZV_TWO_MONITORS what it runs on: "ok", or "skip REASON" where
# two monitors cannot be had here (it then runs in the prefix it was given, and its
# output says why).
#   zv_two_monitors COMMAND [ARGS...]

ZV_TWO_MONITORS_PREFIX=$ZV_CACHE/wineprefix-two-monitors
ZV_TWO_MONITORS_LOCK_WAIT=240 # seconds: the files of every Ruby take their turns

zv_two_monitors() (
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/zyl-vistrel-two-monitors.XXXXXX") || exit 1
  xvfb= xephyr=
  cleanup() {
    [ -z "$xephyr" ] || WINEPREFIX=$ZV_TWO_MONITORS_PREFIX "$ZV_WINESERVER" -k 2>/dev/null
    [ -z "$xephyr" ] || kill "$xephyr" 2>/dev/null
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
  }
  trap cleanup EXIT
  # Runs the command without two monitors, saying why (the servers' logs go to its
  # output's stderr).
  without() {
    local log
    for log in "$scratch"/*.log; do
      [ -s "$log" ] && { echo "[two monitors] $(basename "$log"):"; cat "$log"; } >&2
    done
    ZV_TWO_MONITORS="skip $1" "${@:2}"
  }
  local tool
  for tool in Xvfb Xephyr flock; do
    command -v "$tool" >/dev/null || { without "$tool is not installed" "$@"; return; }
  done
  mkdir -p "$ZV_CACHE"
  exec 9>"$ZV_CACHE/two-monitors.lock"
  flock -w "$ZV_TWO_MONITORS_LOCK_WAIT" 9 ||
    { without "the two-monitor prefix stayed locked for $ZV_TWO_MONITORS_LOCK_WAIT s" "$@"; return; }

  zv_start_x "$scratch/xvfb.log" Xvfb -screen 0 3300x1200x24 -nolisten tcp ||
    { xvfb=$ZV_X_PID; without "Xvfb did not start" "$@"; return; }
  xvfb=$ZV_X_PID
  DISPLAY=$ZV_X_DISPLAY zv_start_x "$scratch/xephyr.log" Xephyr +xinerama -origin 0,0 -screen 1920x1080 \
    -origin 1920,0 -screen 1280x1024 -nolisten tcp -noreset ||
    { xephyr=$ZV_X_PID; without "Xephyr did not start" "$@"; return; }
  xephyr=$ZV_X_PID

  # Xinerama's screens as the monitors (not XRandR's one output), and no window manager
  # to wait for.
  DISPLAY=$ZV_X_DISPLAY zv_make_wineprefix "$ZV_TWO_MONITORS_PREFIX" "$scratch/prefix.log" \
      'HKCU\Software\Wine\X11 Driver' UseXRandR N 'HKCU\Software\Wine\X11 Driver' Managed N 9>&- ||
    { without "the Wine prefix for two monitors could not be made" "$@"; return; }
  export DISPLAY=$ZV_X_DISPLAY WINEPREFIX=$ZV_TWO_MONITORS_PREFIX
  ZV_TWO_MONITORS=ok "$@" 9>&-
)
