// The puzzle list's entries of our own: HOW TO PLAY opens the explanation and comes back to the
// list; each entry is on screen and clear of the rest at every view.
import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

const VIEWS = [
  {name: "360px", viewport: {width: 360, height: 740}},
  {name: "landscape", viewport: {width: 740, height: 360}},
  {name: "1280x800", viewport: {width: 1280, height: 800}, isMobile: false},
];

const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

async function openList(options) {
  const game = await Game.open(await newPhone(env.browser, options), env.site.address);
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

for (const view of VIEWS) {
  test(`at ${view.name}, HOW TO PLAY is on screen and opens the explanation, whose back button returns to the list`, async () => {
    const game = await openList({viewport: view.viewport, isMobile: view.isMobile ?? true});
    assert.equal(await game.page.locator("#w-SpelLijstUitleg").innerText(), "HOW TO PLAY");
    await game.screenshot(`puzzle-list-entries-${view.name}`);
    await onScreenAndClear(game, "w-SpelLijstUitleg", view.viewport);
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
