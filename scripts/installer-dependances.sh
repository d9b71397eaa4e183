#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing;
# the packages named as arguments are added to them (fuzz/lancer.sh: clang).
set -euo pipefail
# Besides the tools and libraries: Qt's French translations of its standard
# buttons and dialogs, the Tahoma face of the Wine fonts (the application
# font), and pdftotext, with which the tests read printed PDF files back.
paquets=(g++ cmake make qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev libgl-dev libgtest-dev libbenchmark-dev
         qt6-translations-l10n fonts-wine poppler-utils "$@")
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${manquants[@]}" >/dev/null
fi
