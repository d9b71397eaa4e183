#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised, and runs every
# one of them headless; each prints its times and its ratio to its baseline.
# Arguments are passed to every benchmark (e.g. --benchmark_filter=Export).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTREVAQUIN_BENCH=ON -DTREVAQUIN_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
for programme in verification_das verification_ci verification_dac import_salaries import_das transfert_lignes \
                 exports grand_registre; do
  echo "== $programme"
  build-bench/bench/"$programme" "$@"
done
