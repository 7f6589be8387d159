import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, SHAPE, PIECE, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

async function freshGame() {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  await game.closeExplanation();
  return game;
}

// A line near the middle of the screen, turned there by the probe; the tap itself is real.
async function lineInView(game, n = 400) {
  await game.probe("face_line", n);
  await game.frames(2);
  return game.lineAt(n);
}

test("the page loads and the ball appears with its 810 lines, without console errors", async () => {
  const game = await freshGame();
  assert.equal(await game.probe("visible", SHAPE.PressTarget), 810);
  assert.equal(await game.probe("visible", SHAPE.Rod), 810, "every line of a fresh puzzle is drawn thin");
  assert.ok((await game.probe("visible", SHAPE.NumberMarker)) > 0, "the numbers are shown");
  assert.ok((await game.probe("draw_calls")) >= 4, "ball, discs and lines are drawn");
  assert.ok(await game.page.locator("#w-HintKnop").isVisible(), "the hint button is shown");
  await game.screenshot("ball-appears");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("a tap on a line makes it thick, and it is still thick after a reload", async () => {
  const game = await freshGame();
  const [x, y] = await lineInView(game);
  await game.tap(x, y);
  assert.equal(await game.probe("line_state", 400), 1);
  assert.equal(await game.probe("line_look", 400) & (PIECE.thin | PIECE.thick), PIECE.thick);
  await game.reload();
  assert.equal(await game.probe("line_state", 400), 1, "the tap was kept on the device");
  assert.equal(await game.probe("line_look", 400) & (PIECE.thin | PIECE.thick), PIECE.thick);
  await game.screenshot("tap-keeps-thick");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("a one-finger drag turns the ball: the tapped line moves across the screen", async () => {
  const game = await freshGame();
  const [x, y] = await lineInView(game);
  await game.tap(x, y);
  await game.gesture([[195, 600]], [[295, 600]]);
  const [x2, y2] = await game.lineAt(400);
  assert.ok(x2 - x > 40, `the line followed the finger to the right (${x} -> ${x2})`);
  assert.ok(Math.abs(y2 - y) < 20, `and stayed at the same height (${y} -> ${y2})`);
  await game.screenshot("drag-turns-ball");
  await game.page.context().close();
});

test("two fingers spreading zoom in, and closing zoom out", async () => {
  const game = await freshGame();
  const start = await game.probe("field_of_view");
  await game.gesture([[175, 420], [215, 420]], [[95, 420], [295, 420]]);
  const spread = await game.probe("field_of_view");
  assert.ok(spread < start - 5, `the field of view narrowed (${start} -> ${spread})`);
  await game.gesture([[95, 420], [295, 420]], [[165, 420], [225, 420]]);
  assert.ok((await game.probe("field_of_view")) > spread + 5, "the field of view widened again");
  await game.screenshot("pinch-zooms");
  await game.page.context().close();
});

test("a tap lands on the near side of the ball, never on a line behind it", async () => {
  const game = await freshGame();
  const behind = await game.page.evaluate(() => {
    for (let n = 1; n <= 810; n++) {
      const off = Math.hypot(Module._quorbel_test_line_x(n) - innerWidth / 2, Module._quorbel_test_line_y(n) - innerHeight / 2);
      if (!Module._quorbel_test_line_faces_camera(n) && off < 100) return n;
    }
    return 0;
  });
  assert.ok(behind > 0, "some line lies behind the middle of the ball");
  const [x, y] = await game.lineAt(behind);
  await game.tap(x, y);
  assert.equal(await game.probe("line_state", behind), 0);
  await game.screenshot("tap-near-side");
  await game.page.context().close();
});
