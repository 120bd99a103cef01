#!/usr/bin/env bash
# Installs what is missing, builds the web page and serves it on http://localhost:8080 (open it in
# a browser; Ctrl-C stops the server). Arguments go to the server (--port N, --host ADDRESS); its
# first line says where it serves.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
command -v node >/dev/null || { echo "web.sh: node is missing; install Node.js 20 or later" >&2; exit 1; }
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)"
exec node app/web/tools/serve.mjs --root build/web/site "$@"
