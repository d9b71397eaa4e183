#!/usr/bin/env bash
# Installs what is missing, builds, puts the reference files into the root
# folder when they are not there yet, and starts the program. It builds in
# build-programme/, apart from the tests' build-tests/, so that each command
# keeps its own build type and options and neither rebuilds after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
cmake -S . -B build-programme -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREVAQUIN_TESTS=OFF >/dev/null
cmake --build build-programme -j"$(nproc)" --target das-trevaquin
racine="${DAS_TREVAQUIN_RACINE:-$HOME/DAS_TREVAQUIN}"
mkdir -p "$racine/Data" "$racine/expor"
for f in data/*.txt; do
  [ -e "$racine/$(basename "$f")" ] || cp "$f" "$racine/"
done
exec build-programme/das-trevaquin "$@"
