// The game open in two tabs of one browser: both show what the other did, and neither brings
// back what the other wiped.
import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// Waits until the tab has `state` on line n, as it has once it has followed the other tab,
// and until its board is built again.
async function untilLine(game, n, state) {
  await game.page.waitForFunction(([line, want]) => Module._quorbel_test_line_state(line) === want, [n, state], {timeout: 10000});
  await game.page.locator("#w-HintKnop").waitFor({state: "visible"});
  await game.frames(2);
}

const answerOf = (game) => game.page.evaluate(() => Array.from({length: 810}, (_, i) => Module._quorbel_test_answer(i + 1)).join(""));

test("a line tapped in one tab is gone from both when the other goes to the next puzzle", async () => {
  const context = await newPhone(env.browser);
  const a = await Game.open(context, env.site.address);
  await a.closeExplanation();
  const b = await Game.open(context, env.site.address);
  const puzzle1 = await answerOf(a);

  await a.tapLine(400);
  assert.equal(await a.probe("line_state", 400), 1);
  await untilLine(b, 400, 1);

  await b.tapElement("#w-MenuKnop");
  await b.tapElement("#w-VolgendSpelText");
  await b.page.locator("#w-HintKnop").waitFor({state: "visible"});
  await untilLine(a, 400, 0);
  const puzzle2 = await answerOf(b);
  assert.notEqual(puzzle2, puzzle1, "tab B went on to puzzle 2");
  assert.equal(await answerOf(a), puzzle2, "tab A followed it there");
  for (const game of [a, b]) {
    assert.equal(await game.probe("line_state", 400), 0, "puzzle 2 is clean");
    assert.equal(await game.probe("errors"), puzzle2.split("").filter((c) => c === "1").length);
  }

  // Neither writes its old puzzle back, however long both stay open.
  await a.page.waitForTimeout(500);
  const stored = await a.page.evaluate(() => ({...localStorage}));
  assert.deepEqual(stored, {NummerSpel: "2", SchermKleur: "3"});

  await b.tapLine(401);
  await untilLine(a, 401, 1);
  assert.equal(await a.page.evaluate(() => localStorage.getItem("StandStatus401")), "1");
  await a.screenshot("two-tabs-a");
  await b.screenshot("two-tabs-b");
  assert.deepEqual([...a.problems, ...b.problems], []);
  await context.close();
});

test("another app's keys changing in a tab do not disturb the game", async () => {
  const context = await newPhone(env.browser);
  const a = await Game.open(context, env.site.address);
  await a.closeExplanation();
  const b = await Game.open(context, env.site.address);
  await a.tapLine(400);
  await untilLine(b, 400, 1);
  // A board built again would come with new buttons.
  await b.page.evaluate(() => { window.hintButton = document.getElementById("w-HintKnop"); });
  await a.page.evaluate(() => {
    localStorage.setItem("another-app", "1");
    localStorage.setItem("StandStatus811", "1");
    localStorage.removeItem("another-app");
  });
  await b.page.waitForTimeout(400);
  await b.frames(10);
  assert.ok(await b.page.evaluate(() => document.getElementById("w-HintKnop") === window.hintButton), "tab B kept its board");
  assert.equal(await b.probe("line_state", 400), 1);
  await context.close();
});
