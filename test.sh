#!/usr/bin/env bash
# Builds the suite into build/ and runs the tests: ./test.sh [ctest arguments].
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
preset=${ZUZ_PRESET:-dev}
scripts/build.sh "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j "$(nproc)" "$@"
