import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, PIECE, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

const stored = (game, key) => game.page.evaluate((k) => localStorage.getItem(k), key);
const usable = (game, id) => game.page.locator(`#w-${id}`).isEnabled();

test("undo and redo buttons take a tap back and again, and the keyboard does the same", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  assert.ok(!(await usable(game, "OngedaanKnop")), "nothing to undo on a fresh board");
  assert.ok(!(await usable(game, "OpnieuwKnop")));
  await game.tapLine(400);
  await game.tapLine(400);
  assert.equal(await game.probe("line_state", 400), 2);
  const errors = await game.probe("errors");

  await game.tapElement("#w-OngedaanKnop");
  assert.equal(await game.probe("line_state", 400), 1, "the bullet is thick again");
  assert.equal(await stored(game, "StandStatus400"), "1");
  assert.notEqual(await game.probe("errors"), errors);
  assert.ok(await usable(game, "OpnieuwKnop"));
  await game.tapElement("#w-OpnieuwKnop");
  assert.equal(await game.probe("line_state", 400), 2);
  assert.equal(await game.probe("errors"), errors);
  assert.ok(!(await usable(game, "OpnieuwKnop")));

  await game.page.keyboard.press("Control+z");
  await game.frames(1);
  assert.equal(await game.probe("line_state", 400), 1);
  await game.page.keyboard.press("Control+z");
  await game.frames(1);
  assert.equal(await game.probe("line_state", 400), 0);
  assert.equal(await stored(game, "StandStatus400"), "0");
  assert.ok(!(await usable(game, "OngedaanKnop")));
  await game.page.keyboard.press("Meta+Shift+Z");
  await game.frames(1);
  assert.equal(await game.probe("line_state", 400), 1, "Cmd+Shift+Z redoes, as on a Mac");

  // The history is memory only: a reload keeps the line and forgets the steps.
  await game.reload();
  assert.equal(await game.probe("line_state", 400), 1);
  assert.ok(!(await usable(game, "OngedaanKnop")));
  assert.equal(await game.page.locator("#w-OngedaanKnop").getAttribute("aria-label"), "Undo");
  assert.equal(await game.page.locator("#w-OpnieuwKnop").getAttribute("aria-keyshortcuts"), "Control+Shift+Z Meta+Shift+Z");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("the keys do nothing while the menu is open", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  await game.tapLine(400);
  await game.tapElement("#w-MenuKnop");
  await game.page.keyboard.press("Control+z");
  await game.frames(1);
  assert.equal(await game.probe("line_state", 400), 1);
  await game.tapElement("#w-TerugText");
  await game.page.keyboard.press("Control+z");
  await game.frames(1);
  assert.equal(await game.probe("line_state", 400), 0);
  await game.page.context().close();
});

// Phone portrait, phone landscape and a desktop window.
const VIEWS = [
  {name: "portrait", viewport: {width: 360, height: 740}},
  {name: "landscape", viewport: {width: 740, height: 360}},
  {name: "desktop", viewport: {width: 1280, height: 800}, hasTouch: false, isMobile: false, deviceScaleFactor: 1},
];

for (const view of VIEWS) {
  test(`in ${view.name} the two round buttons sit between menu and hint, as tall as they are`, async () => {
    const {name, ...options} = view;
    const game = await Game.open(await newPhone(env.browser, options), env.site.address);
    await game.closeExplanation();
    await game.tapLine(400);
    const box = (id) => game.page.locator(`#w-${id}`).boundingBox();
    const [menu, undo, redo, hint] = [await box("MenuKnop"), await box("OngedaanKnop"), await box("OpnieuwKnop"),
      await box("HintKnop")];
    assert.ok(menu.x + menu.width <= undo.x && undo.x + undo.width <= redo.x && redo.x + redo.width <= hint.x,
      "menu, undo, redo, hint from left to right, apart");
    for (const b of [undo, redo]) {
      assert.equal(b.width, b.height, "round");
      assert.ok(Math.abs(b.height - menu.height) <= 1 && Math.abs(b.y - menu.y) <= 1, "as tall as the menu button, level with it");
      assert.ok(b.y + b.height <= view.viewport.height, "on screen");
    }
    await game.screenshot(`undo-redo-${name}`);
    await game.page.context().close();
  });
}

// Until line n of the tab's board has `state`, as it has once the tab has read the board again,
// and until that board is built.
async function untilLineState(game, n, state) {
  await game.page.waitForFunction(([line, want]) => Module._quorbel_test_line_state(line) === want, [n, state], {timeout: 10000});
  await game.page.locator("#w-HintKnop").waitFor({state: "visible"});
  await game.frames(2);
}
const untilUsable = (game, id) =>
  game.page.waitForFunction((button) => !document.getElementById(`w-${button}`).disabled, id, {timeout: 10000});

test("a restart by a slip is taken back whole by undo, and done again by redo", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  await game.tapLine(400);
  await game.tapLine(400);
  await game.tapLine(401);
  const errors = await game.probe("errors");
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-HerstartSpelKnop");
  await untilLineState(game, 400, 0);
  await untilUsable(game, "OngedaanKnop");
  assert.equal(await stored(game, "StandStatus400"), null, "the restart wiped the board");

  await game.tapElement("#w-OngedaanKnop");
  assert.equal(await game.probe("line_state", 400), 2);
  assert.equal(await game.probe("line_state", 401), 1);
  assert.equal((await game.probe("line_look", 400)) & 7, PIECE.thin | PIECE.bullet);
  assert.equal(await stored(game, "StandStatus400"), "2");
  assert.equal(await stored(game, "StandStatus401"), "1");
  assert.equal(await game.probe("errors"), errors);

  await game.tapElement("#w-OpnieuwKnop");
  assert.equal(await game.probe("line_state", 400), 0);
  assert.equal(await stored(game, "StandStatus401"), "0");
  // The board as it was survives a reload of the page, which forgets the steps.
  await game.tapElement("#w-OngedaanKnop");
  await game.reload();
  assert.equal(await game.probe("line_state", 401), 1);
  assert.ok(!(await usable(game, "OngedaanKnop")));
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("an undo in one tab never writes over the line another tab has changed since", async () => {
  const context = await newPhone(env.browser);
  const a = await Game.open(context, env.site.address);
  await a.closeExplanation();
  const b = await Game.open(context, env.site.address);
  await a.tapLine(400);
  await untilLineState(b, 400, 1);
  // Tab A's undo comes the moment tab B's change reaches it, before A reads its board again.
  await a.page.evaluate(() => {
    let done = false;
    addEventListener("storage", (event) => {
      if (done || event.key !== "StandStatus400") return;
      done = true;
      document.getElementById("w-OngedaanKnop").click();
    });
  });
  await b.tapLine(400);
  assert.equal(await b.probe("line_state", 400), 2);
  await untilLineState(a, 400, 2);
  await a.page.waitForTimeout(300);
  assert.equal(await stored(a, "StandStatus400"), "2", "tab B's bullet stays");
  assert.equal(await a.probe("line_state", 400), 2);
  assert.equal(await b.probe("line_state", 400), 2);
  assert.ok(!(await usable(a, "OngedaanKnop")), "the step no longer fits the board");
  assert.deepEqual([...a.problems, ...b.problems], []);
  await context.close();
});
