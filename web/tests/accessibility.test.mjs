import {test} from "node:test";
import assert from "node:assert/strict";
import AxeBuilder from "@axe-core/playwright";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// A German phone: the names the controls get must be in the player's language.
const germanPhone = (browser) => newPhone(browser, {locale: "de-DE"});

// Each screen as the player reaches it from the game. A new panel joins with one more row.
const SCREENS = [
  // The first start opens the explanation by itself.
  {name: "the explanation", panel: "#w-StartUitlegCanvas", open: async () => {}},
  {name: "the game", panel: "#w-KnoppenCanvas", open: (game) => game.closeExplanation()},
  {name: "the menu", panel: "#w-MenuCanvas", open: async (game) => {
    await game.closeExplanation();
    await game.tapElement("#w-MenuKnop");
  }},
  {name: "the more-games panel", panel: "#w-TavrinSpellenCanvas", open: async (game) => {
    await game.closeExplanation();
    await game.tapElement("#w-MenuKnop");
    await game.tapElement("#w-TavrinKnopText");
  }},
  {name: "the puzzle list", panel: "#w-SpelLijstCanvas", open: async (game) => {
    await game.closeExplanation();
    await game.tapElement("#w-MenuKnop");
    await game.tapElement("#w-LijstKnop");
  }},
  {name: "the puzzle list once a generated puzzle was reached", panel: "#w-SpelLijstCanvas", open: async (game) => {
    await game.closeExplanation();
    await game.page.evaluate(() => localStorage.setItem("GemaaktHoogste", "60"));
    await game.reload();
    await game.tapElement("#w-MenuKnop");
    await game.tapElement("#w-LijstKnop");
  }},
];

async function openScreen(screen) {
  const game = await Game.open(await germanPhone(env.browser), env.site.address);
  await screen.open(game);
  await game.page.locator(screen.panel).waitFor({state: "visible", timeout: 10000});
  await game.frames(2);
  return game;
}

for (const screen of SCREENS) {
  test(`axe finds nothing serious on ${screen.name}`, async () => {
    const game = await openScreen(screen);
    // The page locks the browser's own zoom on purpose: a pinch zooms the ball, not the page.
    const results = await new AxeBuilder({page: game.page}).disableRules(["meta-viewport"]).analyze();
    const grave = results.violations.filter((v) => v.impact === "serious" || v.impact === "critical" || v.id === "region");
    assert.deepEqual(grave.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`), []);
    await game.page.context().close();
  });

  test(`on ${screen.name} Tab reaches every button, each with a focus ring and a name`, async () => {
    const game = await openScreen(screen);
    // A disabled button (undo with nothing to take back) is out of the Tab order.
    const buttons = await game.page.locator(`${screen.panel} button:visible:enabled`).count();
    assert.ok(buttons > 0);
    const reached = [];
    for (let i = 0; i < buttons; i++) {
      await game.page.keyboard.press("Tab");
      reached.push(await game.page.evaluate(() => {
        const element = document.activeElement;
        const ring = getComputedStyle(element);
        return {
          id: element.id, button: element.tagName === "BUTTON", name: element.getAttribute("aria-label") || element.innerText,
          ring: ring.outlineStyle !== "none" && parseFloat(ring.outlineWidth) >= 2,
        };
      }));
    }
    const ids = reached.map((r) => r.id);
    assert.equal(new Set(ids).size, buttons, `every button once: ${ids.join(", ")}`);
    for (const r of reached) {
      assert.ok(r.button, `${r.id} is a button`);
      assert.ok(r.ring, `${r.id} shows where the focus is`);
      assert.ok(r.name.trim().length > 0, `${r.id} has a name`);
    }
    await game.page.context().close();
  });
}

test("the menu names its colour buttons and its progress bar in German", async () => {
  const game = await openScreen(SCREENS[2]);
  const page = game.page;
  for (const colour of ["Rot", "Grün", "Blau", "Grau", "Schwarz"]) {
    assert.ok(await page.getByRole("button", {name: `Bildschirmfarbe: ${colour}`, exact: true}).isVisible(), colour);
  }
  assert.ok(await page.getByRole("progressbar", {name: "Fortschritt"}).isVisible());
  assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
  await page.context().close();
});

test("the note of a browser that keeps nothing is in the player's language", async () => {
  const context = await germanPhone(env.browser);
  await context.addInitScript(() => {
    Object.defineProperty(window, "localStorage", {get() { throw new DOMException("denied", "SecurityError"); }});
  });
  const game = await Game.open(context, env.site.address);
  const note = game.page.locator("#not-kept");
  assert.ok(await note.isVisible());
  assert.equal(await note.innerText(), "Der Fortschritt wird auf diesem Gerät nicht gespeichert.");
  await context.close();
});
