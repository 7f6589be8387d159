// A phone on its side, and a small one upright, in every language the game speaks: every panel
// fits the view or scrolls with its top within reach, and nothing on it covers anything else.
import assert from "node:assert/strict";
import {test} from "node:test";
import {Game, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

const VIEWS = [{width: 844, height: 390}, {width: 740, height: 360}, {width: 360, height: 640}];
// One locale per text column; Japanese stands for every language without its own.
const LOCALES = ["en-US", "nl-NL", "fr-FR", "es-ES", "pt-BR", "de-DE", "it-IT", "ja-JP"];

// What is wrong with the open panel's layout in the page's view, as sentences. Runs in the page.
function layoutFaults(selector) {
  const panel = document.querySelector(selector);
  panel.scrollTop = 0;
  const faults = [];
  const style = getComputedStyle(panel);
  if (panel.scrollHeight > panel.clientHeight + 1 && !["auto", "scroll"].includes(style.overflowY)) {
    faults.push(`${panel.id} is taller than the view and does not scroll`);
  }
  if (panel.scrollWidth > panel.clientWidth + 1) faults.push(`${panel.id} is wider than the view`);
  const shown = [...panel.children].filter((e) => e.getClientRects().length > 0)
    .map((e) => ({id: e.id, box: e.getBoundingClientRect()}));
  for (const {id, box} of shown) {
    // Scrolled to its top, a panel shows everything above the view's bottom; what sits above
    // the view's top then can never be scrolled to.
    if (box.top < -0.5) faults.push(`${id} starts ${Math.round(-box.top)} px above the top`);
    if (box.left < -0.5 || box.right > innerWidth + 0.5) faults.push(`${id} sticks out at the side`);
  }
  for (let i = 0; i < shown.length; i++) {
    for (let j = i + 1; j < shown.length; j++) {
      const a = shown[i].box, b = shown[j].box;
      const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (across > 0.5 && down > 0.5) faults.push(`${shown[i].id} and ${shown[j].id} overlap by ${Math.round(down)} px`);
    }
  }
  return faults;
}

// A control on an open panel, scrolled into view first as a player would, then tapped.
async function press(game, selector) {
  await game.page.locator(selector).scrollIntoViewIfNeeded();
  await game.tapElement(selector);
  await game.frames(2);
}

for (const locale of LOCALES) {
  test(`every panel fits a phone on its side and a small phone: ${locale}`, {timeout: 120000}, async () => {
    const context = await env.browser.newContext({
      viewport: VIEWS[0], deviceScaleFactor: 2, hasTouch: true, isMobile: true, locale,
    });
    const faults = [];
    const check = async (game, selector) => {
      await game.page.locator(selector).waitFor({state: "visible", timeout: 10000});
      for (const view of VIEWS) {
        await game.page.setViewportSize(view);
        await game.frames(2);
        for (const fault of await game.page.evaluate(layoutFaults, selector)) {
          faults.push(`${view.width}x${view.height} ${fault}`);
        }
      }
      await game.page.setViewportSize(VIEWS[0]);
      await game.frames(2);
    };

    // The very first start opens the explanation by itself.
    const game = await Game.open(context, env.site.address);
    await check(game, "#w-StartUitlegCanvas");
    await game.closeExplanation();

    // Puzzle 1 loaded solved, for the menu's every line: the congratulation shows too; and a
    // generated puzzle reached, so the list shows both ways on.
    await game.page.evaluate(() => {
      for (let n = 1; n <= 810; n++) if (Module._quorbel_test_answer(n) === 1) localStorage.setItem(`StandStatus${n}`, "1");
      localStorage.setItem("GemaaktHoogste", "60");
    });
    await game.reload();
    await press(game, "#w-MenuKnop");
    assert.ok(await game.page.locator("#w-FelicitatieText").isVisible(), "the congratulation shows");
    await check(game, "#w-MenuCanvas");
    // On its side the whole menu is in view at once; on the small phone a finger's drags
    // bring its last button up.
    for (const view of VIEWS.slice(0, 2)) {
      await game.page.setViewportSize(view);
      await game.frames(2);
      const [height, room] = await game.page.evaluate(() => {
        const menu = document.getElementById("w-MenuCanvas");
        return [menu.scrollHeight, menu.clientHeight];
      });
      assert.ok(height <= room, `${view.width}x${view.height}: the menu is ${height} px high in ${room} px`);
    }
    const small = VIEWS[2];
    await game.page.setViewportSize(small);
    for (let drag = 0; drag < 2; drag++) {
      await game.gesture([[small.width / 2, small.height - 40]], [[small.width / 2, 40]]);
      await game.frames(10);
    }
    const last = await game.page.locator("#w-PrivacyKnop").boundingBox();
    assert.ok(last.y + last.height <= small.height, `the last button is at ${Math.round(last.y)} px after the drags`);
    await game.page.setViewportSize(VIEWS[0]);
    await game.frames(2);
    await press(game, "#w-TavrinKnopText");
    await check(game, "#w-TavrinSpellenCanvas");
    await press(game, "#w-TavrinTerugText");
    await press(game, "#w-LijstKnop");
    assert.ok(await game.page.locator("#w-SpelLijstNieuw").isVisible(), "both ways on show");
    await check(game, "#w-SpelLijstCanvas");
    await game.screenshot(`landscape-list-${locale}`);
    await press(game, "#w-SpelLijstTerug");
    await game.screenshot(`landscape-menu-${locale}`);

    assert.deepEqual(faults, []);
    assert.deepEqual(game.problems, []);
    await context.close();
  });
}
