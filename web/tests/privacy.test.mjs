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
  assert.deepEqual(keys, ["NummerSpel", "SchermKleur", "StandStatus1", "StandStatus810"]);
  assert.match(await tab.locator("main").innerText(), /None of this leaves the device/);
  assert.ok(await game.page.locator("#w-MenuCanvas").isVisible(), "the game stays where it was");

  // What the page says is stored is all that is stored.
  const stored = await game.page.evaluate(() => Object.keys(localStorage));
  for (const key of stored) assert.match(key, /^(NummerSpel|SchermKleur|StandStatus([1-9]\d{0,2}))$/);
  await tab.screenshot({path: "test-results/privacy.png"});
  await context.close();
});
