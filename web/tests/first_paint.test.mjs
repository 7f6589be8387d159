// Before the WebAssembly has drawn anything the page shows its own picture, the game's name on
// blue; at a very first start it stands in for the build's frame 0 and must be that frame's
// colour, or the view flashes when the canvas takes over.
import assert from "node:assert/strict";
import {test} from "node:test";
import {measurePixels, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// The distinct colours of a screenshot and how many pixels each covers.
function colours(page, png) {
  return measurePixels(page.context(), png, (px) => {
    const counts = {};
    for (let i = 0; i < px.length; i += 4) {
      const key = `rgb(${px[i]}, ${px[i + 1]}, ${px[i + 2]})`;
      counts[key] = (counts[key] ?? 0) + 1;
    }
    return counts;
  });
}

test("at a very first start the page's own picture is the colour of the build's frame 0", {timeout: 60000}, async () => {
  const context = await newPhone(env.browser);
  // Frames run only when the test lets them, so the first drawing can be caught as it is.
  await context.addInitScript(() => {
    const real = window.requestAnimationFrame.bind(window);
    const held = [];
    window.requestAnimationFrame = (callback) => held.push(callback);
    window.releaseFrame = () => new Promise((done) => {
      const callbacks = held.splice(0);
      real((time) => {
        for (const callback of callbacks) callback(time);
        real(() => done());
      });
    });
  });
  // And the WebAssembly arrives only once the page's picture has been seen.
  let arrive;
  const arrived = new Promise((resolve) => { arrive = resolve; });
  await context.route("**/quorbel.wasm", async (route) => {
    await arrived;
    await route.continue();
  });
  const page = await context.newPage();
  await page.goto(env.site.address);
  const picture = page.locator("#first-paint");
  await picture.waitFor({state: "visible"});
  const blue = await picture.evaluate((element) => getComputedStyle(element).backgroundColor);
  const before = await colours(page, await page.screenshot({path: "test-results/first-paint.png"}));
  const most = Object.entries(before).sort((a, b) => b[1] - a[1])[0][0];
  assert.equal(most, blue, "the page's picture is mostly its background");
  arrive();
  while (await page.evaluate(() => document.documentElement.dataset.drawn) === undefined) {
    await page.evaluate(() => window.releaseFrame());
  }
  assert.equal(await page.evaluate(() => Module._quorbel_test_pictures()), 1, "the first drawing");
  const frame0 = await colours(page, await page.screenshot({path: "test-results/first-paint-frame0.png"}));
  assert.deepEqual(Object.keys(frame0), [blue], "frame 0 is the page's blue, all over");
  await context.close();
});
