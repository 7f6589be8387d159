// Keeps this build's files so the game starts and plays offline. The network comes first, so a
// new build shows as soon as it is served; each build has its own cache, filled once when it is
// installed (the generation worker once it is needed), and drops its predecessors' caches,
// never another app's.
const CACHE = "quorbel-@VERSION@";
const OUR_CACHES = /^quorbel-[0-9a-f]{12}$/;
// Each of the site's files under its address beside this worker ("./" is the page), with the
// SHA-256 of this build's copy: filled in by scripts/build-web.sh from what it put into the site.
const FILES = @FILES@;

// The name a request's file is kept under, or null when the file is not one of this build's;
// a query string or an explicit index.html still names the same file.
function keptName(url) {
  const address = new URL(url);
  const folder = new URL("./", self.location.href);
  if (address.origin !== folder.origin || !address.pathname.startsWith(folder.pathname)) return null;
  const name = address.pathname.slice(folder.pathname.length);
  const kept = name === "" || name === "index.html" ? "./" : name;
  return Object.hasOwn(FILES, kept) ? kept : null;
}

async function sha256(response) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

// The page has just fetched most of these, so the browser's HTTP cache is asked first and a
// first visit downloads each file once; a copy there that is not this build's is asked for again.
async function thisBuildsCopy(name) {
  for (const cache of ["force-cache", "no-cache"]) {
    const response = await fetch(name, {cache});
    if (response.ok && (await sha256(response)) === FILES[name]) return response;
  }
  throw new Error(`the server has no copy of ${name} from this build`);
}

// The generation worker is needed only past the catalogue's puzzles, so a first visit leaves
// it on the server: it is kept once the page asks for it, or at the install when the page
// already has it.
const ON_DEMAND = new Set(["quorbel_worker.js", "quorbel_worker.wasm"]);

async function alreadyFetched(name) {
  try {
    const response = await fetch(name, {cache: "only-if-cached", mode: "same-origin"});
    return response.ok && (await sha256(response)) === FILES[name] ? response : null;
  } catch {
    return null;
  }
}

async function keepOnDemand(name, response) {
  const cache = await caches.open(CACHE);
  if (!(await cache.match(name)) && (await sha256(response)) === FILES[name]) await cache.put(name, response);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const names = Object.keys(FILES);
    const copies = await Promise.all(names.map(async (name) =>
      [name, ON_DEMAND.has(name) ? await alreadyFetched(name) : await thisBuildsCopy(name)]));
    const cache = await caches.open(CACHE);
    await Promise.all(copies.filter(([, response]) => response).map(([name, response]) => cache.put(name, response)));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((n) => OUR_CACHES.test(n) && n !== CACHE).map((n) => caches.delete(n)));
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const name = event.request.method === "GET" ? keptName(event.request.url) : null;
  if (name === null) return;
  event.respondWith(fetch(event.request).then((response) => {
    if (ON_DEMAND.has(name) && response.ok) event.waitUntil(keepOnDemand(name, response.clone()));
    return response;
  }, async () => (await (await caches.open(CACHE)).match(name)) || Response.error()));
});
