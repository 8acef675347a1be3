#!/usr/bin/env bash
# Starts the stand-in server on loopback, opens the desktop window, and stops the server when
# the window closes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
port=${TENVO_DEV_PORT:-8787}

node "$here/devserver/server.mjs" --port "$port" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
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
"${exec_prefix[@]}" "$here/$build/shell/tenvo"
