// The store under faults a player does not see coming: storage that fills up, and two tabs
// that write the same key at nearly the same moment.
import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, SHAPE, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// localStorage refuses to take `key`, as a full quota refuses a write.
function refuseKey(key) {
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (name, value) {
    if (name === key) throw new DOMException("full", "QuotaExceededError");
    return setItem.call(this, name, value);
  };
}

// Until the scene has built its ball, whatever its first-start branch shows.
function untilBuilt(game) {
  return game.page.waitForFunction((shape) => Module._quorbel_test_visible?.(shape) === 810, SHAPE.PressTarget, {timeout: 60000});
}

for (const key of ["GemaaktRecord20", "GemaaktControle"]) {
  test(`a generated record that storage refuses at ${key}: every other stored value still reads as stored, on every load`, async () => {
    const context = await newPhone(env.browser);
    await context.addInitScript(refuseKey, key);
    const game = await Game.open(context, env.site.address);
    await game.closeExplanation();
    await game.page.evaluate(() => {
      localStorage.setItem("SchermKleur", "5");
      localStorage.setItem("NummerSpel", "60");
      history.replaceState(null, "", "#60");
    });
    for (let load = 1; load <= 2; load++) {
      await game.page.reload();
      await game.page.locator("#w-MeldingText", {hasText: "Making puzzle 60"}).waitFor({timeout: 10000});
      await untilBuilt(game);
      await game.frames(2);
      assert.ok(await game.page.locator("#not-kept").isVisible(), `load ${load}: told that progress is not kept`);
      // Not taken for a first start: the buttons stay, the stored scheme is the one applied.
      assert.ok(await game.page.locator("#w-KnoppenCanvas").isVisible(), `load ${load}: the buttons are shown`);
      const marked = await game.page.evaluate(() => ["Rood", "Groen", "Blauw", "Grijs", "Zwart"].filter((k) => !document.getElementById(`w-Duim${k}`).hidden));
      assert.deepEqual(marked, ["Zwart"], `load ${load}: scheme 5 is the one applied`);
      assert.equal(await game.page.evaluate(() => localStorage.getItem("SchermKleur")), "5", `load ${load}`);
      await game.tapLine(1);
      assert.equal(await game.probe("line_state", 1), 1, `load ${load}: play goes on`);
    }
    assert.deepEqual(game.problems, []);
    await context.close();
  });
}

// A tab whose storage events are held back, as they are for the moment between another tab's
// write and the event's arrival: from its first load after it is told so.
function deafInTab() {
  if (sessionStorage.getItem("deaf") !== "yes") return;
  const add = window.addEventListener;
  window.addEventListener = function (type, ...rest) {
    if (type !== "storage") return add.call(this, type, ...rest);
  };
}

// Puzzle `number` in the tab, its answer drawn but for the first answer line, which is returned.
async function oneLineFromSolved(game, number) {
  await game.page.evaluate((n) => {
    for (const key of Object.keys(localStorage)) if (key.startsWith("StandStatus")) localStorage.removeItem(key);
    localStorage.setItem("NummerSpel", String(n));
    // The address names the puzzle on screen; the reload opens it at the stored one.
    history.replaceState(null, "", `#${n}`);
  }, number);
  await game.reload();
  const last = await game.page.evaluate(() => {
    const lines = Array.from({length: 810}, (_, i) => i + 1).filter((n) => Module._quorbel_test_answer(n) === 1);
    for (const n of lines.slice(1)) localStorage.setItem(`StandStatus${n}`, "1");
    return lines[0];
  });
  await game.reload();
  return last;
}

test("two tabs solving puzzles 10 and 11 at nearly the same moment both keep their mark", async () => {
  const context = await newPhone(env.browser);
  await context.addInitScript(deafInTab);
  await context.addInitScript(() => { if (localStorage.getItem("SchermKleur") === null) localStorage.setItem("SchermKleur", "3"); });
  const b = await Game.open(context, env.site.address);
  await b.page.evaluate(() => sessionStorage.setItem("deaf", "yes"));
  const lastB = await oneLineFromSolved(b, 11);
  const a = await Game.open(context, env.site.address);
  const lastA = await oneLineFromSolved(a, 10);

  await a.tapLine(lastA);
  assert.equal(await a.probe("errors"), 0, "tab A solved puzzle 10");
  await b.tapLine(lastB);
  assert.equal(await b.probe("errors"), 0, "tab B solved puzzle 11");
  assert.equal(await a.page.evaluate(() => localStorage.getItem("OpgelostLaag")), String(1 << 9 | 1 << 10));
  assert.deepEqual([...a.problems, ...b.problems], []);
  await context.close();
});

test("a generated puzzle solved in another tab counts in this tab's list once its change has come", async () => {
  const context = await newPhone(env.browser);
  await context.addInitScript(() => { if (localStorage.getItem("SchermKleur") === null) localStorage.setItem("SchermKleur", "3"); });
  const a = await Game.open(context, env.site.address);
  const b = await Game.open(context, env.site.address);
  const count = async () => {
    await a.tapElement("#w-MenuKnop");
    await a.tapElement("#w-LijstKnop");
    const text = await a.page.locator("#w-SpelLijstMeer").innerText();
    await a.tapElement("#w-SpelLijstTerug");
    await a.tapElement("#w-TerugText");
    return text.split("\n")[1];
  };
  assert.equal(await count(), "solved: 0");
  // What tab B's mark of puzzle 60 writes, and a line, so that tab A is seen to follow.
  await b.page.evaluate(() => {
    localStorage.setItem("GemaaktOpgelost1", String(1 << 7));
    localStorage.setItem("StandStatus400", "1");
  });
  await a.page.waitForFunction(() => Module._quorbel_test_line_state(400) === 1, null, {timeout: 10000});
  await a.page.locator("#w-HintKnop").waitFor({state: "visible"});
  await a.frames(2);
  assert.equal(await count(), "solved: 1");
  assert.deepEqual([...a.problems, ...b.problems], []);
  await context.close();
});
