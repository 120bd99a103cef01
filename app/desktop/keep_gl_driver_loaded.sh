# Sourced by the tests that run the kitchen program on a virtual display.
#
# On Xvfb, Mesa's GLX draws with its software driver, swrast_dri.so, which it dlopens when the
# window gets its OpenGL context and dlcloses when the display is closed, before the program
# exits. The driver keeps some of its own allocations (a table it builds once per process, objects
# it makes while drawing) in its global variables; once it is unmapped nothing points at them any
# more, and LeakSanitizer, which looks at exit, reports them as leaked from "<unknown module>",
# where no suppression can name them. Preloading the driver keeps it mapped until the end: its
# globals still hold that memory, nothing is reported, and a real leak elsewhere still is.
#
# gl_driver_preload KITCHEN prints what LD_PRELOAD should be for KITCHEN: nothing unless it is
# built with AddressSanitizer (whose runtime must come first in the list) and the driver is found.
gl_driver_preload() {
  local kitchen=$1 asan sdl_dir dir
  asan=$(ldd "$kitchen" 2>/dev/null | awk '$1 ~ /^libasan\.so/ { print $3; exit }')
  [ -n "$asan" ] || return 0
  # Mesa's own override first, then the driver directory beside the system's libraries.
  sdl_dir=$(ldd "$kitchen" | awk '$1 ~ /^libSDL2/ { print $3; exit }')
  sdl_dir=${sdl_dir%/*}
  local IFS=:
  for dir in ${LIBGL_DRIVERS_PATH:-} "$sdl_dir/dri" "/usr$sdl_dir/dri"; do
    if [ -n "$dir" ] && [ -f "$dir/swrast_dri.so" ]; then
      echo "$asan $dir/swrast_dri.so"
      return 0
    fi
  done
  echo "note: no swrast_dri.so found; the sanitizer's leak report may name unloaded modules" >&2
}
