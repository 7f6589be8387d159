import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

// Every number the page's generation workers are asked for, in window.asked.
const LOG_REQUESTS = () => {
  window.asked = [];
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (message, ...rest) {
    window.asked.push(message.number);
    return post.call(this, message, ...rest);
  };
};

const stored = (game, key) => game.page.evaluate((k) => Number(localStorage.getItem(k)), key);
const asked = (game) => game.page.evaluate(() => window.asked ?? []);

// Until the current scene has built its ball: the menu button comes with the build's end.
function untilBuilt(game) {
  return game.page.locator("#w-MenuKnop").waitFor({state: "visible", timeout: 30000});
}

// A game past its explanation, then at puzzle `number` by its stored number.
async function gameAt(number, script = LOG_REQUESTS) {
  const context = await newPhone(env.browser);
  await context.addInitScript(script);
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  await game.page.evaluate((n) => localStorage.setItem("NummerSpel", String(n)), number);
  await game.page.reload();
  return game;
}

async function next(game) {
  await game.tapElement("#w-MenuKnop");
  await game.tapElement("#w-VolgendSpelText");
}

test("a generated puzzle is made in the worker while the page says so, next leads on to the one after, and a reload plays the kept record", async () => {
  const game = await gameAt(53);
  await game.page.locator("#w-MeldingText", {hasText: "Making puzzle 53"}).waitFor({timeout: 10000});
  await untilBuilt(game);
  assert.equal(await stored(game, "GemaaktNummer"), 53);
  assert.equal(await game.page.locator("#w-MeldingText").count(), 0);

  await next(game);
  await untilBuilt(game);
  assert.equal(await stored(game, "NummerSpel"), 54);
  assert.equal(await stored(game, "GemaaktNummer"), 54);
  await game.tapLine(1);
  assert.equal(await stored(game, "StandStatus1"), 1);

  await game.page.reload();
  await untilBuilt(game);
  assert.equal(await stored(game, "StandStatus1"), 1, "the kept puzzle keeps its lines");
  assert.ok(!(await asked(game)).includes(54), "the kept record is played without the worker");

  // Its answer stored as drawn: it loads solved, and its mark is kept.
  await game.page.evaluate(() => {
    for (let n = 1; n <= 810; n++) localStorage.setItem(`StandStatus${n}`, String(Module._quorbel_test_answer(n)));
  });
  await game.page.reload();
  await untilBuilt(game);
  assert.equal(await stored(game, "GemaaktOpgelost1"), 1 << 1, "puzzle 54 is marked solved");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("a damaged kept record is made again, never played", async () => {
  const game = await gameAt(55);
  await untilBuilt(game);
  const check = await stored(game, "GemaaktControle");
  await game.page.evaluate(() => localStorage.setItem("GemaaktRecord3", String(Number(localStorage.getItem("GemaaktRecord3")) ^ 1)));
  await game.page.reload();
  await untilBuilt(game);
  assert.ok((await asked(game)).includes(55));
  assert.equal(await stored(game, "GemaaktControle"), check, "the same record is kept again");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("a page without workers says it could not make the puzzle and goes back to puzzle 52", async () => {
  const game = await gameAt(60, () => { delete window.Worker; });
  await game.page.locator("#w-MeldingText", {hasText: "could not make the puzzle"}).waitFor({timeout: 10000});
  await untilBuilt(game);
  assert.equal(await stored(game, "NummerSpel"), 52);
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("a worker that fails says so and goes back to puzzle 52", async () => {
  const context = await newPhone(env.browser);
  await context.route("**/quorbel_worker.js", (route) => route.fulfill({contentType: "text/javascript", body: "throw new Error('broken');"}));
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  await game.page.evaluate(() => localStorage.setItem("NummerSpel", "61"));
  await game.page.reload();
  await game.page.locator("#w-MeldingText", {hasText: "could not make the puzzle"}).waitFor({timeout: 10000});
  await untilBuilt(game);
  assert.equal(await stored(game, "NummerSpel"), 52);
  await context.close();
});

for (const viewport of [{width: 360, height: 740}, {width: 740, height: 360}]) {
  test(`at ${viewport.width}x${viewport.height} the list's way on to the generated puzzles is on screen and leads to 53`, async () => {
    const context = await newPhone(env.browser, {viewport});
    const game = await Game.open(context, env.site.address);
    await game.closeExplanation();
    await game.tapElement("#w-MenuKnop");
    await game.tapElement("#w-LijstKnop");
    const more = game.page.locator("#w-SpelLijstMeer");
    assert.equal(await more.innerText(), "MORE PUZZLES: 53\nsolved: 0");
    assert.ok(!(await game.page.locator("#w-SpelLijstNieuw").isVisible()), "before any is reached it is the only way on");
    for (const id of ["#w-SpelLijstMeer", "#w-SpelLijstTerug", "#w-SpelLijstNummer52"]) {
      const b = await game.page.locator(id).boundingBox();
      assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.width <= viewport.width && b.y + b.height <= viewport.height, `${id} on screen`);
    }
    await game.tapElement("#w-SpelLijstMeer");
    await untilBuilt(game);
    assert.equal(await stored(game, "NummerSpel"), 53);
    assert.equal(await stored(game, "GemaaktHoogste"), 53);
    assert.deepEqual(game.problems, []);
    await context.close();
  });
}

// The game's own worker, alive (it holds its lifeline) but deaf to every number; asked to die,
// it closes itself without a word.
const SILENT_WORKER = `importScripts("quorbel_worker.js?silent");
self.onmessage = (event) => { if (event.data && event.data.die) self.close(); };`;

function silentWorkers(context) {
  return context.route("**/quorbel_worker.js", (route) => route.fulfill({contentType: "text/javascript", body: SILENT_WORKER}));
}

// Until the page waits on a living worker's lifeline: the worker holds the lock the page asks
// for. False if that never happens.
function untilWatched(game) {
  return game.page.evaluate(() => new Promise((done) => {
    let left = 400;
    const look = async () => {
      const {held, pending} = await navigator.locks.query();
      if (held.some((h) => pending.some((p) => p.name === h.name))) return done(true);
      if (--left <= 0) return done(false);
      setTimeout(look, 50);
    };
    look();
  }));
}

test("a worker that never answers is given up after 30 seconds, and the page says so and goes back to puzzle 52", async () => {
  const context = await newPhone(env.browser);
  await silentWorkers(context);
  const game = await Game.open(context, env.site.address);
  await game.closeExplanation();
  await game.page.evaluate(() => localStorage.setItem("NummerSpel", "62"));
  await game.page.reload();
  const asked = Date.now();
  await game.page.locator("#w-MeldingText", {hasText: "Making puzzle 62"}).waitFor();
  assert.ok(await untilWatched(game), "a worker that lives is waited for");
  await game.page.locator("#w-MeldingText", {hasText: "could not make the puzzle"}).waitFor({timeout: 45000});
  assert.ok(Date.now() - asked >= 29000, "not given up early");
  await untilBuilt(game);
  assert.equal(await stored(game, "NummerSpel"), 52);
  await context.close();
});

test("a tab that gave up waiting for a puzzle another tab made and left leaves that tab's puzzle and lines alone", async () => {
  const context = await newPhone(env.browser);
  // Tab A's worker is never asked, so A waits until it gives up after 30 s.
  const pageA = await context.newPage();
  await pageA.addInitScript(() => {
    Worker.prototype.postMessage = function () {};
    const terminate = Worker.prototype.terminate;
    Worker.prototype.terminate = function () {
      window.gaveUp = true;
      return terminate.call(this);
    };
  });
  const a = new Game(pageA, await context.newCDPSession(pageA));
  await pageA.goto(env.site.address);
  await a.untilPlayable();
  await a.closeExplanation();
  await pageA.evaluate(() => localStorage.setItem("NummerSpel", "63"));
  await pageA.reload();
  await pageA.locator("#w-MeldingText", {hasText: "Making puzzle 63"}).waitFor();

  // Tab B makes it, goes on to puzzle 9 from the list and plays there; A follows.
  const b = await Game.open(context, env.site.address);
  await untilBuilt(b);
  assert.equal(await stored(b, "GemaaktNummer"), 63);
  await b.tapElement("#w-MenuKnop");
  await b.tapElement("#w-LijstKnop");
  await b.tapElement("#w-SpelLijstNummer9");
  await untilBuilt(b);
  await b.tapLine(1);
  assert.equal(await stored(b, "StandStatus1"), 1);
  await pageA.waitForFunction(() => Module._quorbel_test_line_state(1) === 1, null, {polling: 100, timeout: 20000});

  await pageA.waitForFunction(() => window.gaveUp === true, null, {polling: 250, timeout: 60000});
  await a.frames(30);
  await b.frames(30);
  for (const game of [a, b]) {
    assert.equal(await stored(game, "NummerSpel"), 9);
    assert.equal(await stored(game, "StandStatus1"), 1);
    assert.equal(await game.probe("line_state", 1), 1);
  }
  assert.equal(await pageA.locator("#w-MeldingText").count(), 0, "A says nothing of the puzzle it no longer waits for");
  assert.deepEqual(a.problems, []);
  assert.deepEqual(b.problems, []);
  await context.close();
});

// The page's 30 s timeout never fires here: only the worker's going can end the wait.
for (const how of ["closes itself", "is ended"]) {
  test(`a worker that ${how} without a word is noticed at once, said, and the page goes back to puzzle 52`, async () => {
    const context = await newPhone(env.browser);
    await silentWorkers(context);
    await context.addInitScript(() => {
      window.workers = [];
      const Original = window.Worker;
      window.Worker = function (...args) {
        const worker = new Original(...args);
        window.workers.push(worker);
        return worker;
      };
      window.Worker.prototype = Original.prototype;
      const later = window.setTimeout;
      window.setTimeout = (callback, ms, ...rest) => (ms === 30000 ? 0 : later(callback, ms, ...rest));
    });
    const game = await Game.open(context, env.site.address);
    await game.closeExplanation();
    await game.page.evaluate(() => localStorage.setItem("NummerSpel", "62"));
    await game.page.reload();
    await game.page.locator("#w-MeldingText", {hasText: "Making puzzle 62"}).waitFor();
    assert.ok(await untilWatched(game), "the page waits on the worker's lifeline");

    await game.page.evaluate((h) => {
      const worker = window.workers.at(-1);
      h === "closes itself" ? worker.postMessage({die: true}) : worker.terminate();
    }, how);
    await game.page.locator("#w-MeldingText", {hasText: "could not make the puzzle"}).waitFor({timeout: 20000});
    await untilBuilt(game);
    assert.equal(await stored(game, "NummerSpel"), 52);
    // Puzzle 53, made ahead from 52, goes to a new worker.
    await game.page.waitForFunction(() => window.workers.length === 2, null, {polling: 100, timeout: 20000});
    assert.deepEqual(game.problems, []);
    await context.close();
  });
}
