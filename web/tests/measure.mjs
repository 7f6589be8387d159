// Prints the web build's figures: file sizes (raw and gzip), time from navigation to the first
// playable frame (median of 5, release build), C++ time per frame while a finger turns the
// ball and draw calls per frame (test build). Needs both builds:
//   bash scripts/build-web.sh && bash scripts/build-web.sh --test && node web/tests/measure.mjs
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import {Game, launchBrowser, newPhone, serveSite, RELEASE_SITE, TEST_SITE} from "./harness.mjs";

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
// The page's clock ticks in 0.1 ms steps, so a mean over many frames says more than one frame.
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
const kb = (n) => (n / 1024).toFixed(1).padStart(7) + " KB";

let raw = 0, packed = 0;
console.log("file            raw        gzip");
for (const name of ["quorbel.wasm", "quorbel.js", "index.html", "style.css"]) {
  const bytes = fs.readFileSync(path.join(RELEASE_SITE, name));
  const gz = zlib.gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${name.padEnd(14)}${kb(bytes.length)} ${kb(gz)}`);
}
console.log(`${"total".padEnd(14)}${kb(raw)} ${kb(packed)}   (goal: under 150 KB gzip)`);

const browser = await launchBrowser();
try {
  const release = await serveSite(RELEASE_SITE);
  const times = [];
  for (let i = 0; i < 5; i++) {
    const context = await newPhone(browser);
    const page = await context.newPage();
    await page.goto(release.address);
    await page.waitForFunction(() => document.documentElement.dataset.playable === "yes");
    times.push(await page.evaluate(() => performance.getEntriesByName("quorbel-playable")[0].startTime));
    await context.close();
  }
  release.server.close();
  console.log(`navigation to playable: median ${median(times).toFixed(0)} ms of ` +
              `${times.map((t) => t.toFixed(0)).join(", ")}   (goal: under 300 ms)`);

  const site = await serveSite(TEST_SITE);
  const context = await newPhone(browser);
  const game = await Game.open(context, site.address);
  await game.closeExplanation();
  await game.page.evaluate(() => {
    window.frameSamples = [];
    const sample = (time) => {
      window.frameSamples.push([Module._quorbel_test_frame_ms(), Module._quorbel_test_draw_calls(), time,
                                Module._quorbel_test_game_ms()]);
      requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  });
  await game.gesture([[100, 500]], [[300, 300]], 60);
  const samples = await game.page.evaluate(() => window.frameSamples.splice(0));
  const ms = samples.map((s) => s[0]);
  const gameMs = samples.map((s) => s[3]);
  const draws = samples.map((s) => s[1]);
  const gaps = samples.slice(1).map((s, i) => s[2] - samples[i][2]);
  console.log(`C++ per frame while turning: mean ${mean(ms).toFixed(3)} ms, median ${median(ms).toFixed(3)} ms, max ${Math.max(...ms).toFixed(3)} ms ` +
              `over ${ms.length} frames   (goal: under 1 ms)`);
  console.log(`  of which the game's own frame: mean ${mean(gameMs).toFixed(3)} ms, max ${Math.max(...gameMs).toFixed(3)} ms`);
  console.log(`frame interval while turning: median ${median(gaps).toFixed(1)} ms (the browser's whole frame)`);
  console.log(`draw calls per frame: ${Math.min(...draws)}..${Math.max(...draws)}   (goal: under 32)`);
  await context.close();
  site.server.close();
} finally {
  await browser.close();
}
