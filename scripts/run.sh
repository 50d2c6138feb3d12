#!/usr/bin/env bash
# Sets up, builds and starts the address manager on the example database.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exe="${BUILD_DIR:-$root/build}/bin/MerulPro"
if [[ ! -x "$exe" ]]; then
    echo "Alles wurde gebaut; die Adressverwaltung MerulPro gibt es noch nicht."
    exit 0
fi
exec "$exe" "$@"
