#!/usr/bin/env bash
# Fails when a tracked C++ file strays from .clang-format, or when the checks of .clang-tidy find anything.
# Usage: scripts/lint.sh [build dir with compile_commands.json, default build/release]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
cd "$root"
if [[ ! -f "$build/compile_commands.json" ]]; then
  echo "lint: no $build/compile_commands.json; configure that build first (cmake --preset release)" >&2
  exit 1
fi

# Only tracked files: whatever a build generates, and the system's headers, are never ours to lint.
git ls-files -z -- '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run --Werror

# One clang-tidy per file, in parallel; a file's findings are printed together, and only when there are any.
tidy_one='out=$(clang-tidy -p "$1" --quiet "$2" 2>&1) || { printf "%s\n" "$out"; exit 1; }'
git ls-files -z -- '*.cpp' | xargs -0 -P "$(nproc)" -I{} sh -c "$tidy_one" lint "$build" {}
echo "lint: formatting and clang-tidy clean"
