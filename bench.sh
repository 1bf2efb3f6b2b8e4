#!/usr/bin/env bash
# Runs the benchmarks in a release build: ./bench.sh [NAME...]. Exits non-zero when any ratio is over its limit.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh release >/dev/null
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for b in build-release/bench/*; do [ -f "$b" ] && [ -x "$b" ] && names+=("$(basename "$b")"); done
fi
status=0
for n in "${names[@]}"; do
  if [ ! -x "build-release/bench/$n" ]; then echo "bench.sh: no benchmark named $n" >&2; status=2; continue; fi
  "build-release/bench/$n" || status=1
done
exit $status
