#!/usr/bin/env bash
# Builds the suite into build/ and starts the host: ./run.sh [host arguments].
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh dev --target programs
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display; set DISPLAY (or start Xvfb) to run zuzud32." >&2
  exit 1
fi
exec build/bin/zuzud32 "$@"
