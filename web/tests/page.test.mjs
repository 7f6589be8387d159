import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

test("without touch, a held mouse button turns the ball, the wheel zooms and a click marks a line", async () => {
  const context = await env.browser.newContext({viewport: {width: 1000, height: 700}});
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  const mouse = game.page.mouse;

  await game.probe("face_line", 400);
  await game.frames(2);
  const [x, y] = await game.lineAt(400);
  await mouse.click(x, y);
  await game.frames(1);
  assert.equal(await game.probe("line_state", 400), 1);

  await mouse.move(500, 350);
  await mouse.down();
  for (let k = 1; k <= 10; k++) {
    await mouse.move(500, 350 - 10 * k);
    await game.frames(1);
  }
  await mouse.up();
  const [, y2] = await game.lineAt(400);
  assert.ok(y - y2 > 40, `the line followed the mouse upwards (${y} -> ${y2})`);

  const before = await game.probe("field_of_view");
  await mouse.wheel(0, 300);
  await game.frames(3);
  assert.ok((await game.probe("field_of_view")) > before, "scrolling down zooms out");
  await game.screenshot("desktop-mouse");
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("the canvas follows the window and stays sharp when the phone turns", async () => {
  const context = await env.browser.newContext({
    viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
  const game = await Game.open(context, env.site.address);
  const size = () => game.page.evaluate(() => [canvas.width, canvas.height]);
  assert.deepEqual(await size(), [390 * 3, 844 * 3]);
  await game.page.setViewportSize({width: 844, height: 390});
  await game.frames(3);
  assert.deepEqual(await size(), [844 * 3, 390 * 3]);
  await game.screenshot("landscape");
  await context.close();
});

test("when the env.browser takes the graphics away and gives them back, the ball is drawn again", async () => {
  const context = await newPhone(env.browser);
  const game = await Game.open(context, env.site.address);
  await game.page.evaluate(() => {
    window.loseContext = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
    window.loseContext.loseContext();
  });
  await game.frames(3);
  await game.page.evaluate(() => window.loseContext.restoreContext());
  await game.frames(3);
  await game.probe("face_line", 400);
  await game.frames(2);
  assert.ok((await game.probe("draw_calls")) >= 4, "the ball is drawn");
  await game.screenshot("context-restored");
  assert.deepEqual(game.problems, []);
  await context.close();
});
