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

  await game.touchAndLift(x, y);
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
  await game.page.waitForTimeout(300);
  const pressed = await game.holdInPage(x, y, 2);
  await game.frames(1);
  assert.ok(pressed < 0.2, `two frames are well within a tap (${pressed} s)`);
  assert.equal(await game.probe("line_state", 400), 1, "a press of two frames after a rest counts as a tap");
  await game.page.locator("#w-StartUitlegCanvas").waitFor({state: "visible", timeout: 10000});
  await game.page.context().close();
});

// Each touch's page time just before the game hears of it, and the game clock just after.
const WATCH_PRESSES = () => {
  window.presses = [];
  for (const type of ["touchstart", "touchend"]) {
    addEventListener(type, () => window.presses.push({type, page: performance.now()}), {capture: true});
    addEventListener(type, () => { window.presses.at(-1).game = Module._quorbel_test_clock(); });
  }
};

test("after a rest a press lasts as long on the game clock as between its touches, and from 0.2 s on it is no tap", async () => {
  const context = await newPhone(env.browser);
  await context.addInitScript(WATCH_PRESSES);
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  const [x, y] = await lineInView(game, 400);
  // How long each press lasts is the machine's business; the game's own reading decides.
  for (const hold of [50, 150, 180, 250]) {
    await game.page.waitForTimeout(300);  // the page rests
    const before = await game.probe("line_state", 400);
    await game.touch("touchStart", [[x, y]]);
    await game.page.waitForTimeout(hold);
    await game.touch("touchEnd", []);
    await game.frames(1);
    const [down, up] = await game.page.evaluate(() => window.presses.slice(-2));
    const pressed = up.game - down.game;
    const between = (up.page - down.page) / 1000;
    // Both readings wait behind whatever else the page's thread does, so a busy machine
    // parts them by a few ms; a press read a frame off (16.7 ms) is what this catches.
    assert.ok(Math.abs(pressed - between) < 0.01, `held ${hold} ms: ${pressed} s on the game clock, ${between} s between the touches`);
    const tapped = (await game.probe("line_state", 400)) !== before;
    assert.equal(tapped, pressed < 0.2, `a press of ${pressed} s`);
  }
  await context.close();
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

test("a finger held still on the ball runs frames but draws nothing again", async () => {
  const game = await watchedGame();
  await game.closeExplanation();
  await game.touch("touchStart", [[195, 500]]);
  await game.frames(2);
  const pictures = await game.probe("pictures");
  const before = await callbacks(game);
  await game.frames(5);
  assert.ok((await callbacks(game)) - before >= 5, "a finger down keeps the frames coming");
  assert.equal(await game.probe("pictures"), pictures, "the resting finger changed nothing to draw");
  await game.touch("touchEnd", []);
  await game.page.context().close();
});

test("while a finger turns the ball it is drawn coarser, and once the ball rests it is drawn in full", async () => {
  const game = await watchedGame();
  await game.closeExplanation();
  await game.probe("face_line", 400);
  await game.frames(2);
  const resting = await game.probe("triangles");
  const [x, y] = [195, 500];
  await game.touch("touchStart", [[x, y]]);
  const turning = [];
  for (let k = 1; k <= 6; k++) {
    await game.touch("touchMove", [[x + 12 * k, y - 5 * k]]);
    await game.frames(1);
    turning.push(await game.probe("triangles"));
  }
  await game.touch("touchEnd", []);
  await game.frames(2);
  assert.ok(Math.max(...turning) < resting * 0.75, `${turning} triangles while turning, ${resting} at rest`);
  const rested = await game.page.screenshot();
  // A drawing the turn had no part in, of the same view.
  await game.probe("leave_out_hidden", 0);
  await game.frames(2);
  assert.ok(rested.equals(await game.page.screenshot()), "the ball at rest after the turn is drawn in full");
  await game.probe("leave_out_hidden", 1);
  await game.page.context().close();
});

// After every animation frame callback, while window.film is set: the frame's time, the game
// clock, where line 1 is (it moves whenever the ball turns) and what is drawn.
const FILM_FRAMES = () => {
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    callback(time);
    if (!window.film) return;
    window.film.push({
      time, clock: Module._quorbel_test_clock(), x: Module._quorbel_test_line_x(1), y: Module._quorbel_test_line_y(1),
      drawn: `${Module._quorbel_test_visible(2)} ${Module._quorbel_test_visible(3)} ${Module._quorbel_test_errors()}`,
    });
  });
};

