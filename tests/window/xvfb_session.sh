# Sourced by the scripts that need a real X server. start_xvfb starts a private Xvfb on a display
# it picks itself, waits (bounded) until it accepts connections and exports DISPLAY;
# stop_xvfb takes it down. wait_for polls a command until it succeeds or the time is up.

xvfb_pid=""

# wait_for SECONDS COMMAND...
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# start_xvfb SCRATCH_DIR: the server writes its display number there once it is ready.
start_xvfb() {
  local scratch=$1
  # The outer timeout bounds the server's life even if the caller dies before stop_xvfb.
  timeout 600 Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" \
    2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  if ! wait_for 30 test -s "$scratch/display"; then
    cat "$scratch/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$scratch/display")"
  export QT_QPA_PLATFORM=xcb
}

stop_xvfb() {
  [[ -n $xvfb_pid ]] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}
