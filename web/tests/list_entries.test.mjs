// The puzzle list's entries of our own: HOW TO PLAY opens the explanation and comes back to the
// list; SHARE hands the link to the Web Share API, or else copies it and says so, and is not
// offered where neither works; each entry is on screen and clear of the rest at every view.
import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, PANEL_VIEWS, newPhone, overlap, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

async function openList(options, sharing = null) {
  const context = await newPhone(env.browser, options);
  if (sharing) await sharing(context);
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-LijstKnop");
  await game.page.locator("#w-SpelLijstCanvas").waitFor({state: "visible"});
  return game;
}

// Every shown child of the list but `id`, by its box.
async function othersThan(game, id) {
  return game.page.evaluate((own) => [...document.querySelectorAll("#w-SpelLijstCanvas > *")]
    .filter((e) => e.id !== own && !e.hidden)
    .map((e) => { const r = e.getBoundingClientRect(); return {id: e.id, x: r.x, y: r.y, width: r.width, height: r.height}; }), id);
}

async function onScreenAndClear(game, id, viewport) {
  const box = await game.page.locator(`#${id}`).boundingBox();
  assert.ok(box, `${id} is shown`);
  assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height,
    `${id} on screen: ${JSON.stringify(box)}`);
  assert.ok(box.height >= 44, `${id} is big enough to tap`);
  for (const other of await othersThan(game, id)) assert.ok(!overlap(box, other), `${id} clear of ${other.id}`);
}

for (const view of PANEL_VIEWS) {
  test(`at ${view.name}, HOW TO PLAY is on screen and opens the explanation, whose back button returns to the list`, async () => {
    const game = await openList({viewport: view.viewport, isMobile: view.isMobile ?? true});
    assert.equal(await game.page.locator("#w-SpelLijstUitleg").innerText(), "HOW TO PLAY");
    await game.screenshot(`puzzle-list-entries-${view.name}`);
    await onScreenAndClear(game, "w-SpelLijstUitleg", view.viewport);
    await onScreenAndClear(game, "w-SpelLijstDelen", view.viewport);
    await game.tapElement("#w-SpelLijstUitleg");
    await game.page.locator("#w-StartUitlegCanvas").waitFor({state: "visible"});
    assert.equal(await game.page.locator("#w-UitlegText").innerText(), "Welcome to Quorbel Puzzles");
    assert.equal(await game.page.locator("#w-SpelLijstCanvas").isVisible(), false);
    await game.tapElement("#w-TerugNaarSpelText");
    await game.page.locator("#w-SpelLijstCanvas").waitFor({state: "visible"});
    assert.equal(await game.page.locator("#w-StartUitlegCanvas").isVisible(), false);
    assert.deepEqual(game.problems, []);
    await game.page.context().close();
  });
}

// For addInitScript: the page's navigator as a browser with or without the Web Share API and
// with a clipboard that takes the link, refuses it, or is not there.
const SHEET = () => {
  Navigator.prototype.share = function (data) {
    window.sharedData = data;
    return Promise.resolve();
  };
};
const NO_SHEET = () => { delete Navigator.prototype.share; };
const REFUSING_CLIPBOARD = () => {
  delete Navigator.prototype.share;
  Clipboard.prototype.writeText = () => Promise.reject(new DOMException("refused", "NotAllowedError"));
};
const NEITHER = () => {
  delete Navigator.prototype.share;
  Object.defineProperty(Navigator.prototype, "clipboard", {get: () => undefined});
};
const withScript = (script) => (context) => context.addInitScript(script);

test("with the Web Share API, SHARE hands it the link and a line of text, and says nothing itself", async () => {
  const game = await openList({}, withScript(SHEET));
  await game.tapElement("#w-SpelLijstDelen");
  await game.frames(2);
  assert.deepEqual(await game.page.evaluate(() => window.sharedData), {text: "Quorbel puzzle 1", url: `${env.site.address}#1`});
  assert.equal(await game.page.locator("#w-SpelLijstGedeeld").isVisible(), false);
  await game.page.context().close();
});

test("without it, SHARE copies the link to the clipboard and says so", async () => {
  const game = await openList({locale: "nl-NL"}, async (context) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await context.addInitScript(NO_SHEET);
  });
  assert.equal(await game.page.locator("#w-SpelLijstDelen").innerText(), "DELEN");
  await game.tapElement("#w-SpelLijstDelen");
  await game.page.locator("#w-SpelLijstGedeeld").waitFor({state: "visible"});
  assert.equal(await game.page.locator("#w-SpelLijstGedeeld").innerText(), "Link gekopieerd");
  assert.equal(await game.page.evaluate(() => navigator.clipboard.readText()), `${env.site.address}#1`);
  await game.screenshot("puzzle-list-link-copied");
  await game.page.context().close();
});

test("a clipboard that refuses the link is said to have refused", async () => {
  const game = await openList({}, withScript(REFUSING_CLIPBOARD));
  await game.tapElement("#w-SpelLijstDelen");
  await game.page.locator("#w-SpelLijstGedeeld").waitFor({state: "visible"});
  assert.equal(await game.page.locator("#w-SpelLijstGedeeld").innerText(), "The link could not be copied");
  await game.page.context().close();
});

test("where neither works, SHARE is not offered", async () => {
  const game = await openList({}, withScript(NEITHER));
  assert.equal(await game.page.locator("#w-SpelLijstDelen").isVisible(), false);
  await onScreenAndClear(game, "w-SpelLijstUitleg", {width: 390, height: 844});
  await game.page.context().close();
});
