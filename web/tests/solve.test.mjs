import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, SHAPE, PIECE, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

test("puzzle 1 solved by tapping its answer lines shows the solved look", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  const answer = await game.page.evaluate(() => {
    const lines = [];
    for (let n = 1; n <= 810; n++) if (Module._quorbel_test_answer(n) === 1) lines.push(n);
    return lines;
  });
  assert.ok(answer.length > 100, "puzzle 1 has its answer");

  for (const n of answer) {
    await game.probe("face_line", n);
    await game.frames(1);
    const [x, y] = await game.lineAt(n);
    await game.tap(x, y);
    assert.equal(await game.probe("line_state", n), 1, `line ${n} became thick`);
  }

  assert.equal(await game.probe("errors"), 0);
  assert.equal(await game.probe("visible", SHAPE.Rod), answer.length, "only the thick lines stay");
  assert.equal(await game.probe("visible", SHAPE.NumberMarker) <= 12, true, "the numbers are gone");
  for (const n of [answer[0], answer[answer.length - 1]]) {
    assert.equal(await game.probe("line_look", n) & (PIECE.thin | PIECE.thick | PIECE.bullet), PIECE.thick);
  }
  await game.screenshot("puzzle-1-solved");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});
