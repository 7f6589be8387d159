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
