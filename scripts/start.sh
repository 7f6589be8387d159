#!/usr/bin/env bash
# Builds the web game and serves it on localhost; prints the address to open. PORT picks the
# port (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-tools.sh game
if ! log=$(bash scripts/build-web.sh 2>&1); then
  echo "$log" >&2
  exit 1
fi
exec node web/serve.mjs build/web/site "${PORT:-8080}"
