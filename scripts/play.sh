#!/usr/bin/env bash
# The play command: installs the Debian packages the game needs that are missing, builds the game alone
# (no tests) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh debian-packages.txt
cmake --preset game >/dev/null
cmake --build --preset game -j "$(nproc)" --target vantorel
exec build/game/vantorel
