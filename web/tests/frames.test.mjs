// The page runs frames only while the game needs them, draws a tap in the touch's own
// handler, keeps taps and waits their length across a rest, and what it leaves undrawn could
// not have been seen.
import {test} from "node:test";
import assert from "node:assert/strict";
import {COUNT_FRAME_CALLBACKS, Game, newPhone, PIECE, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// Reads the drawings count right after the game's own touch handler: a listener on the
// window hears the touch after the canvas.
const WATCH_TOUCHES = () => {
  window.picturesAfterTouch = [];
  addEventListener("touchend", () => window.picturesAfterTouch.push(Module._quorbel_test_pictures()));
};

async function watchedGame() {
  const context = await newPhone(env.browser);
  await context.addInitScript(COUNT_FRAME_CALLBACKS);
  await context.addInitScript(WATCH_TOUCHES);
  return Game.open(context, env.site.address);
}

async function lineInView(game, n) {
  await game.probe("face_line", n);
  await game.frames(2);
  return game.lineAt(n);
}

const callbacks = (game) => game.page.evaluate(() => window.frameCallbacks);

test("the opening's wait and the ball at rest run no frames; a tap is drawn in its own handler", async () => {
  const game = await watchedGame();
  const before = await callbacks(game);
  await game.page.locator("#w-StartUitlegCanvas").waitFor({state: "visible", timeout: 10000});
  assert.ok((await callbacks(game)) - before < 10, "the 2.5 s wait asks for a frame when it runs out, not every frame");
  await game.tapElement("#w-TerugNaarSpelText");
  const [x, y] = await lineInView(game, 400);
  const pictures = await game.probe("pictures");
  const resting = await callbacks(game);
  await game.page.waitForTimeout(1000);
  assert.equal(await callbacks(game), resting, "no frame callbacks at rest");
  assert.equal(await game.probe("pictures"), pictures, "nothing drawn at rest");

  await game.touch("touchStart", [[x, y]]);
  await game.touch("touchEnd", []);
  const drawn = await game.page.evaluate(() => window.picturesAfterTouch.at(-1));
  assert.ok(drawn > pictures, "the tap is drawn before the touch's handler returns");
  assert.equal(await game.probe("line_look", 400) & (PIECE.thin | PIECE.thick), PIECE.thick);
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("a press held across the first frames after a rest is still a tap, in the opening's wait too", async () => {
  const game = await watchedGame();
  // Playable, the explanation still 2.5 s off: the page sleeps until a finger comes.
  const [x, y] = await lineInView(game, 400);
  await game.page.waitForTimeout(1000);
  await game.touch("touchStart", [[x, y]]);
  await game.page.waitForTimeout(100);
  await game.touch("touchEnd", []);
  await game.frames(1);
  assert.equal(await game.probe("line_state", 400), 1, "a press of 0.1 s after a rest of 1 s counts as a tap");
  await game.page.locator("#w-StartUitlegCanvas").waitFor({state: "visible", timeout: 10000});
  await game.page.context().close();
});

test("leaving out the far side and the background around the ball changes no pixel", async () => {
  const game = await watchedGame();
  await game.closeExplanation();
  for (const line of [1, 400, 777]) {
    await game.probe("face_line", line);
    await game.frames(2);
    const shots = [];
    for (const on of [1, 0]) {
      await game.probe("leave_out_hidden", on);
      await game.frames(2);
      shots.push(await game.page.screenshot());
    }
    assert.ok(shots[0].equals(shots[1]), `turned to line ${line}`);
    await game.probe("leave_out_hidden", 1);
  }
  await game.page.context().close();
});

test("the page paints the game's name before the WebAssembly runs, and the canvas takes over at its first drawing", async () => {
  const waiting = await newPhone(env.browser);
  await waiting.route("**/quorbel.wasm", () => {});  // never answered
  const page = await waiting.newPage();
  await page.goto(env.site.address);
  await page.locator("#first-paint").waitFor({state: "visible"});
  assert.equal(await page.locator("#first-paint").innerText(), "Quorbel Puzzles");
  await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length > 0);
  await waiting.close();

  const game = await watchedGame();
  const box = await game.page.locator("#first-paint").boundingBox();
  assert.ok(box === null || (box.width <= 1 && box.height <= 1), "out of sight under the drawn canvas");
  assert.equal(await game.page.locator("h1").count(), 1, "still the page's heading");
  await game.page.context().close();
});
