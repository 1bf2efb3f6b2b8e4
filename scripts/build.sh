#!/usr/bin/env bash
# Configures and builds one preset: scripts/build.sh PRESET [cmake --build arguments].
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
shift || true
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
