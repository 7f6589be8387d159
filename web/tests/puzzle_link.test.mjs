// A link to every puzzle: the page's address "#N" opens puzzle N, asks first over a board with
// lines on it, and leaves the game and the store as they were for anything else; the address
// follows the puzzle on screen without adding to the history, offline too.
import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// The store as an address may change it: the time a page spent on its board is that page's to
// write, and it does so when the page is left, whatever the next one is given.
const ATTEMPT = ["TijdPuzzel", "TijdTienden", "TijdHints"];
const storeOf = (game) => game.page.evaluate((attempt) => Object.fromEntries(Object.keys(localStorage).sort()
  .filter((k) => !attempt.includes(k)).map((k) => [k, localStorage[k]])), ATTEMPT);
const hashOf = (game) => game.page.evaluate(() => location.href.slice(location.href.indexOf("#")));
const shown = (game, id) => game.page.locator(`#w-${id}`).isVisible();

// Puzzle 7 on a later start, with line 5 drawn on it when `drawn`.
async function atSeven(drawn) {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  await game.page.evaluate((d) => {
    localStorage.setItem("NummerSpel", "7");
    if (d) localStorage.setItem("StandStatus5", "1");
  }, drawn);
  // Opened afresh at the bare address, as a player coming back would.
  await game.page.goto("about:blank");
  await game.page.goto(env.site.address);
  await game.untilPlayable();
  return game;
}

// Until the page has taken what it was given: a few frames, or puzzle `n`'s board.
async function settled(game, n) {
  if (n === 7) return game.frames(4);
  await game.page.waitForFunction((p) => localStorage.getItem("NummerSpel") === String(p) && location.hash === `#${p}`,
    n, {timeout: 15000});
  await game.page.locator("#w-HintKnop").waitFor({state: "visible", timeout: 15000});
}

const LONG = "#" + "9".repeat(3000);
// Over puzzle 7: the address, a line drawn or not, the puzzle on screen after, a question, a note.
const CASES = [
  ["#12", false, 12, false, false],
  ["#12", true, 7, true, false],
  ["#7", true, 7, false, false],
  ["#", true, 7, false, true],
  ["#0", false, 7, false, true],
  ["#-3", true, 7, false, true],
  ["#1000001", false, 7, false, true],
  ["#abc", true, 7, false, true],
  ["#12abc", false, 7, false, true],
  [LONG, true, 7, false, true],
];

for (const [fragment, drawn, puzzle, question, note] of CASES) {
  const name = `${fragment.slice(0, 12)}${fragment.length > 12 ? "…" : ""} ${drawn ? "over a line drawn" : "over an untouched board"}`;
  test(`given while playing: ${name}`, async () => {
    const game = await atSeven(drawn);
    assert.equal(await hashOf(game), "#7", "the address follows the puzzle on screen");
    const before = await storeOf(game);
    const entries = await game.page.evaluate(() => history.length);
    await game.page.evaluate((f) => { location.hash = f.slice(1); }, fragment);
    await settled(game, puzzle);
    assert.equal(await shown(game, "AdresVraagCanvas"), question);
    assert.equal(await shown(game, "AdresMeldingCanvas"), note);
    if (puzzle === 7) assert.deepEqual(await storeOf(game), before, "no stored value changed");
    if (!question) assert.equal(await hashOf(game), `#${puzzle}`);
    // The player's own change is the one entry; the game's replacements add none.
    assert.equal(await game.page.evaluate(() => history.length), entries + (fragment === "#7" ? 0 : 1));
    assert.deepEqual(game.problems, []);
    await game.page.context().close();
  });
}

for (const [fragment, drawn, puzzle, question, note] of CASES.filter(([f]) => ["#12", "#12abc", "#"].includes(f))) {
  test(`opened at ${fragment} ${drawn ? "over a line drawn" : "over an untouched board"}`, async () => {
    const game = await atSeven(drawn);
    const before = await storeOf(game);
    await game.page.goto("about:blank");
    await game.page.goto(env.site.address + fragment);
    await game.untilPlayable();
    await settled(game, puzzle);
    assert.equal(await shown(game, "AdresVraagCanvas"), question);
    assert.equal(await shown(game, "AdresMeldingCanvas"), note);
    if (puzzle === 7) assert.deepEqual(await storeOf(game), before, "no stored value changed");
    await game.page.context().close();
  });
}

test("the question: keep playing leaves the board and the address as they were; go opens the puzzle wiped", async () => {
  const game = await atSeven(true);
  const before = await storeOf(game);
  await game.page.evaluate(() => { location.hash = "30"; });
  await game.page.locator("#w-AdresVraagCanvas").waitFor({state: "visible"});
  assert.equal(await game.page.locator("#w-AdresGaKnop").innerText(), "GO TO PUZZLE 30");
  await game.screenshot("puzzle-link-question");
  await game.tapElement("#w-AdresBlijfKnop");
  await game.frames(2);
  assert.equal(await shown(game, "AdresVraagCanvas"), false);
  assert.equal(await hashOf(game), "#7");
  assert.deepEqual(await storeOf(game), before);

  await game.page.evaluate(() => { location.hash = "30"; });
  await game.page.locator("#w-AdresVraagCanvas").waitFor({state: "visible"});
  await game.tapElement("#w-AdresGaKnop");
  await settled(game, 30);
  assert.equal(await game.page.evaluate(() => localStorage.getItem("StandStatus5")), null);
  await game.page.context().close();
});

test("a bad address's note over the ball, gone after a few seconds", async () => {
  const game = await atSeven(false);
  await game.page.evaluate(() => { location.hash = "12abc"; });
  await game.page.locator("#w-AdresMeldingCanvas").waitFor({state: "visible"});
  await game.screenshot("puzzle-link-note");
  await game.page.locator("#w-AdresMeldingCanvas").waitFor({state: "hidden", timeout: 15000});
  assert.equal(await hashOf(game), "#7");
  await game.page.context().close();
});

test("next and the list move the address along without adding to the history", async () => {
  const game = await atSeven(false);
  const entries = await game.page.evaluate(() => history.length);
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-VolgendSpelText");
  await settled(game, 8);
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-LijstKnop");
  await game.tapElement("#w-SpelLijstNummer40");
  await settled(game, 40);
  assert.equal(await game.page.evaluate(() => history.length), entries);
  await game.page.context().close();
});

test("a reload plays the puzzle the store holds, whatever the address still says", async () => {
  const game = await atSeven(false);
  assert.equal(await hashOf(game), "#7");
  // As another tab would have moved on, before this one heard of it.
  await game.page.evaluate(() => localStorage.setItem("NummerSpel", "12"));
  await game.page.reload();
  await game.untilPlayable();
  await settled(game, 12);
  await game.page.context().close();
});

test("offline, the link opens its puzzle from the kept files", async () => {
  const game = await atSeven(false);
  await game.untilKeptOffline();
  await game.page.context().setOffline(true);
  await game.page.goto("about:blank");
  await game.page.goto(env.site.address + "#9");
  await game.untilPlayable();
  await settled(game, 9);
  assert.deepEqual(game.problems.filter((p) => !/net::|Failed to load|Failed to fetch/.test(p)), []);
  await game.page.context().close();
});
