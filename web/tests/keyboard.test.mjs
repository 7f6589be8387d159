// Playing without a pointer: the board reached by Tab, a puzzle solved by keys alone, focus
// through every panel, the live region, and axe with the cursor on the ball.
import {test} from "node:test";
import assert from "node:assert/strict";
import AxeBuilder from "@axe-core/playwright";
import {Game, SHAPE, measurePixels, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// A desktop without touch, where the keyboard is the player's own.
const desktop = (browser, options = {}) =>
  browser.newContext({viewport: {width: 1000, height: 800}, locale: "en-US", ...options});

// The key codes of the cursor's route probe, as the page hears them.
const ARROWS = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"];

// Counts every key the test presses.
class Keys {
  constructor(page) {
    this.page = page;
    this.count = 0;
  }
  async press(key) {
    await this.page.keyboard.press(key);
    this.count++;
  }
  // Tab until `selector` has the focus, within `limit` presses.
  async tabTo(selector, limit = 12) {
    for (let i = 0; i < limit; i++) {
      await this.press("Tab");
      if (await this.page.evaluate((s) => document.activeElement === document.querySelector(s), selector)) return;
    }
    throw new Error(`Tab never reached ${selector}`);
  }
}

const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return {id: element.id, shown: element.getClientRects().length > 0};
});

const said = (page) => page.evaluate(() => document.getElementById("say").textContent);

async function untilSaid(page, text) {
  await page.waitForFunction((t) => document.getElementById("say").textContent === t, text, {timeout: 5000});
}

// The first start's explanation closed by keys, then Tab to the board.
async function openByKeys(context) {
  const game = await Game.open(context, env.site.address);
  const keys = new Keys(game.page);
  await game.page.locator("#w-StartUitlegCanvas").waitFor({state: "visible", timeout: 10000});
  await keys.tabTo("#w-TerugNaarSpelText");
  await keys.press("Enter");
  await game.page.locator("#w-StartUitlegCanvas").waitFor({state: "hidden"});
  await game.frames(2);
  return {game, keys};
}

// The answer's lines in the loop's order, from its lowest line on.
async function answerLoop(game) {
  return game.page.evaluate(() => {
    const answer = (n) => Module._quorbel_test_answer(n) === 1;
    let line = 1;
    while (!answer(line)) line++;
    const loop = [];
    const had = new Set();
    while (line !== 0) {
      loop.push(line);
      had.add(line);
      const now = line;
      line = 0;
      for (let k = 0; k < 4; k++) {
        const beside = Module._quorbel_test_line_beside(now, k);
        if (beside !== 0 && answer(beside) && !had.has(beside)) line = beside;
      }
    }
    return loop;
  });
}

test("puzzle 1 is solved from a clean board with the keyboard alone", async () => {
  const {game, keys} = await openByKeys(await desktop(env.browser));
  const page = game.page;
  await keys.tabTo("#board");
  assert.equal(await game.probe("cursor_shown"), 1, "the cursor shows once the board has the keyboard's focus");
  const loop = await answerLoop(game);
  for (const line of loop) {
    const steps = await game.probe("cursor_route", line);
    const route = [];
    for (let k = 0; k < steps; k++) route.push(await game.probe("cursor_route_key", k));
    for (const code of route) await keys.press(ARROWS[code]);
    assert.equal(await game.probe("cursor_line"), line, `the arrows reach line ${line}`);
    await keys.press("Space");
    assert.equal(await game.probe("line_state", line), 1, `Space makes line ${line} thick`);
  }
  await game.frames(2);
  assert.equal(await game.probe("errors"), 0);
  // The solved look: only the answer's thick lines are drawn.
  assert.equal(await game.probe("visible", SHAPE.Rod), loop.length);
  await untilSaid(page, "Solved! Puzzle 1 is complete.");
  const stored = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("StandStatus") &&
                                                                             localStorage.getItem(k) === "1").length);
  assert.equal(stored, loop.length, "the store holds every thick line");
  // Undo takes back the last line, in the board and the store; redo sets it again.
  const last = loop[loop.length - 1];
  await keys.press("Control+Z");
  await game.frames(1);
  assert.equal(await game.probe("errors"), 1);
  assert.equal(await page.evaluate((n) => localStorage.getItem("StandStatus" + n), last), "0");
  await keys.press("Control+Shift+Z");
  await game.frames(1);
  assert.equal(await game.probe("errors"), 0);
  assert.equal(await page.evaluate((n) => localStorage.getItem("StandStatus" + n), last), "1");
  console.log(`keys pressed for the solve: ${keys.count}`);
  assert.deepEqual(game.problems, []);
  await page.context().close();
});

