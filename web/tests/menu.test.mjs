import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

test("the menu button opens the menu with the puzzle number, and back returns to the ball", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  await game.tapElement("#w-MenuKnop");
  await game.frames(1);
  assert.ok(await game.page.locator("#w-MenuCanvas").isVisible());
  assert.ok(!(await game.page.locator("#w-KnoppenCanvas").isVisible()));
  assert.match(await game.page.locator("#w-KopText").innerText(), /1$/);
  assert.equal(await game.probe("draw_calls"), 0, "behind the open menu the picture is one clear to the background's colour");
  await game.screenshot("menu");
  await game.tapElement("#w-TerugText");
  await game.frames(1);
  assert.ok(!(await game.page.locator("#w-MenuCanvas").isVisible()));
  assert.ok(await game.page.locator("#w-HintKnop").isVisible());
  await game.page.context().close();
});

test("a more-games button opens that game's store page in a new tab that cannot reach back", async () => {
  const context = await newPhone(env.browser);
  await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, (route) =>
    route.fulfill({status: 200, contentType: "text/html", body: "<title>store</title>"}));
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-TavrinKnopText");
  const opened = context.waitForEvent("page");
  await game.tapElement("#w-TavrinSpel1");
  const tab = await opened;
  await tab.waitForLoadState();
  assert.match(tab.url(), /\/store\/apps\/details\?id=/);
  assert.equal(await tab.evaluate(() => window.opener), null);
  assert.ok(await game.page.locator("#w-TavrinSpellenCanvas").isVisible(), "the game stays where it was");
  await game.screenshot("more-games");
  await context.close();
});
