#!/usr/bin/env bash
# Installs what is missing, builds, puts the reference files into the root
# folder when they are not there yet, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREVAQUIN_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target das-trevaquin
racine="${DAS_TREVAQUIN_RACINE:-$HOME/DAS_TREVAQUIN}"
mkdir -p "$racine/Data" "$racine/expor"
for f in data/*.txt; do
  [ -e "$racine/$(basename "$f")" ] || cp "$f" "$racine/"
done
exec build/das-trevaquin "$@"
