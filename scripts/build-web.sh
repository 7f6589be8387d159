#!/usr/bin/env bash
# The browser game as a folder of static files: build/web/site for release, and with
# --test build/web-test/site, which also exports the browser tests' probes. QUORBEL_BUILD_ROOT
# puts the build folders elsewhere than build/ (one work tree, several builds side by side).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs

root=${QUORBEL_BUILD_ROOT:-build}
dir=$root/web
testing=OFF
if [ "${1:-}" = "--test" ]; then
  dir=$root/web-test
  testing=ON
fi

emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=MinSizeRel -DQUORBEL_WERROR=ON \
  -DQUORBEL_WEB_TESTING="$testing" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target quorbel quorbel_worker

site="$dir/site"
rm -rf "$site"
mkdir -p "$site"
cp "$dir/quorbel.js" "$dir/quorbel.wasm" "$dir/quorbel_worker.js" "$dir/quorbel_worker.wasm" "$site/"
cp web/index.html web/offline.js web/style.css web/manifest.webmanifest web/icon.svg web/privacy.html web/privacy.css "$site/"
# The install icons, drawn from icon.svg.
node web/make-icons.mjs "$site"
# Everything in the site is kept for offline play: this folder is the one list of its files.
# Each goes to the service worker with the SHA-256 of this build's copy, so that it can take
# what the page already fetched and tell it from another build's; the page is kept as "./".
files=$(cd "$site" && sha256sum -- * | awk '{
  name = $2 == "index.html" ? "./" : $2
  printf "%s\"%s\": \"%s\"", sep, name, $1
  sep = ", "
}')
# A new build gets a new cache name, so installed copies pick it up and drop the old files.
version=$(cat "$site"/* | sha256sum | cut -c1-12)
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|{$files}|" web/sw.js >"$site/sw.js"
echo "$site"
