import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

async function decidedLines(game) {
  return game.page.evaluate(() => {
    const lines = [];
    for (let n = 1; n <= 810; n++) if (Module._quorbel_test_line_state(n) !== 0) lines.push(n);
    return lines;
  });
}

// Every frame, the drawn pieces of every line and its distance from the middle of the page,
// which is where the camera looks down on the top of the ball.
function startFilming(game) {
  return game.page.evaluate(() => {
    window.film = [];
    const shoot = () => {
      const looks = new Int8Array(811), off = new Float32Array(811);
      for (let n = 1; n <= 810; n++) {
        looks[n] = Module._quorbel_test_line_look(n);
        off[n] = Math.hypot(Module._quorbel_test_line_x(n) - innerWidth / 2, Module._quorbel_test_line_y(n) - innerHeight / 2);
      }
      window.film.push({looks, off});
      window.filming = requestAnimationFrame(shoot);
    };
    shoot();
  });
}

test("a press on the hint button turns the ball, blinks a line and sets it", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  assert.deepEqual(await decidedLines(game), []);

  await startFilming(game);
  await game.tapElement("#w-HintKnop");
  assert.ok(await game.page.locator("#w-HintKnop").isDisabled(), "no second hint while one runs");
  await game.page.locator("#w-HintKnop:not([disabled])").waitFor({timeout: 15000});

  const set = await decidedLines(game);
  assert.equal(set.length, 1, "exactly one line was set");
  const n = set[0];
  const state = await game.probe("line_state", n);
  const piece = state === 1 ? 2 : 4;
  const {shown, off} = await game.page.evaluate(([line, bit]) => {
    cancelAnimationFrame(window.filming);
    return {shown: window.film.map((f) => (f.looks[line] & bit) !== 0), off: window.film.map((f) => f.off[line])};
  }, [n, piece]);
  const flips = shown.filter((s, i) => i > 0 && s !== shown[i - 1]).length;
  assert.ok(flips >= 4, `the hinted piece blinked (${flips} changes)`);
  assert.ok(shown[shown.length - 1], "and stays shown");
  const [first, last] = [off[0], off[off.length - 1]];
  assert.ok(first - last > 20, `the ball turned the line towards the player (${first} -> ${last} px off centre)`);
  assert.ok(last < 60, "to the top of the ball, in the middle of the screen");
  assert.equal(await game.probe("line_faces_camera", n), 1);
  await game.screenshot("hint-sets-line");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});
