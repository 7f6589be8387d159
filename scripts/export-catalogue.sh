#!/usr/bin/env bash
# Prints the shipped catalogue as JSON on standard output and nothing else there: the build's
# own messages go to standard error, so `> catalogue.json` gives a file that parses.
# QUORBEL_BUILD_ROOT picks the build folders as in the other scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
root=${QUORBEL_BUILD_ROOT:-build}
{
  bash scripts/ensure-tools.sh game
  cmake -S . -B "$root/native"
  cmake --build "$root/native" -j"$(nproc)" --target exporteer_catalogus
} >&2
exec "$root/native/tools/exporteer_catalogus"
