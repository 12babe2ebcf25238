#!/usr/bin/env bash
# Builds the game alone as a packager would, with warnings as errors: Release (-O3) over the flags
# dpkg-buildflags gives, no tests. A warning that only shows at -O3 or under those flags stops it.
# Usage: scripts/packager-build.sh COMPILER (g++ or clang++); builds into build/packager-COMPILER.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
compiler=$1
build="$root/build/packager-$compiler"
# A package build compiles with CPPFLAGS and CXXFLAGS together, as debhelper does for CMake.
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)" --target vantorel