test("the board is named in the player's language, the cursor shows only with the keyboard's focus", async () => {
  const game = await Game.open(await desktop(env.browser, {locale: "de-DE"}), env.site.address);
  const page = game.page;
  await game.closeExplanation();
  const board = page.getByRole("application", {name: "Rätselkugel: Pfeiltasten wählen eine Linie, Leertaste oder Eingabe ändert sie"});
  assert.ok(await board.count() === 1);
  assert.equal(await game.probe("cursor_shown"), 0);
  const keys = new Keys(page);
  await keys.tabTo("#board");
  assert.equal(await game.probe("cursor_shown"), 1);
  await keys.press("Shift+Tab");
  assert.equal(await game.probe("cursor_shown"), 0);
  await page.context().close();
});

test("after a change of puzzle Tab reaches the board again and Space plays it", async () => {
  const {game, keys} = await openByKeys(await desktop(env.browser));
  const page = game.page;
  await keys.tabTo("#w-MenuKnop");
  await keys.press("Enter");
  await keys.tabTo("#w-VolgendSpelText");
  await keys.press("Enter");
  // The new board takes Tab once its build has ended, which a busy machine may take a while to reach.
  await page.waitForFunction(() => {
    const board = document.getElementById("board");
    const buttons = document.getElementById("w-KnoppenCanvas");
    return board && board.tabIndex === 0 && buttons && buttons.contains(board) && !buttons.hidden;
  }, null, {timeout: 15000});
  await keys.tabTo("#board");
  const line = await game.probe("cursor_line");
  await keys.press("Enter");
  assert.equal(await game.probe("line_state", line), 1);
  assert.deepEqual(game.problems, []);
  await page.context().close();
});

test("a burst of arrows says only where the cursor ends", async () => {
  const {game, keys} = await openByKeys(await desktop(env.browser));
  const page = game.page;
  await keys.tabTo("#board");
  await page.evaluate(() => {
    window.sayings = 0;
    new MutationObserver(() => window.sayings++).observe(document.getElementById("say"), {childList: true, characterData: true, subtree: true});
  });
  for (let i = 0; i < 5; i++) await page.keyboard.press("ArrowRight");
  await page.waitForTimeout(600);
  assert.equal(await page.evaluate(() => window.sayings), 1);
  assert.match(await said(page), /^(thin|thick|bullet); /);
  await page.keyboard.press("Space");
  await untilSaid(page, "thick");
  await page.context().close();
});

test("a puzzle being made is said, and again when it is made", async () => {
  const context = await desktop(env.browser);
  // Every text the live region takes, from the page's start on.
  await context.addInitScript(() => {
    window.sayings = [];
    document.addEventListener("DOMContentLoaded", () => {
      const say = document.getElementById("say");
      new MutationObserver(() => window.sayings.push(say.textContent)).observe(say, {childList: true, characterData: true, subtree: true});
    });
    localStorage.setItem("SchermKleur", "3");
    localStorage.setItem("NummerSpel", "53");
  });
  const page = await context.newPage();
  await page.goto(env.site.address);
  await page.waitForFunction(() => window.sayings.includes("Puzzle 53 is ready"), null, {timeout: 30000});
  // A record made within the live region's pause says only the end.
  const sayings = await page.evaluate(() => window.sayings);
  assert.ok(["Making puzzle 53,Puzzle 53 is ready", "Puzzle 53 is ready"].includes(sayings.join()), sayings.join(" | "));
  await context.close();
});

test("H on the board asks for a hint, and its end says what it changed, with the cursor on its line", async () => {
  const {game, keys} = await openByKeys(await desktop(env.browser));
  const page = game.page;
  await keys.tabTo("#board");
  await keys.press("h");
  await page.waitForFunction(() => document.getElementById("say").textContent.startsWith("Hint: "), null, {timeout: 20000});
  const line = await game.probe("cursor_line");
  const state = ["thin", "thick", "bullet"][await game.probe("line_state", line)];
  assert.ok((await said(page)).startsWith(`Hint: ${state}; `), await said(page));
  assert.equal(await page.evaluate(() => document.activeElement.id), "board");
  await page.context().close();
});

