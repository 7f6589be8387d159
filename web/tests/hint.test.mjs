import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {Game, launchBrowser, newPhone, serveSite} from "./harness.mjs";

let browser, site;
before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

async function decidedLines(game) {
  return game.page.evaluate(() => {
    const lines = [];
    for (let n = 1; n <= 810; n++) if (Module._quorbel_test_line_state(n) !== 0) lines.push(n);
    return lines;
  });
}

test("a press on the hint button turns the ball, blinks a line and sets it", async () => {
  const game = await Game.open(await newPhone(browser), site.address);
  await game.closeExplanation();
  assert.deepEqual(await decidedLines(game), []);

  await game.tapElement("#w-HintKnop");
  assert.ok(await game.page.locator("#w-HintKnop").isDisabled(), "no second hint while one runs");
  await game.page.locator("#w-HintKnop:not([disabled])").waitFor({timeout: 15000});

  const set = await decidedLines(game);
  assert.equal(set.length, 1, "exactly one line was set");
  const n = set[0];
  assert.equal(await game.probe("line_faces_camera", n), 1, "the hinted line was turned to face the player");
  const [, y] = await game.lineAt(n);
  assert.ok(y < 844 / 2, `and towards the top of the ball (${y})`);
  await game.screenshot("hint-sets-line");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});
