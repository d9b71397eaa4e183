#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, seeds their corpora with the fixture files of
# the tests, and runs each harness (or the ones named) for a given time.
#
#   fuzz/lancer.sh [-t SECONDES] [-j EN_MEME_TEMPS] [-g] [HARNAIS...]
#
#   -t  time of each harness, in seconds (600 unless told)
#   -j  harnesses run side by side (2 unless told)
#   -g  harvest the seeds again from the tests' fixtures
#
# Everything it makes stays in build-fuzz/: the programs, travail/graines (the
# fixtures kept by the tests), travail/corpus/<harness> (grown by each run and
# kept for the next), travail/journaux/<harness>.log, and the inputs that made
# a harness fail in travail/artefacts/. An input that made a harness fail is
# fixed in the code and then kept as tests/fuzz/<harness>/<name>, which the
# ordinary tests run. The closing table gives, per harness, the executions run
# and whether it failed.
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$PWD

# One line a harness: its name (fuzz/fuzz_<name>.cpp) and the pattern that
# chooses its seeds among the tests' fixtures, matched against "name|first
# line" of each fixture. A new harness is one more fuzz/fuzz_<name>.cpp
# (HARNAIS_FUZZ, fuzz/SupportFuzz.h) and one more line here; the tests of its
# reader seed it when they write their fixtures through tests/support/Graines.h.
HARNAIS=(
  "verification_das     ^[^|]*[|]DAS TREVAQUIN VER"
  "verification_dac     ^[^|]*[|]DAC NOMINATIVE TREVAQUIN VER"
  "verification_ci      ^[^|]*[|]DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER"
  "amorcage             ^(Banques|Communes|Wilayas)[.]txt[|]"
  "import_salaries      ^[^|]*[|]TREVAQUIN SALARIE VER"
  "import_nationalites  ^Country[.]txt[|]"
  "import_das           ^[^|]*[|]DAS TREVAQUIN VER [12][.]0"
)

duree=600
paralleles=2
regraines=0
while getopts "t:j:g" option; do
  case $option in
    t) duree=$OPTARG ;;
    j) paralleles=$OPTARG ;;
    g) regraines=1 ;;
    *) sed -n '2,12p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

choisis=()
for ligne in "${HARNAIS[@]}"; do
  nom=${ligne%% *}
  if [ $# -eq 0 ] || printf '%s\n' "$@" | grep -qx "$nom"; then choisis+=("$ligne"); fi
done
[ ${#choisis[@]} -gt 0 ] || { echo "aucun harnais de ce nom : $*" >&2; exit 2; }

# clang and its libFuzzer runtime, besides what the program needs.
scripts/installer-dependances.sh clang-14 libclang-rt-14-dev

construction=$racine/build-fuzz
travail=$construction/travail
cibles=()
for ligne in "${choisis[@]}"; do cibles+=("fuzz_${ligne%% *}"); done
cmake -S . -B "$construction" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTREVAQUIN_FUZZ=ON -DTREVAQUIN_TESTS=OFF >/dev/null
cmake --build "$construction" -j3 --target "${cibles[@]}"

# The seeds: the fixtures that the tests write, kept when the test programs
# of the test command's own build (build-tests/) run with TREVAQUIN_GRAINES.
graines=$travail/graines
if [ "$regraines" -eq 1 ] || [ ! -d "$graines" ]; then
  rm -rf "$graines"
  mkdir -p "$graines"
  cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-tests -j3
  find build-tests/tests -maxdepth 1 -type f -name 'tests_*' -perm -u+x -print0 |
    TREVAQUIN_GRAINES=$graines QT_QPA_PLATFORM=offscreen xargs -0 -P 3 -I{} sh -c '{} >/dev/null 2>&1 || true'
fi

mkdir -p "$travail/artefacts" "$travail/journaux"
temporaire=$(mktemp -d "${TMPDIR:-/tmp}/trevaquin-fuzz.XXXXXX")
[ -d /dev/shm ] && temporaire=$(mktemp -d /dev/shm/trevaquin-fuzz.XXXXXX)
trap 'rm -rf "$temporaire"' EXIT

lancer() {
  local nom=$1 motif=$2
  local corpus=$travail/corpus/$nom semences=$travail/semences/$nom
  rm -rf "$semences"
  mkdir -p "$corpus" "$semences" "$temporaire/$nom"
  for f in "$graines"/*; do
    [ -f "$f" ] || continue
    if printf '%s|%s\n' "$(head -n 1 "$f" | tr -d '\000')" "$(sed -n '2{s/\r$//;p;q}' "$f" | tr -d '\000')" | grep -qE "$motif"; then
      cp "$f" "$semences/"
    fi
  done
  local regressions=()
  [ -d "tests/fuzz/$nom" ] && regressions=("tests/fuzz/$nom")
  set +e
  TMPDIR=$temporaire/$nom "$construction/fuzz/fuzz_$nom" "$corpus" "$semences" "${regressions[@]}" \
    -dict=fuzz/formats.dict -max_total_time="$duree" -max_len=16384 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$travail/artefacts/$nom-" >"$travail/journaux/$nom.log" 2>&1
  echo $? >"$travail/journaux/$nom.code"
  set -e
}

echo "Harnais : ${#choisis[@]}, ${duree} s chacun, ${paralleles} en même temps"
actifs=0
for ligne in "${choisis[@]}"; do
  read -r nom motif <<<"$ligne"
  lancer "$nom" "$motif" &
  actifs=$((actifs + 1))
  if [ "$actifs" -ge "$paralleles" ]; then wait -n; actifs=$((actifs - 1)); fi
done
wait

echo
printf '%-22s %14s  %s\n' harnais exécutions résultat
echoue=0
for ligne in "${choisis[@]}"; do
  nom=${ligne%% *}
  journal=$travail/journaux/$nom.log
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$journal" | grep -o '[0-9]*$' | tail -n 1)
  code=$(cat "$travail/journaux/$nom.code")
  if [ "$code" -eq 0 ]; then
    resultat="aucun échec"
  else
    echoue=1
    artefact=$(grep -o 'Test unit written to .*' "$journal" | tail -n 1 | sed 's/Test unit written to //')
    resultat="ÉCHEC (code $code) ${artefact:-voir $journal}"
  fi
  printf '%-22s %14s  %s\n' "$nom" "${executions:-?}" "$resultat"
done
exit $echoue