test("the ball turns the cursor to the middle, in one step under reduced motion", async () => {
  for (const reducedMotion of ["no-preference", "reduce"]) {
    const {game, keys} = await openByKeys(await desktop(env.browser, {reducedMotion}));
    const page = game.page;
    await keys.tabTo("#board");
    const offMiddle = async () => {
      const [x, y] = await game.lineAt(await game.probe("cursor_line"));
      return Math.hypot(x - 500, y - 400);
    };
    for (let i = 0; i < 4; i++) await page.keyboard.press("ArrowUp");
    // The smooth turn's frames are the game clock's, tested natively; here only its end.
    if (reducedMotion === "reduce") assert.ok(await offMiddle() < 2, "in the middle at once");
    await page.waitForTimeout(500);
    await game.frames(2);
    assert.ok(await offMiddle() < 2, reducedMotion);
    await page.context().close();
  }
});

test("+ and - zoom as a pinch within its range, and nothing when the cursor is not shown", async () => {
  const {game, keys} = await openByKeys(await desktop(env.browser));
  await keys.tabTo("#board");
  const before = await game.probe("field_of_view");
  await keys.press("+");
  assert.equal(await game.probe("field_of_view"), before - 5);
  for (let i = 0; i < 20; i++) await keys.press("-");
  assert.equal(await game.probe("field_of_view"), 74);
  await game.page.context().close();
});

// Each panel by keys: it takes the focus on its first button, Escape closes it, and the focus
// goes back to the button that opened it; never onto a hidden element.
const PANELS = [
  {name: "the menu", opener: "#w-MenuKnop", panel: "#w-MenuCanvas", first: "w-TerugText"},
  {name: "the more-games panel", via: "#w-MenuKnop", opener: "#w-TavrinKnopText", panel: "#w-TavrinSpellenCanvas",
   first: "w-TavrinSpel1"},
  {name: "the puzzle list", via: "#w-MenuKnop", opener: "#w-LijstKnop", panel: "#w-SpelLijstCanvas",
   first: "w-SpelLijstNummer1"},
];

for (const p of PANELS) {
  test(`${p.name} takes the focus and gives it back`, async () => {
    const {game, keys} = await openByKeys(await desktop(env.browser));
    const page = game.page;
    if (p.via) {
      await keys.tabTo(p.via);
      await keys.press("Enter");
      await game.frames(1);
    }
    await keys.tabTo(p.opener);
    await keys.press("Enter");
    await page.locator(p.panel).waitFor({state: "visible"});
    assert.deepEqual(await focused(page), {id: p.first, shown: true});
    await keys.press("Escape");
    await page.locator(p.panel).waitFor({state: "hidden"});
    assert.deepEqual(await focused(page), {id: p.opener.slice(1), shown: true});
    if (p.via) {
      await keys.press("Escape");
      await page.locator("#w-MenuCanvas").waitFor({state: "hidden"});
      assert.deepEqual(await focused(page), {id: p.via.slice(1), shown: true});
    }
    await page.context().close();
  });
}

test("the question an address asks takes the focus, and Escape keeps playing with the focus back on the board", async () => {
  const {game, keys} = await openByKeys(await desktop(env.browser));
  const page = game.page;
  await keys.tabTo("#board");
  await keys.press("Space");
  await page.waitForFunction(() => Object.keys(localStorage).some((k) => k.startsWith("StandStatus") && localStorage[k] !== "0"));
  await page.evaluate(() => { location.hash = "12"; });
  await page.locator("#w-AdresVraagCanvas").waitFor({state: "visible"});
  assert.deepEqual(await focused(page), {id: "w-AdresBlijfKnop", shown: true});
  await keys.press("Escape");
  await page.locator("#w-AdresVraagCanvas").waitFor({state: "hidden"});
  assert.deepEqual(await focused(page), {id: "board", shown: true});
  assert.equal(await page.evaluate(() => localStorage.getItem("NummerSpel")), "1");
  await page.context().close();
});

test("HOW TO PLAY's explanation takes the focus, and Escape goes back to the list's entry", async () => {
  const {game, keys} = await openByKeys(await desktop(env.browser));
  const page = game.page;
  await keys.tabTo("#w-MenuKnop");
  await keys.press("Enter");
  await keys.tabTo("#w-LijstKnop");
  await keys.press("Enter");
  await page.locator("#w-SpelLijstCanvas").waitFor({state: "visible"});
  await keys.tabTo("#w-SpelLijstUitleg", 80);
  await keys.press("Enter");
  await page.locator("#w-StartUitlegCanvas").waitFor({state: "visible"});
  assert.equal((await focused(page)).shown, true);
  assert.ok(await page.evaluate(() => document.getElementById("w-StartUitlegCanvas").contains(document.activeElement)));
  await keys.press("Escape");
  await page.locator("#w-SpelLijstCanvas").waitFor({state: "visible"});
  assert.deepEqual(await focused(page), {id: "w-SpelLijstUitleg", shown: true});
  await page.context().close();
});

