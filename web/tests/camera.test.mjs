// The first view frames the whole ball at 85% of the view's shorter side, in portrait and
// landscape, on phones and desktops, and reframes it when the view turns.
import assert from "node:assert/strict";
import fs from "node:fs";
import {test} from "node:test";
import {Game, measurePixels, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

const VIEWS = [
  {name: "portrait-phone", width: 390, height: 844, phone: true},
  {name: "landscape-phone", width: 844, height: 390, phone: true},
  {name: "desktop", width: 1280, height: 800, phone: false},
];

async function open(view) {
  const context = await env.browser.newContext({
    viewport: {width: view.width, height: view.height}, deviceScaleFactor: view.phone ? 2 : 1,
    hasTouch: view.phone, isMobile: view.phone, locale: "en-US",
  });
  // A colour scheme already chosen: not the first start, so no explanation covers the ball.
  await context.addInitScript(() => localStorage.setItem("SchermKleur", "3"));
  const game = await Game.open(context, env.site.address);
  // The buttons sit over the canvas; only the ball is measured.
  await game.page.evaluate(() => { document.getElementById("ui").style.visibility = "hidden"; });
  await game.frames(2);
  return {context, game};
}

// The ball's extent in CSS pixels: the box of the pixels that differ from the background,
// read back from a screenshot.
async function ballSpan(game, name) {
  const png = fs.readFileSync(await game.screenshot(name));
  const scale = await game.page.evaluate(() => devicePixelRatio);
  return measurePixels(game.page.context(), png, (px, width, height, ratio) => {
    const at = (x, y) => (y * width + x) * 4;
    const background = [px[0], px[1], px[2]];
    let left = width, right = -1, top = height, bottom = -1;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const i = at(x, y);
        const differs = Math.abs(px[i] - background[0]) + Math.abs(px[i + 1] - background[1]) +
          Math.abs(px[i + 2] - background[2]) > 60;
        if (!differs) continue;
        left = Math.min(left, x), right = Math.max(right, x), top = Math.min(top, y), bottom = Math.max(bottom, y);
      }
    }
    return {width: (right - left + 1) / ratio, height: (bottom - top + 1) / ratio,
            centreX: (left + right + 1) / 2 / ratio, centreY: (top + bottom + 1) / 2 / ratio};
  }, scale);
}

function assertFramed(span, view) {
  const shorter = Math.min(view.width, view.height);
  const share = Math.max(span.width, span.height) / shorter;
  console.log(`${view.name}: the ball spans ${(share * 100).toFixed(1)}% of the shorter side`);
  assert.ok(share > 0.8 && share < 0.9, `${view.name}: the ball spans ${(share * 100).toFixed(1)}% of ${shorter} px`);
  // A round ball in the middle of the view: as wide as it is high, and wholly inside.
  assert.ok(Math.abs(span.width - span.height) < 0.03 * shorter, `${view.name}: ${span.width} by ${span.height}`);
  assert.ok(Math.abs(span.centreX - view.width / 2) < 0.03 * shorter, `${view.name}: centre x ${span.centreX}`);
  assert.ok(Math.abs(span.centreY - view.height / 2) < 0.03 * shorter, `${view.name}: centre y ${span.centreY}`);
}

for (const view of VIEWS) {
  test(`the whole ball spans 85% of the shorter side: ${view.name} ${view.width}x${view.height}`, async () => {
    const {context, game} = await open(view);
    assertFramed(await ballSpan(game, `camera-${view.name}`), view);
    assert.deepEqual(game.problems, []);
    await context.close();
  });
}

test("turning a phone reframes the ball for the new shape", async () => {
  const [portrait, landscape] = VIEWS;
  const {context, game} = await open(portrait);
  await game.page.setViewportSize({width: landscape.width, height: landscape.height});
  await game.frames(3);
  assertFramed(await ballSpan(game, "camera-turned-to-landscape"), landscape);
  await game.page.setViewportSize({width: portrait.width, height: portrait.height});
  await game.frames(3);
  assertFramed(await ballSpan(game, "camera-turned-back-to-portrait"), portrait);
  await context.close();
});
