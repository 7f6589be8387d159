// TODAY'S PUZZLE in the puzzle list: the browser's own date in the page's language, the runs
// of days from the stored marks, on screen and clear of the rest at every view; a tap plays the
// day's puzzle, numbered by its date as the native build numbers it; the date is the device's
// local one, so one moment is two days in two time zones.
import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, PANEL_VIEWS, newPhone, overlap, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// The page opened at `moment` in `timezoneId`, its store holding `stored`, the list open.
async function openList({moment = "2026-12-25T10:00:00Z", timezoneId = "Europe/Amsterdam", stored = {}, ...options} = {}) {
  const context = await newPhone(env.browser, {timezoneId, ...options});
  await context.clock.setFixedTime(new Date(moment));
  await context.addInitScript((values) => {
    if (sessionStorage.getItem("stored")) return;
    sessionStorage.setItem("stored", "yes");
    for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value);
  }, stored);
  const game = await Game.open(context, env.site.address);
  if (!stored.SchermKleur) await game.closeExplanation();
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-LijstKnop");
  await game.page.locator("#w-SpelLijstCanvas").waitFor({state: "visible"});
  return game;
}

// 2026-12-25 is day 9855 from 2000-01-01: key 329, bit 15; the 23rd and 24th are bits 13 and 14.
const SOLVED_23_TO_25 = {SchermKleur: "3", DagOpgelost329: String((1 << 13) | (1 << 14) | (1 << 15))};

for (const [view, offered] of PANEL_VIEWS.flatMap((v) => [[v, false], [v, true]])) {
  const after = offered ? " beside NEW PUZZLE" : "";
  test(`at ${view.name}, TODAY'S PUZZLE${after} shows the date, its tick and the runs, on screen and clear of the rest`, async () => {
    const stored = offered ? {...SOLVED_23_TO_25, GemaaktHoogste: "60"} : SOLVED_23_TO_25;
    const game = await openList({viewport: view.viewport, isMobile: view.isMobile ?? true, stored});
    assert.equal(await game.page.locator("#w-SpelLijstNieuw").isVisible(), offered);
    const entry = game.page.locator("#w-SpelLijstVandaag");
    assert.equal(await entry.innerText(), "TODAY'S PUZZLE\n25 December 2026\nrun 3 · best 3");
    assert.equal(await game.page.locator("#w-SpelLijstVandaagVinkje").isVisible(), true);
    await game.screenshot(`puzzle-list-today-${view.name}${offered ? "-new" : ""}`);
    const box = await entry.boundingBox();
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= view.viewport.width &&
              box.y + box.height <= view.viewport.height, `on screen: ${JSON.stringify(box)}`);
    assert.ok(box.height >= 44, "big enough to tap");
    const others = await game.page.evaluate(() => [...document.querySelectorAll("#w-SpelLijstCanvas > *")]
      .filter((e) => e.id !== "w-SpelLijstVandaag" && !e.hidden)
      .map((e) => { const r = e.getBoundingClientRect(); return {id: e.id, x: r.x, y: r.y, width: r.width, height: r.height}; }));
    for (const other of others) {
      assert.ok(!overlap(box, other), `clear of ${other.id}`);
      // The statistics close the list, below its buttons, where the panel scrolls on to them.
      if (other.id === "w-SpelLijstStatistiek") continue;
      assert.ok(other.y >= 0 && other.y + other.height <= view.viewport.height, `${other.id} still on screen`);
    }
    assert.deepEqual(game.problems, []);
    await game.page.context().close();
  });
}

test("TODAY'S PUZZLE opens the day's puzzle under its date's number, unsolved and untouched", async () => {
  const game = await openList({locale: "de-DE", stored: {SchermKleur: "3", NummerSpel: "7", StandStatus5: "1"}});
  assert.equal(await game.page.locator("#w-SpelLijstVandaag").innerText(), "RÄTSEL DES TAGES\n25. Dezember 2026\nSerie 0 · Rekord 0");
  assert.equal(await game.page.locator("#w-SpelLijstVandaagVinkje").isVisible(), false);
  await game.tapElement("#w-SpelLijstVandaag");
  await game.page.waitForFunction(() => location.hash === "#20261225" && localStorage.getItem("NummerSpel") === "20261225",
    null, {timeout: 30000});
  await game.page.locator("#w-MenuKnop").waitFor({state: "visible", timeout: 30000});
  assert.equal(await game.page.evaluate(() => localStorage.getItem("StandStatus5")), null);
  assert.equal(await game.page.evaluate(() => localStorage.getItem("GemaaktNummer")), "20261225");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

// One moment, 10:00 UTC on the 25th: already the 26th on Kiritimati (UTC+14), still the 24th in
// Honolulu at midnight minus a minute (UTC-10 at 09:59 UTC).
test("the date is the device's local one: one moment is another day in another time zone", async () => {
  const east = await openList({timezoneId: "Pacific/Kiritimati"});
  assert.match(await east.page.locator("#w-SpelLijstVandaag").innerText(), /^TODAY'S PUZZLE\n26 December 2026\n/);
  await east.page.context().close();
  const west = await openList({moment: "2026-12-25T09:59:00Z", timezoneId: "Pacific/Honolulu"});
  assert.match(await west.page.locator("#w-SpelLijstVandaag").innerText(), /^TODAY'S PUZZLE\n24 December 2026\n/);
  await west.page.context().close();
});

test("a link to another day's puzzle leaves the game where it was and says whose day it is; today's link opens", async () => {
  const context = await newPhone(env.browser, {timezoneId: "Europe/Amsterdam"});
  await context.clock.setFixedTime(new Date("2026-12-25T10:00:00Z"));
  const game = await Game.open(context, `${env.site.address}#20261224`);
  const note = game.page.locator("#w-AdresMeldingText");
  await note.waitFor({state: "visible"});
  assert.equal(await note.innerText(), "That link is another day's puzzle: each day's puzzle is played on its own day.");
  await game.page.waitForFunction(() => location.hash === "#1");
  await game.page.evaluate(() => { location.hash = "#20261225"; });
  await game.page.waitForFunction(() => localStorage.getItem("NummerSpel") === "20261225", null, {timeout: 30000});
  await game.page.locator("#w-MenuKnop").waitFor({state: "visible", timeout: 30000});
  assert.equal(await game.page.evaluate(() => location.hash), "#20261225");
  assert.deepEqual(game.problems, []);
  await context.close();
});
