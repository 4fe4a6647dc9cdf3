#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server (Xvfb) with a
# window manager (openbox), so that what belongs to a window manager (which
# window stands above which, focus, decorations) is real. Qt programs use
# its xcb platform. The display is freed when the command ends; the
# command's exit status is returned.
#
#   scripts/desktop.sh build/assistant/ui/corvane
#   DESKTOP_SIZE=1024x768 scripts/desktop.sh bash -c 'prog & sleep 2; import -window root shot.png'
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 command [arguments...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 "${DESKTOP_SIZE:-1280x1024}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  grep -q . "$work/display" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"

# A window manager started too early cannot open the display: wait until the
# display answers a client.
answered=""
for _ in $(seq 200); do
  xdpyinfo >/dev/null 2>&1 && { answered=1; break; }
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -n "$answered" ] || { echo "$0: display $DISPLAY does not answer" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# The window manager is ready once it names itself on the root window.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { cat "$work/openbox.log" >&2; exit 1; }
  sleep 0.05
done

export QT_QPA_PLATFORM=xcb
# A runtime folder of the session, as a desktop session has one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
status=0
"$@" || status=$?
exit "$status"
