import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

const stored = (game, key) => game.page.evaluate((k) => localStorage.getItem(k), key);

// A game whose store says puzzles 1, 3 and 52 were solved once, and holds `more` besides,
// opened at its puzzle list.
async function listWithMarks(options, more = {}) {
  const game = await Game.open(await newPhone(env.browser, options), env.site.address);
  await game.closeExplanation();
  await game.page.evaluate((extra) => {
    localStorage.setItem("OpgelostLaag", String(1 | 1 << 2));
    localStorage.setItem("OpgelostHoog", String(1 << 25));
    for (const [key, value] of Object.entries(extra)) localStorage.setItem(key, String(value));
  }, more);
  await game.reload();
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-LijstKnop");
  await game.page.locator("#w-SpelLijstCanvas").waitFor({state: "visible"});
  return game;
}

async function cells(game) {
  const boxes = [];
  for (let n = 1; n <= 52; n++) boxes.push(await game.page.locator(`#w-SpelLijstNummer${n}`).boundingBox());
  return boxes;
}

// Phone portrait at 360 px and phone landscape.
const VIEWS = [
  {name: "360px", viewport: {width: 360, height: 740}},
  {name: "landscape", viewport: {width: 740, height: 360}},
];

for (const view of VIEWS) {
  test(`the list at ${view.name}: 52 big numbers on screen, the solved ones ticked, the current one marked`, async () => {
    const game = await listWithMarks({viewport: view.viewport});
    const boxes = await cells(game);
    boxes.forEach((b, i) => {
      assert.ok(b.width >= 44 && b.height >= 44, `cell ${i + 1} is at least 44 px`);
      assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.width <= view.viewport.width && b.y + b.height <= view.viewport.height,
        `cell ${i + 1} is on screen without scrolling`);
    });
    for (let i = 1; i < boxes.length; i++) {
      const [a, b] = [boxes[i - 1], boxes[i]];
      assert.ok(b.x >= a.x + a.width || b.y >= a.y + a.height, `cells ${i} and ${i + 1} do not overlap`);
    }
    const ticked = [];
    for (let n = 1; n <= 52; n++) {
      if (await game.page.locator(`#w-SpelLijstVinkje${n}`).isVisible()) ticked.push(n);
    }
    assert.deepEqual(ticked, [1, 3, 52]);
    const colour = (n) => game.page.locator(`#w-SpelLijstNummer${n}`).evaluate((e) => getComputedStyle(e).color);
    assert.notEqual(await colour(1), await colour(2), "the current puzzle stands out");
    assert.equal(await game.page.locator("#w-SpelLijstTitel").innerText(), "Choose a puzzle");
    await game.screenshot(`puzzle-list-${view.name}`);
    await game.tapElement("#w-SpelLijstTerug");
    assert.ok(await game.page.locator("#w-MenuCanvas").isVisible(), "back goes to the menu");
    assert.deepEqual(game.problems, []);
    await game.page.context().close();
  });
}

const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// The two phone views, a taller phone and a desktop window.
const NEW_PUZZLE_VIEWS = [
  ...VIEWS,
  {name: "390x844", viewport: {width: 390, height: 844}},
  {name: "1280x800", viewport: {width: 1280, height: 800}, isMobile: false},
];

for (const view of NEW_PUZZLE_VIEWS) {
  test(`at ${view.name}, once puzzle 60 was reached, the list offers the new puzzle 61 on screen, clear of the rest and reached by Tab`, async () => {
    const game = await listWithMarks({viewport: view.viewport, isMobile: view.isMobile ?? true}, {GemaaktHoogste: 60});
    const page = game.page;
    const box = (id) => page.locator(id).boundingBox();
    assert.equal(await page.locator("#w-SpelLijstMeer").innerText(), "MORE PUZZLES: 60\nsolved: 0");
    assert.equal(await page.locator("#w-SpelLijstNieuw").innerText(), "NEW PUZZLE: 61");
    const nieuw = await box("#w-SpelLijstNieuw");
    assert.ok(nieuw.x >= 0 && nieuw.y >= 0 && nieuw.x + nieuw.width <= view.viewport.width &&
      nieuw.y + nieuw.height <= view.viewport.height, "the new puzzle is on screen without scrolling");
    const others = {...Object.fromEntries((await cells(game)).map((b, i) => [`cell ${i + 1}`, b])),
      "the title": await box("#w-SpelLijstTitel"), "more puzzles": await box("#w-SpelLijstMeer"),
      "back": await box("#w-SpelLijstTerug")};
    for (const [name, b] of Object.entries(others)) assert.ok(!overlap(nieuw, b), `the new puzzle is clear of ${name}`);
    assert.ok(!overlap(others.back, others["more puzzles"]) && !overlap(others.back, others["the title"]), "back is clear");

    let reached = false;
    for (let i = 0; i < 60 && !reached; i++) {
      await page.keyboard.press("Tab");
      reached = await page.evaluate(() => document.activeElement.id === "w-SpelLijstNieuw");
    }
    assert.ok(reached, "Tab reaches the new puzzle");
    await game.screenshot(`puzzle-list-new-${view.name}`);
    await game.tapElement("#w-SpelLijstNieuw");
    assert.equal(await stored(game, "NummerSpel"), "61");
    assert.deepEqual(game.problems, []);
    await page.context().close();
  });
}

test("a number in the list goes to that puzzle with a clean board, and the marks stay", async () => {
  const game = await listWithMarks({});
  await game.page.evaluate(() => localStorage.setItem("StandStatus400", "1"));
  await game.tapElement("#w-SpelLijstNummer37");
  await game.page.locator("#w-HintKnop").waitFor({state: "visible"});
  await game.frames(2);
  assert.equal(await stored(game, "NummerSpel"), "37");
  assert.equal(await stored(game, "StandStatus400"), null);
  assert.equal(await stored(game, "OpgelostLaag"), "5");
  assert.equal(await stored(game, "OpgelostHoog"), String(1 << 25));
  assert.equal(await game.probe("line_state", 400), 0);
  await game.tapElement("#w-MenuKnop");
  assert.match(await game.page.locator("#w-KopText").innerText(), /37$/);
  await game.tapElement("#w-LijstKnop");
  assert.ok(await game.page.locator("#w-SpelLijstVinkje3").isVisible());
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});
