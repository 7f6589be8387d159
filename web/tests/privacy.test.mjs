import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

test("the menu's privacy button opens our own privacy page, also offline, naming every key the game stores", async () => {
  const context = await newPhone(env.browser);
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  await game.untilKeptOffline();
  await context.setOffline(true);

  await game.tapElement("#w-MenuKnop");
  const opened = context.waitForEvent("page");
  await game.tapElement("#w-PrivacyKnop");
  const tab = await opened;
  await tab.waitForLoadState();
  assert.equal(new URL(tab.url()).origin, new URL(env.site.address).origin, "a page of the game's own site");
  assert.equal(await tab.locator("h1").innerText(), "Privacy");
  const keys = await tab.locator("code").allInnerTexts();
  assert.deepEqual(keys.slice(0, 4), ["NummerSpel", "SchermKleur", "StandStatus1", "StandStatus810"]);
  assert.match(await tab.locator("main").innerText(), /None of this leaves the device/);
  assert.ok(await game.page.locator("#w-MenuCanvas").isVisible(), "the game stays where it was");

  // What the page says is stored is all that is stored: each stored key is a name the page
  // gives, or one of a numbered family whose first and last members it gives.
  const named = new Set(keys);
  const families = new Map();
  for (let i = 0; i + 1 < keys.length; ++i) {
    const [first, last] = [keys[i], keys[i + 1]].map((k) => /^([A-Za-z]+?)([1-9]\d*)$/.exec(k));
    if (first && last && first[1] === last[1] && first[2] === "1") families.set(first[1], Number(last[2]));
  }
  const said = (key) => {
    if (named.has(key)) return true;
    const m = /^([A-Za-z]+?)([1-9]\d*)$/.exec(key);
    return m !== null && families.has(m[1]) && Number(m[2]) <= families.get(m[1]);
  };
  assert.equal(families.get("StandStatus"), 810);
  const stored = await game.page.evaluate(() => Object.keys(localStorage));
  for (const key of stored) assert.ok(said(key), `${key} is stored but the page does not name it`);
  await tab.screenshot({path: "test-results/privacy.png"});
  await context.close();
});
