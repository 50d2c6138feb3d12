#!/usr/bin/env bash
# Sets up, builds and runs every test of the suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "${TEST_JOBS:-$(nproc)}" --timeout 600 "$@"