test("a hint turns the ball once every displayed frame, and each blink ends at the first frame that reaches its wait", async () => {
  const context = await newPhone(env.browser);
  await context.addInitScript(FILM_FRAMES);
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  // The page's own frame chain stands for the display, which refreshes whether the game draws
  // or not.
  await game.page.evaluate(() => {
    window.film = [];
    const display = () => { if (window.film) requestAnimationFrame(display); };
    requestAnimationFrame(display);
  });
  await game.tapElement("#w-HintKnop");
  await game.page.locator("#w-HintKnop:not([disabled])").waitFor({timeout: 15000});
  const film = await game.page.evaluate(() => {
    const taken = window.film;
    window.film = null;
    return taken;
  });
  // The last record of each displayed frame: the game's and the display's callbacks alike.
  const frames = [];
  for (const record of film) {
    if (frames.length > 0 && frames.at(-1).time === record.time) frames[frames.length - 1] = record;
    else frames.push(record);
  }
  const turned = [], blinked = [];
  for (let i = 1; i < frames.length; i++) {
    if (frames[i].x !== frames[i - 1].x || frames[i].y !== frames[i - 1].y) turned.push(i);
    if (frames[i].drawn !== frames[i - 1].drawn) blinked.push(i);
  }
  assert.ok(turned.length >= 2, `the ball turned in ${turned.length} steps`);
  turned.forEach((frame, k) => assert.equal(frame, turned[0] + k, `turning step ${k + 1} in the displayed frame after step ${k}`));
  const turning = frames[turned.at(-1)].clock - frames[turned[0]].clock;
  assert.ok(Math.abs(turning - (frames[turned.at(-1)].time - frames[turned[0]].time) / 1000) < 0.002,
    `the game clock went with the displayed frames: ${turning} s for ${turned.length} steps`);
  // Shown 0.3 s, hidden 0.2 s, shown 0.3 s, hidden 0.2 s, then set.
  const waits = [0.3, 0.2, 0.3, 0.2];
  assert.equal(blinked.length, waits.length + 1, "the line blinked twice and was set");
  assert.equal(blinked[0], turned.at(-1) + 1, "the blinking begins in the frame after the last turn");
  waits.forEach((wait, k) => {
    const from = frames[blinked[k]], to = frames[blinked[k + 1]], before = frames[blinked[k + 1] - 1];
    assert.ok(to.clock - from.clock >= wait - 0.001, `phase ${k + 1} waited its ${wait} s: ${to.clock - from.clock} s`);
    assert.ok((before.time - from.time) / 1000 < wait - 0.0005, `phase ${k + 1} of ${wait} s ended at the first frame that reached it, ` +
      `not one later: ${(to.time - from.time) / 1000} s`);
  });
  await context.close();
});

test("the start waits for the page's first paint even when the WebAssembly is ready before it", async () => {
  const context = await newPhone(env.browser);
  await context.addInitScript(() => {
    window.seen = {};
    const first = (name) => (window.seen[name] ??= performance.now());
    const instantiate = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (...args) => instantiate(...args).then((result) => (first("compiled"), result));
    const frame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => frame((time) => (first("rendering"), callback(time)));
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (...args) {
      if (args[0] === "webgl2") first("context");
      return getContext.apply(this, args);
    };
  });
  // The style sheet holds the page's first rendering back until the WebAssembly is compiled,
  // however long that takes on a busy machine.
  await context.route("**/style.css", async (route) => {
    // The service worker's own fetch of it, for offline play, has no page to wait on; it may
    // still be on its way when the test closes the browser.
    if (route.request().serviceWorker()) return route.continue().catch(() => {});
    await route.request().frame().page().waitForFunction(() => window.seen.compiled !== undefined, null, {polling: 20, timeout: 60000});
    await route.continue();
  });
  const game = await Game.open(context, env.site.address);
  const seen = await game.page.evaluate(() => window.seen);
  assert.ok(seen.compiled < seen.rendering, "the WebAssembly came first");
  assert.ok(seen.rendering < seen.context, "the start's long task came after the page's first rendering");
  await context.close();
});
