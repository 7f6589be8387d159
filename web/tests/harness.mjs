// What the browser tests share: the test build served on a free port, a phone-sized Chromium
// with touch, real touch events through the DevTools protocol, the test build's probes and
// one screenshot per test.
import fs from "node:fs";
import path from "node:path";
import {after, before} from "node:test";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";
import {serve} from "../serve.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const BUILD_ROOT = path.resolve(repo, process.env.QUORBEL_BUILD_ROOT || "build");
export const TEST_SITE = path.join(BUILD_ROOT, "web-test/site");
export const RELEASE_SITE = path.join(BUILD_ROOT, "web/site");
const RESULTS = path.join(repo, "test-results");

export const CHROMIUM_ARGS = [
  "--headless=new", "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
];

export async function launchBrowser() {
  return chromium.launch({executablePath: "/usr/bin/chromium", args: CHROMIUM_ARGS});
}

// Serves a built site; bash scripts/build-web.sh --test makes the test one.
export async function serveSite(site = TEST_SITE) {
  if (!fs.existsSync(path.join(site, "quorbel.wasm"))) {
    throw new Error(`${site} is not built: run bash scripts/build-web.sh --test`);
  }
  return serve(site, 0);
}

// One served site and one browser for a whole test file; the tests read env.site and
// env.browser once they run.
export function useBrowserAndSite(site = TEST_SITE) {
  const env = {};
  before(async () => {
    env.site = await serveSite(site);
    env.browser = await launchBrowser();
  });
  after(async () => {
    await env.browser?.close();
    env.site?.server.close();
  });
  return env;
}

// A phone in portrait: touch, no mouse, twice the pixels; `options` change any of it (a
// language, a motion setting).
export async function newPhone(browser, options = {}) {
  return browser.newContext({
    viewport: {width: 390, height: 844}, deviceScaleFactor: 2, hasTouch: true, isMobile: true, locale: "en-US",
    ...options,
  });
}

// The views a panel must fit: a small phone upright and on its side, and a desktop window.
export const PANEL_VIEWS = [
  {name: "360px", viewport: {width: 360, height: 740}},
  {name: "landscape", viewport: {width: 740, height: 360}},
  {name: "1280x800", viewport: {width: 1280, height: 800}, isMobile: false},
];

// Whether two boxes ({x, y, width, height}) share any point.
export const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// `measure(pixels, width, height, arg)` run over a screenshot's RGBA pixels, decoded on a blank
// page (the game's page takes images from its own site only); `measure` runs there, so it
// sees nothing of this file.
export async function measurePixels(context, png, measure, arg) {
  const blank = await context.newPage();
  const result = await blank.evaluate(async ([data, source, a]) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext("2d");
    g.drawImage(image, 0, 0);
    const {data: pixels, width, height} = g.getImageData(0, 0, image.width, image.height);
    return (0, eval)(`(${source})`)(pixels, width, height, a);
  }, [png.toString("base64"), measure.toString(), arg]);
  await blank.close();
  return result;
}

