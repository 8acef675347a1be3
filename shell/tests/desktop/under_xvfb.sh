#!/usr/bin/env bash
# Runs a desktop test program on a fresh virtual screen inside its own session bus.
set -euo pipefail
export WEBKIT_DISABLE_DMABUF_RENDERER=1
export LIBGL_ALWAYS_SOFTWARE=1
export NO_AT_BRIDGE=1
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" dbus-run-session -- "$@"
