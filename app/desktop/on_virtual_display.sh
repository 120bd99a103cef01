# Sourced by the tests that run the kitchen program on a virtual display.
#
# on_virtual_display SCREEN COMMAND... starts Xvfb on a display it picks itself, runs COMMAND there
# and stops the server. Xvfb names its display on a descriptor once it takes connections
# (-displayfd), so two tests starting at once never pick the same display and nothing waits on a
# signal that may come before the wait (xvfb-run's way, which can hang when the server is quick).
on_virtual_display() {
  local screen=$1 dir server status=0
  shift
  dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  server=$!
  for _ in $(seq 200); do
    grep -q . "$dir/display" 2>/dev/null && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  if ! grep -q . "$dir/display" 2>/dev/null; then
    echo "Xvfb did not start:"
    cat "$dir/xvfb.log"
    kill "$server" 2>/dev/null || true
    rm -rf "$dir"
    return 1
  fi
  # No session bus: with none to find but a display to find one through, libdbus (which SDL's audio
  # asks) launches one over the display, and a busy machine saw that launch stall for good.
  DISPLAY=":$(head -n 1 "$dir/display")" DBUS_SESSION_BUS_ADDRESS="disabled:" "$@" || status=$?
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$dir"
  return "$status"
}
