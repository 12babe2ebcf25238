#!/usr/bin/env bash
# The one command that sets up a fresh Debian 12 machine, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" debian-packages.txt debian-packages-tests.txt
# The game alone as a packager builds it, once with each compiler: a warning stops the run here first.
"$root/scripts/packager-build.sh" g++
"$root/scripts/packager-build.sh" clang++
cmake --preset release -S "$root"
cmake --build --preset release -j "$(nproc)"
# Formatting and clang-tidy over every tracked C++ file, from the release build's compile commands.
"$root/scripts/lint.sh" "$root/build/release"
ctest --preset release
# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer; the first fault stops it.
cmake --preset sanitize -S "$root"
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize
