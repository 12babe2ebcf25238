#!/usr/bin/env bash
# Runs a command in a private X server (Xvfb, on the first free display) with a real window manager
# (openbox), then stops both. Usage: with-x-server.sh COMMAND [ARGS...]. The command gets DISPLAY;
# its exit status is the script's. X_SERVER_SCREEN sets the screen as WIDTHxHEIGHTxDEPTH (default
# 1280x1024x24).
set -euo pipefail

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
stop() {
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT

# -displayfd: the server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${X_SERVER_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "with-x-server: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[[ -s "$work/display" ]] || { echo "with-x-server: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; echo "with-x-server: openbox did not start" >&2; exit 1; }
  sleep 0.05
done

status=0
"$@" || status=$?
exit "$status"