test("the explanation closes with Escape and leaves the focus on a shown button", async () => {
  const game = await Game.open(await desktop(env.browser), env.site.address);
  const page = game.page;
  await page.locator("#w-StartUitlegCanvas").waitFor({state: "visible", timeout: 10000});
  const keys = new Keys(page);
  await keys.tabTo("#w-TerugNaarSpelText");
  await keys.press("Escape");
  await page.locator("#w-StartUitlegCanvas").waitFor({state: "hidden"});
  assert.deepEqual(await focused(page), {id: "w-MenuKnop", shown: true});
  await page.context().close();
});

test("the list's cells say which puzzle is solved and which is current", async () => {
  const game = await Game.open(await desktop(env.browser), env.site.address);
  const page = game.page;
  await page.evaluate(() => localStorage.setItem("OpgelostLaag", "2"));
  await game.reload();
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-LijstKnop");
  assert.equal(await page.locator("#w-SpelLijstNummer1").getAttribute("aria-label"), "Puzzle 1, current");
  assert.equal(await page.locator("#w-SpelLijstNummer2").getAttribute("aria-label"), "Puzzle 2, solved");
  assert.equal(await page.locator("#w-SpelLijstNummer3").getAttribute("aria-label"), "Puzzle 3");
  await page.context().close();
});

// The cursor's look: magenta on the white discs, in every colour scheme.
test("the cursor is drawn clearly in all five colour schemes", async () => {
  for (let scheme = 1; scheme <= 5; scheme++) {
    const context = await desktop(env.browser);
    await context.addInitScript((s) => localStorage.setItem("SchermKleur", String(s)), scheme);
    const game = await Game.open(context, env.site.address);
    const keys = new Keys(game.page);
    const magenta = async () => measurePixels(context, await game.page.screenshot(), (px) => {
      let n = 0;
      for (let i = 0; i < px.length; i += 4) if (px[i] > 140 && px[i + 1] < 90 && px[i + 2] > 120 && px[i] - px[i + 1] > 80) n++;
      return n;
    });
    assert.equal(await magenta(), 0, `scheme ${scheme}: no cursor before the keyboard's focus`);
    await keys.tabTo("#board");
    await game.frames(2);
    assert.ok(await magenta() > 40, `scheme ${scheme}: the cursor shows`);
    await context.close();
  }
});

const SCREENS = [
  {name: "the game with the cursor shown", open: async (keys) => keys.tabTo("#board")},
  {name: "the menu", open: async (keys) => { await keys.tabTo("#w-MenuKnop"); await keys.press("Enter"); }},
  {name: "the more-games panel", open: async (keys) => {
    await keys.tabTo("#w-MenuKnop");
    await keys.press("Enter");
    await keys.tabTo("#w-TavrinKnopText");
    await keys.press("Enter");
  }},
  {name: "the puzzle list", open: async (keys) => {
    await keys.tabTo("#w-MenuKnop");
    await keys.press("Enter");
    await keys.tabTo("#w-LijstKnop");
    await keys.press("Enter");
  }},
  {name: "the question an address asks", open: async (keys) => {
    await keys.press("Space");
    await keys.page.waitForFunction(() => Object.keys(localStorage).some((k) => k.startsWith("StandStatus") && localStorage[k] !== "0"));
    await keys.page.evaluate(() => { location.hash = "12"; });
    await keys.page.locator("#w-AdresVraagCanvas").waitFor({state: "visible"});
  }},
];

for (const screen of SCREENS) {
  test(`axe finds nothing serious on ${screen.name}, reached by keys after the board had the cursor`, async () => {
    const {game, keys} = await openByKeys(await desktop(env.browser));
    await keys.tabTo("#board");
    await screen.open(keys);
    await game.frames(2);
    const results = await new AxeBuilder({page: game.page}).disableRules(["meta-viewport"]).analyze();
    const grave = results.violations.filter((v) => v.impact === "serious" || v.impact === "critical" || v.id === "region");
    assert.deepEqual(grave.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`), []);
    await game.page.context().close();
  });
}