export class Game {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.problems = [];
    page.on("console", (m) => { if (m.type() === "error") this.problems.push(m.text()); });
    page.on("pageerror", (e) => this.problems.push(e.message));
  }

  static async open(context, address) {
    const page = await context.newPage();
    await page.addInitScript(PAGE_FINGER);
    const game = new Game(page, await context.newCDPSession(page));
    await page.goto(address);
    await game.untilPlayable();
    return game;
  }

  async untilPlayable() {
    await this.page.waitForFunction(() => document.documentElement.dataset.playable === "yes", null, {timeout: 15000});
    await this.frames(2);
  }

  // Until the service worker runs the page, so that it plays offline from then on.
  async untilKeptOffline() {
    await this.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, {once: true}));
      }
    });
  }

  async reload() {
    await this.page.reload();
    await this.untilPlayable();
  }

  probe(name, ...args) {
    return this.page.evaluate(([n, a]) => Module[`_quorbel_test_${n}`](...a), [name, args]);
  }

  frames(n = 1) {
    return this.page.evaluate((count) => new Promise((done) => {
      let left = count;
      const next = () => (--left <= 0 ? done() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }), n);
  }

  touch(type, points) {
    return this.cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map(([x, y], id) => ({x, y, id, radiusX: 4, radiusY: 4, force: 1})),
    });
  }

  // A touch and its lift, the lift sent without waiting for the touch to be answered: no
  // round trip of the protocol stands between them, and on a busy machine one can outlast the
  // 0.2 s of a tap.
  touchAndLift(x, y) {
    return Promise.all([this.touch("touchStart", [[x, y]]), this.touch("touchEnd", [])]);
  }

  async tap(x, y) {
    await this.touchAndLift(x, y);
    await this.frames(1);
  }

  // A touch held for `frames` displayed frames by the page's own finger (PAGE_FINGER), so that
  // what it lasts depends on the page's frames alone. Resolves to its length on the game clock.
  holdInPage(x, y, frames) {
    return this.page.evaluate(([px, py, count]) => new Promise((done) => {
      testFinger.down(px, py);
      const began = Module._quorbel_test_clock();
      let left = count;
      const next = () => {
        if (--left > 0) return requestAnimationFrame(next);
        testFinger.up();
        done(Module._quorbel_test_clock() - began);
      };
      requestAnimationFrame(next);
    }), [x, y, frames]);
  }

  async tapElement(selector) {
    const box = await this.page.locator(selector).boundingBox();
    await this.tap(box.x + box.width / 2, box.y + box.height / 2);
  }

  // Fingers move in `steps` equal steps, one displayed frame apart.
  async gesture(from, to, steps = 10) {
    const at = (k) => from.map(([x, y], i) => [x + ((to[i][0] - x) * k) / steps, y + ((to[i][1] - y) * k) / steps]);
    await this.touch("touchStart", at(0));
    await this.frames(1);
    for (let k = 1; k <= steps; k++) {
      await this.touch("touchMove", at(k));
      await this.frames(1);
    }
    await this.touch("touchEnd", []);
    await this.frames(1);
  }

  // Where line n's press target is on the page.
  async lineAt(n) {
    return [await this.probe("line_x", n), await this.probe("line_y", n)];
  }

  // Line n turned to the middle of the view by the probe; the tap on it is real.
  async tapLine(n) {
    await this.probe("face_line", n);
    await this.frames(2);
    const [x, y] = await this.lineAt(n);
    await this.tap(x, y);
  }

  // The first start opens the explanation after a moment; the player closes it.
  async closeExplanation() {
    await this.page.locator("#w-StartUitlegCanvas").waitFor({state: "visible", timeout: 10000});
    await this.tapElement("#w-TerugNaarSpelText");
    await this.page.locator("#w-StartUitlegCanvas").waitFor({state: "hidden"});
    await this.frames(2);
  }

  // Every answer line of the puzzle on screen but the last stored as drawn, as a player who
  // nearly solved it left it: the next reload brings it back one tap from solved. Resolves
  // to that last line.
  storeAllButLastAnswerLine() {
    return this.page.evaluate(() => {
      let line = 0;
      for (let n = 1; n <= 810; n++) {
        if (Module._quorbel_test_answer(n) !== 1) continue;
        if (line) localStorage.setItem(`StandStatus${line}`, "1");
        line = n;
      }
      return line;
    });
  }

  async screenshot(name) {
    fs.mkdirSync(RESULTS, {recursive: true});
    const file = path.join(RESULTS, `${name}.png`);
    await this.page.screenshot({path: file});
    console.log(`screenshot: ${file}`);
    return file;
  }
}

// For addInitScript: window.testFinger puts one finger on the canvas and lifts it, as touch
// events the page makes itself. Where a test needs a press short for certain, or something
// done between a touch and its lift, the page does it all without waiting for the protocol.
export const PAGE_FINGER = () => {
  let finger = null;
  const send = (type, touches) => document.getElementById("canvas").dispatchEvent(new TouchEvent(type, {
    touches, targetTouches: touches, changedTouches: [finger], bubbles: true, cancelable: true,
  }));
  window.testFinger = {
    down(clientX, clientY) {
      const target = document.getElementById("canvas");
      finger = new Touch({identifier: 1, target, clientX, clientY, radiusX: 4, radiusY: 4, force: 1});
      send("touchstart", [finger]);
    },
    up() { send("touchend", []); },
  };
};

// Shape numbers of the scene graph, as the visible-count probe takes them.
export const SHAPE = {Disc: 1, Rod: 2, Bullet: 3, PressTarget: 4, NumberMarker: 5};
// Bits of the line-look probe: which of a line's pieces are drawn.
export const PIECE = {thin: 1, thick: 2, bullet: 4};

// For addInitScript: counts the page's animation frame callbacks, the game's and the test's
// alike, in window.frameCallbacks.
export const COUNT_FRAME_CALLBACKS = () => {
  window.frameCallbacks = 0;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    window.frameCallbacks++;
    callback(time);
  });
};
