import {test} from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {Game, newPhone, TEST_SITE, useBrowserAndSite} from "./harness.mjs";
import {serve} from "../serve.mjs";

const env = useBrowserAndSite();

const cacheNames = (game) => game.page.evaluate(async () => (await caches.keys()).sort());

test("once opened, the game starts and plays without a network", async () => {
  const context = await newPhone(env.browser);
  const game = await Game.open(context, env.site.address);
  await game.untilKeptOffline();
  const manifest = await game.page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
  assert.equal(manifest.name, "Quorbel Puzzles");

  await context.setOffline(true);
  await game.reload();
  await game.probe("face_line", 400);
  await game.frames(2);
  const [x, y] = await game.lineAt(400);
  await game.tap(x, y);
  assert.equal(await game.probe("line_state", 400), 1);
  await game.screenshot("offline");
  await context.close();
});

// Fetched only once a generated puzzle needs them.
const ON_DEMAND = ["quorbel_worker.js", "quorbel_worker.wasm"];

// Every request the test server answers, by file name.
// Files the server sent whole: a revalidation answered 304 carries none of the file (Chromium
// revalidates the tab's icon when the page writes its address).
function countRequests(site) {
  const asked = new Map();
  const count = (request, response) => {
    const name = new URL(request.url, "http://localhost").pathname.slice(1) || "index.html";
    response.on("finish", () => {
      if (response.statusCode !== 304) asked.set(name, (asked.get(name) ?? 0) + 1);
    });
  };
  site.server.on("request", count);
  return {asked, stop: () => site.server.off("request", count)};
}

test("a first visit asks the server for each of the site's files once but the generation worker, until it is kept offline", async () => {
  const {asked, stop} = countRequests(env.site);
  const context = await newPhone(env.browser);
  const game = await Game.open(context, env.site.address);
  await game.untilKeptOffline();
  stop();

  const files = fs.readdirSync(TEST_SITE).filter((file) => !ON_DEMAND.includes(file)).sort();
  assert.deepEqual([...asked.keys()].sort(), files, "nothing else is asked for");
  for (const file of files) assert.equal(asked.get(file), 1, file);
  const [cache] = await cacheNames(game);
  const kept = await game.page.evaluate(async (name) => (await (await caches.open(name)).keys()).length, cache);
  assert.equal(kept, files.length - 1, "every file but the service worker itself is kept");
  await context.close();
});

test("the generation worker is fetched once, when a generated puzzle needs it, and kept to make puzzles offline", async () => {
  const {asked, stop} = countRequests(env.site);
  const context = await newPhone(env.browser);
  const game = await Game.open(context, env.site.address);
  await game.untilKeptOffline();
  const built = () => game.page.locator("#w-MenuKnop").waitFor({state: "visible", timeout: 30000});
  await game.page.evaluate(() => localStorage.setItem("NummerSpel", "53"));
  await game.page.reload();
  await built();
  await game.page.evaluate(async (names) => {
    const cache = await caches.open((await caches.keys()).find((n) => /^quorbel-[0-9a-f]{12}$/.test(n)));
    while (!(await Promise.all(names.map((name) => cache.match(name)))).every(Boolean)) {
      await new Promise((done) => setTimeout(done, 20));
    }
  }, ON_DEMAND);
  stop();
  for (const file of ON_DEMAND) assert.equal(asked.get(file), 1, file);

  await context.setOffline(true);
  await game.page.evaluate(() => localStorage.setItem("NummerSpel", "60"));
  await game.page.reload();
  await built();
  assert.equal(await game.page.evaluate(() => localStorage.getItem("GemaaktNummer")), "60");
  await context.close();
});

test("a new build's worker drops only the old builds' caches, and a query string names the kept file", async () => {
  // A copy of the site whose worker can be swapped for another build's.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorbel-site-"));
  fs.cpSync(TEST_SITE, folder, {recursive: true});
  const site = await serve(folder, 0);
  const context = await newPhone(env.browser);
  try {
    const game = await Game.open(context, site.address);
    await game.untilKeptOffline();
    const [first] = await cacheNames(game);
    await game.page.evaluate(async () => {
      for (const name of ["another-app", "quorbel-settings", "quorbel-0123456789ab"]) {
        await (await caches.open(name)).put("x", new Response("x"));
      }
    });

    const worker = path.join(folder, "sw.js");
    fs.writeFileSync(worker, fs.readFileSync(worker, "utf8").replace(/quorbel-[0-9a-f]{12}/, "quorbel-fedcba987654"));
    await game.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      await registration.update();
      await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, {once: true}));
    });
    // The page changes hands as the new worker activates; the old caches go a moment later.
    await game.page.evaluate(async () => {
      while (await caches.has("quorbel-0123456789ab")) await new Promise((r) => setTimeout(r, 20));
    });
    assert.notEqual(first, "quorbel-fedcba987654");
    assert.deepEqual(await cacheNames(game), ["another-app", "quorbel-fedcba987654", "quorbel-settings"]);

    await context.setOffline(true);
    await game.page.goto(`${site.address}index.html?from=home`);
    await game.untilPlayable();
    assert.equal(await game.page.evaluate(async () => (await fetch("style.css?v=2")).ok), true);
    const kept = await game.page.evaluate(async () => (await (await caches.open("quorbel-fedcba987654")).keys()).map((r) => r.url));
    assert.ok(kept.every((url) => !url.includes("?")), "no entry per query");
    assert.equal(kept.length, fs.readdirSync(folder).length - 1 - ON_DEMAND.length);
  } finally {
    await context.close();
    site.server.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});
