import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// The line nearest the middle of the screen, on the side of the ball the player sees.
async function lineInView(game) {
  return game.page.evaluate(() => {
    let best = 0, bestOff = Infinity;
    for (let n = 1; n <= 810; n++) {
      if (!Module._quorbel_test_line_faces_camera(n)) continue;
      const off = Math.hypot(Module._quorbel_test_line_x(n) - innerWidth / 2, Module._quorbel_test_line_y(n) - innerHeight / 2);
      if (off < bestOff) [best, bestOff] = [n, off];
    }
    return best;
  });
}

// The error counter as the lines and the answer give it.
function recount(game) {
  return game.page.evaluate(() => {
    let errors = 0;
    for (let n = 1; n <= 810; n++) errors += (Module._quorbel_test_line_state(n) === 1) !== (Module._quorbel_test_answer(n) === 1) ? 1 : 0;
    return errors;
  });
}

async function pressHintFromKeyboard(game) {
  await game.page.locator("#w-HintKnop").focus();
  await game.page.keyboard.press("Enter");
}

async function untilHintEnds(game) {
  await game.page.locator("#w-HintKnop:not([disabled])").waitFor({timeout: 15000});
  await game.frames(2);
}

async function openOn(context) {
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  return game;
}

test("a finger put on a line before the hint and lifted while it runs changes nothing", async () => {
  const game = await openOn(await newPhone(env.browser));
  const line = await lineInView(game);
  // All in the page, so that the press is short enough for a tap however busy the machine is:
  // the hint, not the press's length, keeps it from the line.
  await game.page.evaluate(([x, y]) => {
    testFinger.down(x, y);
    document.getElementById("w-HintKnop").click();
    testFinger.up();
  }, await game.lineAt(line));
  await game.frames(1);
  assert.equal(await game.probe("line_state", line), 0, "the lifted finger was no tap");
  await untilHintEnds(game);
  assert.equal(await game.probe("errors"), await recount(game));
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("a mouse held on a line while the hint key is pressed changes nothing when it lets go", async () => {
  const context = await env.browser.newContext({viewport: {width: 1280, height: 800}, locale: "en-US"});
  const game = await openOn(context);
  const line = await lineInView(game);
  const [x, y] = await game.lineAt(line);
  await game.page.mouse.move(x, y);
  await game.page.mouse.down();
  await pressHintFromKeyboard(game);
  await game.page.mouse.up();
  await game.frames(1);
  assert.equal(await game.probe("line_state", line), 0);
  await untilHintEnds(game);
  assert.equal(await game.probe("errors"), await recount(game));
  await context.close();
});

test("a tap while a hint runs is kept from the lines", async () => {
  const game = await openOn(await newPhone(env.browser));
  const line = await lineInView(game);
  await pressHintFromKeyboard(game);
  const [x, y] = await game.lineAt(line);
  await game.tap(x, y);
  assert.equal(await game.probe("line_state", line), 0);
  await untilHintEnds(game);
  assert.equal(await game.probe("errors"), await recount(game));
  await game.page.context().close();
});
