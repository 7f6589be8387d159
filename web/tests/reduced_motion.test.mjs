import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// Where the hinted line is on the page, frame by frame, until the hint is over.
async function filmHintedLine(game) {
  await game.page.evaluate(() => {
    window.film = [];
    const shoot = () => {
      const at = new Float32Array(1622);
      for (let n = 1; n <= 810; n++) {
        at[2 * n] = Module._quorbel_test_line_x(n);
        at[2 * n + 1] = Module._quorbel_test_line_y(n);
      }
      window.film.push(at);
      window.filming = requestAnimationFrame(shoot);
    };
    shoot();
  });
  await game.tapElement("#w-HintKnop");
  await game.page.locator("#w-HintKnop:not([disabled])").waitFor({timeout: 60000});
  return game.page.evaluate(() => {
    cancelAnimationFrame(window.filming);
    let line = 0;
    for (let n = 1; n <= 810 && line === 0; n++) if (Module._quorbel_test_line_state(n) !== 0) line = n;
    return window.film.map((at) => [at[2 * line], at[2 * line + 1]]);
  });
}

test("with reduced motion the hint turns the ball to its line in one step", async () => {
  const moves = async (options) => {
    const game = await Game.open(await newPhone(env.browser, options), env.site.address);
    await game.closeExplanation();
    const film = await filmHintedLine(game);
    await game.page.context().close();
    return film.filter((p, i) => i > 0 && Math.hypot(p[0] - film[i - 1][0], p[1] - film[i - 1][1]) > 0.5).length;
  };
  assert.equal(await moves({reducedMotion: "reduce"}), 1);
  assert.ok(await moves({reducedMotion: "no-preference"}) > 1, "without the setting the turn takes several steps");
});
