#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless. It builds
# in build-tests/, apart from the program's build-programme/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-tests -j"$(nproc)"
cd build-tests
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
