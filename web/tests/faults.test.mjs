// What a hostile store, a failing storage, lost graphics or a closed page do to a game in play.
import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, PIECE, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

const MEGABYTE = 1 << 20;
// Values no release of the game wrote, each under a line of its own.
const HOSTILE = [
  "99999999999", "2147483648", "-2147483649", "-7", "3", "1.5", "1e3", "0x10", " 1", "1 ", "+1", "", "NaN",
  "Infinity", '{"state":1}', "[2]", "null", "true", "1".repeat(MEGABYTE),
];
const lineOf = (i) => 100 + i;

const allLines = (game) => game.page.evaluate(() => {
  const states = [];
  let errors = 0;
  for (let n = 1; n <= 810; n++) {
    states.push(Module._quorbel_test_line_state(n));
    if ((states[n - 1] === 1) !== (Module._quorbel_test_answer(n) === 1)) errors++;
  }
  return {states, errors, counted: Module._quorbel_test_errors()};
});

test("hostile stored values load as a sane board and the keys of others stay as they were", async () => {
  const context = await newPhone(env.browser);
  const game = await Game.open(context, env.site.address);
  const others = {"another-app": "x".repeat(MEGABYTE), "StandStatus0": "1", "StandStatus811": "[1]", "settings": '{"a":1}'};
  await game.page.evaluate(([values, others]) => {
    values.forEach((value, i) => localStorage.setItem(`StandStatus${100 + i}`, value));
    localStorage.setItem("StandStatus50", "2");
    localStorage.setItem("NummerSpel", "1");
    localStorage.setItem("SchermKleur", "-1".repeat(1000));
    for (const [k, v] of Object.entries(others)) localStorage.setItem(k, v);
  }, [HOSTILE, others]);
  await game.reload();
  await game.closeExplanation();

  const {states, errors, counted} = await allLines(game);
  assert.ok(states.every((s) => s === 0 || s === 1 || s === 2), "every line thin, thick or a bullet");
  assert.equal(states[50 - 1], 2, "a sound value beside them still loads");
  HOSTILE.forEach((value, i) => assert.equal(states[lineOf(i) - 1], 0, `"${value.slice(0, 20)}" loads as thin`));
  assert.equal(counted, errors, "the error count matches the lines");

  await game.tapLine(400);
  assert.equal(await game.probe("line_state", 400), 1, "the game plays");
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-HerstartSpelKnop");
  await game.page.locator("#w-HintKnop").waitFor({state: "visible"});
  const kept = await game.page.evaluate((names) => names.map((k) => localStorage.getItem(k)), Object.keys(others));
  assert.deepEqual(kept, Object.values(others));
  assert.equal(await game.page.evaluate(() => localStorage.getItem("StandStatus100")), null, "the wipe took the hostile lines");
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("a hostile puzzle number starts a puzzle the game has, and stores that one", async () => {
  const context = await newPhone(env.browser);
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  for (const value of ["99999999999", "-3", "0", "1.5", '{"n":2}', "1".repeat(MEGABYTE)]) {
    await game.page.evaluate((v) => localStorage.setItem("NummerSpel", v), value);
    await game.reload();
    const stored = await game.page.evaluate(() => localStorage.getItem("NummerSpel"));
    assert.match(stored, /^[1-9][0-9]*$/, value.slice(0, 20));
    // A number below 1 keeps the stored lines, so the line may not start thin.
    const before = await game.probe("line_state", 400);
    await game.tapLine(400);
    assert.equal(await game.probe("line_state", 400), (before + 1) % 3, value.slice(0, 20));
  }
  assert.deepEqual(game.problems, []);
  await context.close();
});

// Storage methods replaced before the page runs; `window.storageFull = true` makes writes fail
// from then on, as a full quota does.
function breakStorage(method) {
  const original = Storage.prototype[method];
  Storage.prototype[method] = function (...args) {
    if (method !== "setItem" || window.storageFull) throw new DOMException("refused", "QuotaExceededError");
    return original.apply(this, args);
  };
}

test("storage that throws on read, write or removal: the game plays on and says so from the start", async () => {
  for (const method of ["getItem", "setItem", "removeItem"]) {
    const context = await newPhone(env.browser);
    await context.addInitScript(breakStorage, method);
    await context.addInitScript(() => { window.storageFull = true; });
    const game = await Game.open(context, env.site.address);
    assert.ok(await game.page.locator("#not-kept").isVisible(), method);
    await game.closeExplanation();
    await game.tapLine(400);
    assert.equal(await game.probe("line_state", 400), 1, `${method}: the tap counts`);
    await game.tapElement("#w-MenuKnop");
    await game.tapElement("#w-VolgendSpelText");
    await game.page.locator("#w-HintKnop").waitFor({state: "visible"});
    assert.equal(await game.probe("line_state", 400), 0, `${method}: the next puzzle starts clean`);
    assert.deepEqual(game.problems, [], method);
    await context.close();
  }
});

test("storage that fills up during play: taps still count, the note shows at the first lost write, and what was kept loads again", async () => {
  const context = await newPhone(env.browser);
  await context.addInitScript(breakStorage, "setItem");
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  const note = game.page.locator("#not-kept");
  await game.tapLine(400);
  assert.equal(await note.isVisible(), false);

  await game.page.evaluate(() => { window.storageFull = true; });
  await game.tapLine(401);
  assert.ok(await note.isVisible(), "told at the write that failed");
  assert.equal(await game.probe("line_state", 401), 1);
  await game.tapLine(402);
  assert.equal(await game.probe("line_state", 402), 1);

  await game.reload();
  assert.equal(await note.isVisible(), false);
  assert.deepEqual(await Promise.all([400, 401, 402].map((n) => game.probe("line_state", n))), [1, 0, 0]);
  await context.close();
});

test("graphics lost between a finger's touch and its lift: the tap counts and the ball is drawn again once they are back", async () => {
  const context = await newPhone(env.browser);
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  await game.probe("face_line", 400);
  await game.frames(2);
  // All in the page, so that the press stays a tap however busy the machine is.
  await game.page.evaluate(async ([x, y]) => {
    testFinger.down(x, y);
    const lost = new Promise((done) => canvas.addEventListener("webglcontextlost", done, {once: true}));
    window.loseContext = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
    window.loseContext.loseContext();
    await lost;
    testFinger.up();
  }, await game.lineAt(400));
  await game.frames(2);
  assert.equal(await game.probe("line_state", 400), 1);
  await game.page.evaluate(() => window.loseContext.restoreContext());
  await game.frames(3);
  assert.ok((await game.probe("draw_calls")) >= 4, "the ball is drawn");
  assert.ok((await game.probe("line_look", 400)) & PIECE.thick, "drawn thick");
  await game.screenshot("context-lost-mid-tap");
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("a page closed right after a tap keeps the tap", async () => {
  const context = await newPhone(env.browser);
  const first = await Game.open(context, env.site.address);
  await first.closeExplanation();
  await first.probe("face_line", 400);
  await first.frames(2);
  await first.touchAndLift(...await first.lineAt(400));
  await first.page.close();

  const again = await Game.open(context, env.site.address);
  assert.equal(await again.probe("line_state", 400), 1);
  assert.ok((await again.probe("line_look", 400)) & PIECE.thick, "still drawn thick");
  await context.close();
});
