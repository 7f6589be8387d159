// The tap that solves a board brings a banner with the time and hints of the solve, beside or
// above the ball and never over it or the buttons, in every language on a phone upright and
// on its side and on a desktop; it leaves the ball every touch and goes at the next tap.
import assert from "node:assert/strict";
import {test} from "node:test";
import {Game, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

const VIEWS = [
  {name: "portrait", width: 390, height: 844, phone: true},
  {name: "landscape", width: 844, height: 390, phone: true},
  {name: "desktop", width: 1280, height: 800, phone: false},
];
// One locale per text column, with the banner's words; Japanese stands for every language
// without its own.
const LOCALES = [
  ["en-US", /^Solved in \d+:\d\d, 0 hints$/], ["nl-NL", /^Opgelost in \d+:\d\d, 0 hints$/],
  ["fr-FR", /^Résolu en \d+:\d\d, 0 indice$/], ["es-ES", /^Resuelto en \d+:\d\d, 0 pistas$/],
  ["pt-BR", /^Resolvido em \d+:\d\d, 0 dicas$/], ["de-DE", /^Gelöst in \d+:\d\d, 0 Tipps$/],
  ["it-IT", /^Risolto in \d+:\d\d, 0 aiuti$/], ["ja-JP", /^Solved in \d+:\d\d, 0 hints$/],
];

// Puzzle 1 one tap from solved, after a reload.
async function nearlySolved(view, locale) {
  const context = await env.browser.newContext({
    viewport: {width: view.width, height: view.height}, deviceScaleFactor: view.phone ? 2 : 1,
    hasTouch: view.phone, isMobile: view.phone, locale,
  });
  await context.addInitScript(() => {
    if (!localStorage.getItem("SchermKleur")) localStorage.setItem("SchermKleur", "3");
  });
  const game = await Game.open(context, env.site.address);
  const last = await game.storeAllButLastAnswerLine();
  await game.reload();
  return {context, game, last};
}

async function tapAt(game, view, x, y) {
  if (view.phone) {
    await game.tap(x, y);
  } else {
    await game.page.mouse.click(x, y);
    await game.frames(1);
  }
}

// The box of every line's place on the page, which the ball's discs reach a little beyond.
async function ballBox(game) {
  return game.page.evaluate(() => {
    const box = {left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity};
    for (let n = 1; n <= 810; n++) {
      const x = Module._quorbel_test_line_x(n), y = Module._quorbel_test_line_y(n);
      box.left = Math.min(box.left, x);
      box.right = Math.max(box.right, x);
      box.top = Math.min(box.top, y);
      box.bottom = Math.max(box.bottom, y);
    }
    const grow = (box.right - box.left) * 0.04;
    return {left: box.left - grow, right: box.right + grow, top: box.top - grow, bottom: box.bottom + grow};
  });
}

const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
                          Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
const box = (game, selector) => game.page.locator(selector).evaluate((e) => {
  const r = e.getBoundingClientRect();
  return {left: r.left, right: r.right, top: r.top, bottom: r.bottom};
});

for (const view of VIEWS) {
  test(`the solved banner stands clear of the ball and the buttons: ${view.name}`, {timeout: 240000}, async () => {
    for (const [locale, words] of LOCALES) {
      const {context, game, last} = await nearlySolved(view, locale);
      await game.probe("face_line", last);
      await game.frames(2);
      const ball = await ballBox(game);
      const [x, y] = await game.lineAt(last);
      await tapAt(game, view, x, y);
      assert.equal(await game.probe("errors"), 0, locale);
      const banner = game.page.locator("#w-UitslagCanvas");
      await banner.waitFor({state: "visible"});
      assert.match(await game.page.locator("#w-UitslagText").innerText(), words, locale);

      const parts = [await box(game, "#w-UitslagText"), await box(game, "#w-UitslagVolgend")];
      assert.ok(!overlap(parts[0], parts[1]), `${locale}: the line and the button overlap`);
      for (const part of parts) {
        assert.ok(!overlap(part, ball), `${locale}: the banner covers the ball ${JSON.stringify({part, ball})}`);
        assert.ok(part.left >= 0 && part.top >= 0 && part.right <= view.width && part.bottom <= view.height,
                  `${locale}: the banner leaves the view`);
        for (const button of ["#w-MenuKnop", "#w-HintKnop", "#w-OngedaanKnop", "#w-OpnieuwKnop"]) {
          assert.ok(!overlap(part, await box(game, button)), `${locale}: the banner covers ${button}`);
        }
      }
      // Only its button takes a touch: the rest of the banner lets it through.
      const through = await game.page.evaluate(([px, py]) => document.elementFromPoint(px, py).id,
                                               [(parts[0].left + parts[0].right) / 2, (parts[0].top + parts[0].bottom) / 2]);
      assert.equal(through, "canvas", `${locale}: the banner's line takes no touch`);
      await game.screenshot(`solved-banner-${view.name}-${locale}`);

      // Any tap, here on the ball's middle, takes it away.
      await tapAt(game, view, (ball.left + ball.right) / 2, (ball.top + ball.bottom) / 2);
      await banner.waitFor({state: "hidden"});
      assert.deepEqual(game.problems, [], locale);
      await context.close();
    }
  });
}

test("the banner's button goes on to the next puzzle, and the banner leaves by itself", async () => {
  const view = VIEWS[0];
  const {context, game, last} = await nearlySolved(view, "en-US");
  await game.tapLine(last);
  await game.page.locator("#w-UitslagCanvas").waitFor({state: "visible"});
  const shown = await game.probe("clock");
  await game.page.locator("#w-UitslagCanvas").waitFor({state: "hidden", timeout: 15000});
  const gone = await game.probe("clock");
  assert.ok(gone - shown >= 6 - 0.1 && gone - shown < 6.5, `gone after ${gone - shown} s of game time`);

  const again = await nearlySolved(view, "en-US");
  await again.game.tapLine(again.last);
  await again.game.page.locator("#w-UitslagVolgend").waitFor({state: "visible"});
  await again.game.tapElement("#w-UitslagVolgend");
  await again.game.untilPlayable();
  await again.game.page.waitForFunction(() => location.hash === "#2");
  assert.deepEqual(again.game.problems, []);
  await again.context.close();
  await context.close();
});
