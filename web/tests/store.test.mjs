import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, SHAPE, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

const stored = (game, key) => game.page.evaluate((k) => localStorage.getItem(k), key);

async function tapLine(game, n) {
  await game.probe("face_line", n);
  await game.frames(2);
  const [x, y] = await game.lineAt(n);
  await game.tap(x, y);
}

test("progress is kept under the game's own names, and the next puzzle wipes only those", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  await tapLine(game, 400);
  assert.equal(await stored(game, "StandStatus400"), "1");
  assert.equal(await stored(game, "NummerSpel"), "1");
  await game.page.evaluate(() => localStorage.setItem("another-app", "keep me"));

  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-VolgendSpelText");
  await game.page.locator("#w-HintKnop").waitFor({state: "visible"});
  await game.frames(2);
  assert.equal(await game.probe("visible", SHAPE.PressTarget), 810, "the next puzzle's ball is built");
  assert.equal(await stored(game, "NummerSpel"), "2");
  assert.equal(await stored(game, "StandStatus400"), null);
  assert.equal(await stored(game, "another-app"), "keep me");
  await game.screenshot("next-puzzle-keeps-other-keys");
  await game.page.context().close();
});

test("a stored line state that is not a whole number reads as a thin line", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.page.evaluate(() => {
    localStorage.setItem("StandStatus400", "1.5");
    localStorage.setItem("StandStatus401", "thick");
    localStorage.setItem("StandStatus402", "2");
  });
  await game.reload();
  assert.equal(await game.probe("line_state", 400), 0);
  assert.equal(await game.probe("line_state", 401), 0);
  assert.equal(await game.probe("line_state", 402), 2);
  await game.screenshot("odd-stored-values");
  await game.page.context().close();
});

test("with storage blocked the game plays on and says once that progress will not be kept", async () => {
  const context = await newPhone(env.browser);
  await context.addInitScript(() => {
    Object.defineProperty(window, "localStorage", {get() { throw new DOMException("blocked", "SecurityError"); }});
  });
  const game = await Game.open(context, env.site.address);
  const notes = game.page.locator("#not-kept");
  assert.equal(await notes.count(), 1);
  assert.ok(await notes.isVisible());
  assert.match(await notes.innerText(), /will not be kept/);
  await game.closeExplanation();
  await tapLine(game, 400);
  assert.equal(await game.probe("line_state", 400), 1, "the tap still counts");
  await game.screenshot("storage-blocked");
  await context.close();
});
