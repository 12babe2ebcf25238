#!/usr/bin/env bash
# The one command that sets up a fresh Debian 12 machine, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake --preset release -S "$root"
cmake --build --preset release -j "$(nproc)"
ctest --preset release
