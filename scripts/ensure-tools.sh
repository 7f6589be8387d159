#!/usr/bin/env bash
# Installs the Debian packages that are missing, so the README's commands work on a fresh
# machine. `game` is what building and serving the game needs (Chromium and the npm packages
# draw the install icons); `tests` adds the test tools.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=()
need() { "$@" >/dev/null 2>&1; }
need command -v cmake || packages+=(cmake)
need command -v make || packages+=(make)
need command -v g++ || packages+=(g++)
need command -v em++ || packages+=(emscripten)
# Machines that bring their own Node.js bring npm with it; Debian's npm conflicts with those.
need command -v npm || packages+=(nodejs npm)
need command -v chromium || packages+=(chromium)
if [ "${1:-game}" = "tests" ]; then
  [ -f /usr/include/gtest/gtest.h ] || packages+=(googletest libgtest-dev)
  [ -f /usr/include/gmock/gmock.h ] || packages+=(libgmock-dev)
  [ -f /usr/include/benchmark/benchmark.h ] || packages+=(libbenchmark-dev)
fi

if [ ${#packages[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "installing ${packages[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends ca-certificates "${packages[@]}" >/dev/null
fi

if [ ! -d node_modules/playwright-core ] || [ ! -d node_modules/@axe-core/playwright ]; then
  npm ci --no-audit --no-fund >/dev/null
fi
