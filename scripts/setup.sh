#!/usr/bin/env bash
# Installs the Debian packages kolom needs (those not yet installed), then
# configures and builds the given CMake preset (default: "default").
set -euo pipefail
cd "$(dirname "$0")/.."

read -r -a packages <<<"$(grep -v '^#' scripts/debian-packages.txt | tr '\n' ' ')"
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

preset=${1:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
