import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, SHAPE, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

const stored = (game, key) => game.page.evaluate((k) => localStorage.getItem(k), key);

test("progress is kept under the game's own names, and the next puzzle wipes only those", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  await game.tapLine(400);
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

// Names beside the game's own: other apps' keys, and ones that only look like the game's.
const UNRELATED_KEYS = [
  "another-app", "StandStatus0", "StandStatus811", "StandStatus05", "StandStatus+5", "StandStatus 5", "StandStatus5 ",
  "StandStatus", "standstatus5", "NummerSpelX", "nummerspel", "XNummerSpel", "SchermKleur1", "",
  "StandStatus5\u0000", "Ståndstatus5",
];

test("restart wipes every stored line state and only the game's keys, whatever else is stored", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  await game.page.evaluate((names) => {
    names.forEach((name, i) => localStorage.setItem(name, `other ${i}`));
    // An earlier version listed its names here; a stale list named keys that were not the game's.
    localStorage.setItem("quorbel-keys", names.join("\n"));
    localStorage.setItem("StandStatus400", "1");
    localStorage.setItem("StandStatus810", "2");
  }, UNRELATED_KEYS);
  await game.reload();
  assert.equal(await game.probe("line_state", 400), 1);

  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-HerstartSpelKnop");
  await game.page.locator("#w-HintKnop").waitFor({state: "visible"});
  await game.frames(2);
  assert.equal(await game.probe("line_state", 400), 0);
  const left = await game.page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));
  const expected = Object.fromEntries(UNRELATED_KEYS.map((name, i) => [name, `other ${i}`]));
  Object.assign(expected, {NummerSpel: "1", SchermKleur: "3"});
  assert.deepEqual(left, expected);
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
  await game.tapLine(400);
  assert.equal(await game.probe("line_state", 400), 1, "the tap still counts");
  await game.screenshot("storage-blocked");
  await context.close();
});
