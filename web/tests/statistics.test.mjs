// The time on a puzzle stops while the page is hidden and survives a reload; two tabs on one
// puzzle add their times up without building each other's boards again; the list's
// statistics say a solve in both tabs and after a reload, and read stored nonsense as nothing.
import assert from "node:assert/strict";
import {test} from "node:test";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// A later start: no explanation covers the board.
async function laterStart(context) {
  await context.addInitScript(() => {
    if (!localStorage.getItem("SchermKleur")) localStorage.setItem("SchermKleur", "3");
  });
}

// The page's visibility as the browser reports it, changed as a switch of tabs would.
const setVisible = (game, visible) => game.page.evaluate((shown) => {
  Object.defineProperty(document, "visibilityState", {configurable: true, get: () => (shown ? "visible" : "hidden")});
  document.dispatchEvent(new Event("visibilitychange", {bubbles: true}));
}, visible);

const storedTenths = (game) => game.page.evaluate(() => Number(localStorage.getItem("TijdTienden")));
const pageSeconds = (game) => game.page.evaluate(() => performance.now() / 1000);

// The list's statistics as the list shows them, and a screenshot of them when `shot` names one.
async function listText(game, shot) {
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-LijstKnop");
  const section = game.page.locator("#w-SpelLijstStatistiek");
  const text = await section.innerText();
  if (shot) {
    await section.scrollIntoViewIfNeeded();
    await game.screenshot(shot);
  }
  await game.tapElement("#w-SpelLijstTerug");
  await game.tapElement("#w-TerugText");
  return text;
}

test("the time stops while the page is hidden, and a reload goes on from it", async () => {
  const context = await newPhone(env.browser);
  await laterStart(context);
  const game = await Game.open(context, env.site.address);
  await game.tapLine(400);
  await game.page.waitForTimeout(1500);
  await setVisible(game, false);
  const atHide = await storedTenths(game);
  assert.ok(atHide >= 10, `the seconds on screen count, and are written as the page hides: ${atHide / 10} s`);
  assert.ok(atHide / 10 <= await pageSeconds(game), `no more than the page has lived: ${atHide / 10} s`);
  await game.page.waitForTimeout(3000);
  await setVisible(game, true);
  await game.page.waitForTimeout(1000);
  await setVisible(game, false);
  const shown = await storedTenths(game);
  assert.ok(shown > atHide, "the time on screen after the hiding counts too");
  assert.ok(shown < atHide + 25, `the hidden 3 s do not count: ${shown / 10} s, ${atHide / 10} s at the hiding`);

  await game.reload();
  await game.page.waitForTimeout(1000);
  await setVisible(game, false);
  assert.ok((await storedTenths(game)) > shown, "the reloaded page counts on from what was kept");
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("two tabs on one puzzle add up their times, and neither builds the other's board again for it", async () => {
  const context = await newPhone(env.browser);
  await laterStart(context);
  const a = await Game.open(context, env.site.address);
  const b = await Game.open(context, env.site.address);
  await a.tapLine(400);
  await b.page.waitForFunction(() => Module._quorbel_test_line_state(400) === 1, null, {timeout: 10000});
  await b.page.locator("#w-HintKnop").waitFor({state: "visible"});
  await b.frames(2);
  await b.page.evaluate(() => { window.hintButton = document.getElementById("w-HintKnop"); });
  await setVisible(a, true);
  await setVisible(b, true);
  // Both play for a while; each writes what it counted, B at its five seconds.
  await Promise.all([a.page.waitForTimeout(6500), b.page.waitForTimeout(6500)]);
  await setVisible(a, false);
  await setVisible(b, false);
  const both = await storedTenths(a);
  assert.ok(both >= 90, `the two tabs' seconds together: ${both / 10} s`);
  assert.ok(await b.page.evaluate(() => document.getElementById("w-HintKnop") === window.hintButton),
            "tab B kept its board through A's writes of its time");
  assert.deepEqual([...a.problems, ...b.problems], []);
  await context.close();
});

test("the list's statistics say a solve in both tabs and after a reload, and stored nonsense as nothing", async () => {
  const context = await newPhone(env.browser);
  await laterStart(context);
  const a = await Game.open(context, env.site.address);
  const before = await listText(a);
  assert.match(before, /Puzzles 1–52 solved: 0/);
  assert.match(before, /Best time: –/);
  const last = await a.storeAllButLastAnswerLine();
  await a.reload();
  const b = await Game.open(context, env.site.address);
  await a.tapLine(last);
  await a.page.locator("#w-UitslagCanvas").waitFor({state: "visible"});
  await a.page.locator("#w-UitslagCanvas").waitFor({state: "hidden", timeout: 15000});
  await b.page.waitForFunction(() => Module._quorbel_test_errors() === 0, null, {timeout: 10000});
  await b.page.locator("#w-MenuKnop").waitFor({state: "visible"});
  await b.frames(2);
  for (const game of [a, b]) {
    const text = await listText(game);
    assert.match(text, /Puzzles 1–52 solved: 1/);
    assert.match(text, /Best time: \d+:\d\d/);
    assert.match(text, /Median time: \d+:\d\d/);
    assert.match(text, /Hints per solved puzzle: 0\.0/);
  }
  await b.page.close();
  await a.reload();
  assert.match(await listText(a, "statistics-list"), /Best time: \d+:\d\d/, "kept over a reload");

  await a.page.evaluate(() => {
    localStorage.setItem("UitslagAantal", "-5");
    localStorage.setItem("UitslagHints", "lots");
    localStorage.setItem("UitslagBeste", String(365 * 24 * 36000));
    for (let k = 1; k <= 64; k++) localStorage.setItem(`UitslagTijd${k}`, k % 2 ? "12abc" : "-1");
  });
  await a.reload();
  const hostile = await listText(a, "statistics-list-stored-nonsense");
  for (const line of [/Best time: –/, /Median time: –/, /Hints per solved puzzle: –/]) assert.match(hostile, line);
  assert.deepEqual(a.problems, []);
  await context.close();
});
