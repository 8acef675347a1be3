#!/usr/bin/env bash
# Starts the stand-in server on loopback, opens the desktop window, and stops the server when
# the window closes. With TENVO_VITE=1 the Vite dev server runs too, on 127.0.0.1:5173, for a
# shell built with TENVO_DEV_SERVER (make dev); TENVO_SHELL names that shell.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
port=${TENVO_DEV_PORT:-8787}

node "$here/devserver/server.mjs" --port "$port" &
server=$!
vite=
trap 'kill "$server" $vite 2>/dev/null || true' EXIT
if [ "${TENVO_VITE:-}" = 1 ]; then
  (cd "$here/client" && exec node node_modules/vite/bin/vite.js --host 127.0.0.1 --port 5173 --strictPort) &
  vite=$!
  for _ in $(seq 100); do
    curl -fsS "http://127.0.0.1:5173/" >/dev/null 2>&1 && break
    sleep 0.1
  done
fi
for _ in $(seq 50); do
  curl -fsS "http://127.0.0.1:$port/api/health" >/dev/null 2>&1 && break
  sleep 0.1
done

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display; opening the window on a virtual screen (xvfb-run)" >&2
  exec_prefix=(xvfb-run -a -s "-screen 0 1920x1080x24")
else
  exec_prefix=()
fi
shell=${TENVO_SHELL:-$build/shell/tenvo}
case $shell in /*) ;; *) shell=$here/$shell ;; esac
"${exec_prefix[@]}" "$shell"
