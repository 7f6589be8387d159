// Prints the figures as one table: the native benchmarks' results (when their folder is
// given) and the browser figures on a phone and a desktop profile. The release build gives
// the sizes, the first visit, the start and the idle page; the test build, whose probes
// count what is drawn, gives the tap and the turning. Run by scripts/figures.sh:
//   node web/tests/measure.mjs [folder of the native results]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import {COUNT_FRAME_CALLBACKS, launchBrowser, serveSite, RELEASE_SITE, TEST_SITE} from "./harness.mjs";

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
// The page's clock ticks in 0.1 ms steps, so a mean over many frames says more than one frame.
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
const gzipSize = (bytes) => zlib.gzipSync(bytes, {level: 9}).length;
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const ms = (x, digits = 1) => `${x.toFixed(digits)} ms`;

const PROFILES = {
  phone: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true, locale: "en-US"},
  desktop: {viewport: {width: 1280, height: 800}, deviceScaleFactor: 1, locale: "en-US"},
};
const LOADS = 7;

const rows = [];
const row = (figure, phone, desktop = "", goal = "") => rows.push([figure, phone, desktop, goal]);
// What is being measured, on the error stream, since the table comes only at the end.
const note = (what) => process.stderr.write(`measuring ${what}\n`);

// --- native ---------------------------------------------------------------------------------

// Google Benchmark's JSON: the median of a benchmark's repetitions, in its own unit.
function benchMedian(folder, file, name) {
  // Counters of aggregates can be NaN, which JSON has no word for.
  const report = JSON.parse(fs.readFileSync(path.join(folder, file), "utf8").replace(/\bNaN\b/g, "null"));
  const hit = report.benchmarks.find((b) => b.run_name.startsWith(name) && b.aggregate_name === "median");
  return `${hit.real_time.toPrecision(3)} ${hit.time_unit === "us" ? "µs" : hit.time_unit}`;
}

function nativeRows(folder) {
  row("board build (scene start to playable, native)", benchMedian(folder, "bouw.json", "BM_BouwHetBord"));
  row("one tap (press end, native)", benchMedian(folder, "tik.json", "BM_Tik/"));
  row("hint search: untouched board", benchMedian(folder, "hint.json", "BM_ZoekOnaangeraakt"));
  row("hint search: half decided", benchMedian(folder, "hint.json", "BM_ZoekHalf"));
  row("hint search: nothing found", benchMedian(folder, "hint.json", "BM_ZoekNietsGevonden"));
  const proof = fs.readFileSync(path.join(folder, "oplosser.txt"), "utf8").match(/proof median ([\d.]+) ms, worst ([\d.]+) ms/);
  row("uniqueness proof over the catalogue (median, worst)", `${proof[1]} ms, ${proof[2]} ms`);
  const made = fs.readFileSync(path.join(folder, "generatie.txt"), "utf8").match(/median (\d+) ms, worst (\d+) ms over (\d+)/);
  row(`puzzle generation, 53 onwards (median, worst of ${made[3]}, native)`, `${made[1]} ms, ${made[2]} ms`, "",
      "under 300 ms, 3 s");
}

// --- browser --------------------------------------------------------------------------------

// Puzzles generated one after another by the page's worker, none kept, each timed from the
// request to the answer: 53 onwards unless told which.
async function workerGeneration(browser, address, numbers = Array.from({length: 10}, (_, i) => 53 + i)) {
  const context = await browser.newContext(PROFILES.phone);
  const page = await context.newPage();
  await page.goto(address);
  const times = await page.evaluate((asked) => new Promise((done, fail) => {
    const worker = new Worker("quorbel_worker.js");
    const taken = [];
    let at = performance.now();
    worker.onerror = (e) => fail(new Error(e.message));
    worker.onmessage = ({data}) => {
      if (data.error) fail(new Error(data.error));
      taken.push(performance.now() - at);
      if (taken.length === asked.length) {
        worker.terminate();
        done(taken);
      } else {
        at = performance.now();
        worker.postMessage({number: asked[taken.length]});
      }
    };
    worker.postMessage({number: asked[0]});
  }), numbers);
  await context.close();
  return {median: median(times), worst: Math.max(...times), count: numbers.length};
}

// The numbers of the days' puzzles from today on: each date's digits.
function comingDays(count) {
  const days = [];
  for (const day = new Date(); days.length < count; day.setDate(day.getDate() + 1)) {
    days.push(day.getFullYear() * 10000 + (day.getMonth() + 1) * 100 + day.getDate());
  }
  return days;
}

// Next at N, from the tap to N + 1 built, with N + 1 made ahead or cold: for cold runs the
// page holds back its request for N + 1 until the tap, so the worker starts at the tap.
async function nextPuzzle(browser, address, cold, numbers = [53, 56, 59, 62, 65]) {
  const times = [];
  for (const number of numbers) {
    const context = await browser.newContext(PROFILES.phone);
    await context.addInitScript((held) => {
      window.held = [];
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function (message, ...rest) {
        if (message.number !== held) return post.call(this, message, ...rest);
        window.held.push(() => post.call(this, message, ...rest));
      };
    }, cold ? number + 1 : 0);
    const page = await context.newPage();
    await page.goto(address);
    await untilPlayable(page);
    await closeExplanation(page, true);
    await page.evaluate((n) => localStorage.setItem("NummerSpel", String(n)), number);
    await page.reload();
    await page.locator("#w-MenuKnop").waitFor({state: "visible", timeout: 30000});
    // Long enough for the worker to have made the next one.
    await page.waitForTimeout(cold ? 300 : 4000);
    const menu = await page.locator("#w-MenuKnop").boundingBox();
    await page.touchscreen.tap(menu.x + menu.width / 2, menu.y + menu.height / 2);
    const next = await page.locator("#w-VolgendSpelText").boundingBox();
    await page.evaluate(() => document.getElementById("w-VolgendSpelText").addEventListener("pointerdown", () => {
      window.tapped = performance.now();
      for (const send of window.held.splice(0)) send();
    }, {capture: true, once: true}));
    await page.touchscreen.tap(next.x + next.width / 2, next.y + next.height / 2);
    times.push(await page.evaluate(() => new Promise((done) => {
      const built = () => {
        const menu = document.getElementById("w-MenuKnop");
        if (menu && menu.offsetParent !== null && !document.getElementById("w-MeldingText")) done(performance.now() - window.tapped);
        else requestAnimationFrame(built);
      };
      requestAnimationFrame(built);
    })));
    await context.close();
  }
  return median(times);
}

// Every request the server answers, with what a compressing host would send for it.
function countRequests(site) {
  const served = [];
  site.server.on("request", (request, response) => {
    response.on("finish", () => {
      const name = new URL(request.url, "http://localhost").pathname;
      const file = path.join(RELEASE_SITE, name.endsWith("/") ? name + "index.html" : name);
      const bytes = response.statusCode === 200 && fs.existsSync(file) ? gzipSize(fs.readFileSync(file)) : 0;
      served.push({name, status: response.statusCode, bytes});
    });
  });
  return served;
}

// A WebAssembly module's sections by their id: where each one's contents begin and end.
function wasmSections(bytes) {
  const leb = (at) => {
    let value = 0, shift = 0, b;
    do {
      b = bytes[at++];
      value += (b & 0x7f) * 2 ** shift;
      shift += 7;
    } while (b & 0x80);
    return [value, at];
  };
  const sections = new Map();
  for (let at = 8; at < bytes.length;) {
    const id = bytes[at];
    const [size, start] = leb(at + 1);
    sections.set(id, {start, end: start + size});
    at = start + size;
  }
  return {sections, leb};
}

// The first address above the stack: the initial value of the module's first global, its stack
// pointer, which Emscripten puts above the static data and below the heap.
function stackTop(bytes) {
  const {sections, leb} = wasmSections(bytes);
  const global = sections.get(6).start;
  const [, type] = leb(global);  // the count; then the type and mutability, then i32.const
  return leb(type + 3)[0];
}

function payloadRow() {
  let packed = 0;
  for (const name of ["index.html", "style.css", "quorbel.js", "quorbel.wasm"]) {
    packed += gzipSize(fs.readFileSync(path.join(RELEASE_SITE, name)));
  }
  row("payload (page, style, script, WebAssembly), gzip", kb(packed), "", "under 76 KB");
  const wasm = fs.readFileSync(path.join(RELEASE_SITE, "quorbel.wasm"));
  const {sections} = wasmSections(wasm);
  const section = (id) => gzipSize(wasm.subarray(sections.get(id).start, sections.get(id).end));
  row("WebAssembly by section, gzip: code, data, the rest", `${kb(section(10))}, ${kb(section(11))}, ` +
      `${kb(gzipSize(wasm) - section(10) - section(11))}`);
  return packed;
}

async function untilPlayable(page) {
  await page.waitForFunction(() => document.documentElement.dataset.playable === "yes", null, {timeout: 15000});
}

// The opening's explanation comes after a moment; closing it leaves the ball to play on.
async function closeExplanation(page, touch) {
  const panel = page.locator("#w-StartUitlegCanvas");
  await panel.waitFor({state: "visible", timeout: 10000});
  const box = await page.locator("#w-TerugNaarSpelText").boundingBox();
  if (touch) await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  else await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await panel.waitFor({state: "hidden"});
  await page.waitForTimeout(300);
}

async function firstVisit(browser, address, served) {
  const context = await browser.newContext(PROFILES.phone);
  const page = await context.newPage();
  served.length = 0;
  await page.goto(address);
  await untilPlayable(page);
  // A page that never registers its worker still counts what it fetched by then.
  await page.evaluate(() => Promise.race([navigator.serviceWorker.ready, new Promise((done) => setTimeout(done, 3000))]));
  await page.waitForTimeout(1000);
  await context.close();
  return {bytes: served.reduce((sum, s) => sum + s.bytes, 0), requests: served.length};
}

// Fresh visits, each in a new context (nothing cached): the median time to playable and the
// median and worst first contentful paint. `storageState` starts each with a kept store;
// `slowdown` runs the page's CPU that many times slower, as on a cheap phone.
async function loads(browser, profile, address, {count = LOADS, storageState, slowdown = 1} = {}) {
  const playable = [], painted = [];
  for (let i = 0; i < count; i++) {
    const context = await browser.newContext({...PROFILES[profile], storageState});
    const page = await context.newPage();
    if (slowdown > 1) await (await context.newCDPSession(page)).send("Emulation.setCPUThrottlingRate", {rate: slowdown});
    await page.goto(address);
    await untilPlayable(page);
    const [p, f] = await page.evaluate(() => [
      performance.getEntriesByName("quorbel-playable")[0].startTime,
      performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN]);
    playable.push(p);
    painted.push(f);
    await context.close();
  }
  return {playable: median(playable), painted: median(painted), worstPainted: Math.max(...painted)};
}

// The store of a visit that made puzzle 53 and kept its record: a later visit plays it
// without the worker.
async function keptGeneratedPuzzle(browser, address) {
  const context = await browser.newContext(PROFILES.phone);
  const page = await context.newPage();
  await page.goto(address);
  await untilPlayable(page);
  await closeExplanation(page, true);
  await page.evaluate(() => localStorage.setItem("NummerSpel", "53"));
  await page.reload();
  await page.locator("#w-MenuKnop").waitFor({state: "visible", timeout: 30000});
  const state = await context.storageState();
  await context.close();
  return state;
}

// The 4 KB pages of the WebAssembly's memory that hold anything but zeros, on the ball at
// rest: what the page has written of the memory it reserved, and of that the static data, the
// stack (Emscripten's 5 MB below its top) and the heap.
async function memoryTouched(browser, address) {
  const context = await browser.newContext(PROFILES.phone);
  const page = await context.newPage();
  await page.goto(address);
  await untilPlayable(page);
  await closeExplanation(page, true);
  const touched = await page.evaluate(() => {
    const words = new Uint32Array(HEAPU8.buffer);
    const perPage = 1024;
    const pages = [];
    for (let start = 0; start < words.length; start += perPage) {
      for (let i = start; i < start + perPage; i++) {
        if (words[i] !== 0) {
          pages.push(start * 4);
          break;
        }
      }
    }
    return {pages, reserved: HEAPU8.length};
  });
  await context.close();
  const top = stackTop(fs.readFileSync(path.join(RELEASE_SITE, "quorbel.wasm")));
  const within = (from, to) => 4096 * touched.pages.filter((at) => at >= from && at < to).length;
  return {bytes: 4096 * touched.pages.length, reserved: touched.reserved, staticData: within(0, top - 5 * 2 ** 20),
          stack: within(top - 5 * 2 ** 20, top), heap: within(top, Infinity)};
}

// Main-thread time and frame callbacks per second on the ball at rest.
async function idle(browser, profile, address) {
  const context = await browser.newContext(PROFILES[profile]);
  await context.addInitScript(COUNT_FRAME_CALLBACKS);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  await page.goto(address);
  await untilPlayable(page);
  await closeExplanation(page, profile === "phone");
  await page.waitForTimeout(500);
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const seconds = 3;
  const before = await busy();
  const callbacks = await page.evaluate(() => window.frameCallbacks);
  await page.waitForTimeout(seconds * 1000);
  const taskMs = ((await busy()) - before) * 1000;
  const perSecond = ((await page.evaluate(() => window.frameCallbacks)) - callbacks) / seconds;
  await context.close();
  return {msPerSecond: taskMs / seconds, callbacks: perSecond};
}

// Until the end of the page's next rendering update that shows a new drawing, from the
// input event's own time stamp.
const WATCH_TAPS = () => {
  window.tapTimes = [];
  const onRelease = (event) => {
    const start = event.timeStamp;
    const drawn = Module._quorbel_test_pictures();
    const check = () => requestAnimationFrame(() => {
      const afterPaint = new MessageChannel();
      afterPaint.port1.onmessage = () => {
        if (Module._quorbel_test_pictures() > drawn) window.tapTimes.push(performance.now() - start);
        else check();
      };
      afterPaint.port2.postMessage(0);
    });
    check();
  };
  addEventListener("touchend", onRelease, {capture: true});
  addEventListener("mouseup", onRelease, {capture: true});
};

const probe = (page, name, ...args) => page.evaluate(([n, a]) => Module[`_quorbel_test_${n}`](...a), [name, args]);

// A line near the middle of the ball's camera-facing side.
async function middleLine(page, profile) {
  const {width, height} = PROFILES[profile].viewport;
  let best = 1, bestDistance = Infinity;
  for (let n = 1; n <= 810; n += 7) {
    if (!(await probe(page, "line_faces_camera", n))) continue;
    const d = Math.hypot((await probe(page, "line_x", n)) - width / 2, (await probe(page, "line_y", n)) - height / 2);
    if (d < bestDistance) [best, bestDistance] = [n, d];
  }
  return [await probe(page, "line_x", best), await probe(page, "line_y", best)];
}

async function settle(page, milliseconds = 200) {
  await page.waitForTimeout(milliseconds);
}

// Tap latency, then a drag across the ball sampled frame by frame.
async function playing(browser, profile, address, slowdown = 1) {
  const touch = profile === "phone";
  const context = await browser.newContext(PROFILES[profile]);
  await context.addInitScript(WATCH_TAPS);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(address);
  await untilPlayable(page);
  await closeExplanation(page, touch);
  const [x, y] = await middleLine(page, profile);
  if (slowdown > 1) await cdp.send("Emulation.setCPUThrottlingRate", {rate: slowdown});
  // Thin, thick, bullet and thin again, twice over.
  for (let i = 0; i < 6; i++) {
    if (touch) {
      const point = {x, y, id: 0, radiusX: 4, radiusY: 4, force: 1};
      await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [point]});
      await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
    } else {
      await page.mouse.click(x, y);
    }
    await settle(page);
  }
  const taps = await page.evaluate(() => window.tapTimes);
  if (slowdown > 1) {
    await context.close();
    return {tap: median(taps)};
  }

  // The finger moves once in every displayed frame, from the page itself, as a phone's touch
  // screen reports it: a protocol round trip per move would leave frames without a move.
  const {width, height} = PROFILES[profile].viewport;
  const samples = await page.evaluate(([w, h, steps, touch]) => new Promise((done) => {
    const canvas = document.getElementById("canvas");
    const at = (k) => [w * (0.25 + (0.5 * k) / steps), h * (0.6 - (0.2 * k) / steps)];
    const finger = (type, k) => {
      const [clientX, clientY] = at(k);
      if (!touch) {
        const target = type === "mousedown" ? canvas : window;
        target.dispatchEvent(new MouseEvent(type, {clientX, clientY, button: 0, buttons: type === "mouseup" ? 0 : 1, bubbles: true}));
        return;
      }
      const point = new Touch({identifier: 1, target: canvas, clientX, clientY, radiusX: 4, radiusY: 4, force: 1});
      const touches = type === "touchend" ? [] : [point];
      canvas.dispatchEvent(new TouchEvent(type, {touches, targetTouches: touches, changedTouches: [point], bubbles: true, cancelable: true}));
    };
    const taken = [];
    let k = 0;
    const sample = (time) => {
      taken.push([time, Module._quorbel_test_frame_ms(), Module._quorbel_test_game_ms(), Module._quorbel_test_draw_calls(),
                  Module._quorbel_test_triangles(), Module._quorbel_test_pictures()]);
      if (k === 0) finger(touch ? "touchstart" : "mousedown", 0);
      else if (k <= steps) finger(touch ? "touchmove" : "mousemove", k);
      else {
        finger(touch ? "touchend" : "mouseup", steps);
        return done(taken);
      }
      ++k;
      requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  }), [width, height, 60, touch]);
  await context.close();
  // The first samples are of the frames before the finger moved.
  const turning = samples.slice(3);
  const gaps = turning.slice(1).map((s, i) => s[0] - turning[i][0]);
  // What was drawn is read of the frames that drew: a frame that drew nothing still reports
  // the drawing before it, which may be the picture at rest from before the finger came.
  const drawn = turning.filter((s, i) => i > 0 && s[5] !== turning[i - 1][5]);
  return {
    tap: median(taps), interval: median(gaps), work: mean(turning.map((s) => s[1])), game: mean(turning.map((s) => s[2])),
    draws: Math.max(...drawn.map((s) => s[3])), triangles: Math.max(...drawn.map((s) => s[4])),
  };
}

// The frame interval of a page that only clears a canvas as large as the game's, every frame.
async function floor(browser, profile) {
  const context = await browser.newContext(PROFILES[profile]);
  const page = await context.newPage();
  await page.setContent("<canvas style='position:fixed;inset:0;width:100vw;height:100vh'></canvas>");
  const interval = await page.evaluate(() => new Promise((done) => {
    const canvas = document.querySelector("canvas");
    canvas.width = innerWidth * devicePixelRatio;
    canvas.height = innerHeight * devicePixelRatio;
    const gl = canvas.getContext("webgl2", {alpha: false, antialias: false});
    const times = [];
    const frame = (time) => {
      gl.clearColor(0, 0, 0, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      times.push(time);
      if (times.length < 60) requestAnimationFrame(frame);
      else done(times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b)[29]);
    };
    requestAnimationFrame(frame);
  }));
  await context.close();
  return interval;
}

// What the browser's rasteriser charges on the phone's canvas, as the slope between a small
// and a large drawing, each timed to a read of one pixel: per triangle (of about one pixel
// each, so that the pixels cost nothing) and per covered pixel (whole-canvas quads, one
// colour, no depth test). Which of the two a cheaper picture should save follows from these.
async function rasterCharges(browser) {
  const context = await browser.newContext(PROFILES.phone);
  const page = await context.newPage();
  await page.setContent("<canvas style='position:fixed;inset:0;width:100vw;height:100vh'></canvas>");
  const charges = await page.evaluate(() => {
    const canvas = document.querySelector("canvas");
    canvas.width = innerWidth * devicePixelRatio;
    canvas.height = innerHeight * devicePixelRatio;
    const gl = canvas.getContext("webgl2", {alpha: false, antialias: false});
    const program = (vertex) => {
      const p = gl.createProgram();
      const fragment = "#version 300 es\nprecision mediump float; out vec4 c; void main() { c = vec4(0.2, 0.4, 0.8, 1.0); }";
      for (const [type, text] of [[gl.VERTEX_SHADER, `#version 300 es\n${vertex}`], [gl.FRAGMENT_SHADER, fragment]]) {
        const shader = gl.createShader(type);
        gl.shaderSource(shader, text);
        gl.compileShader(shader);
        gl.attachShader(p, shader);
      }
      gl.linkProgram(p);
      return p;
    };
    const tiny = program(`void main() {
      float i = float(gl_VertexID / 3);
      vec2 at = vec2(fract(i * 0.618034), fract(i * 0.0137)) * 1.8 - 0.9;
      int corner = gl_VertexID % 3;
      gl_Position = vec4(at + vec2(corner == 1 ? 0.002 : 0.0, corner == 2 ? 0.001 : 0.0), 0.0, 1.0);
    }`);
    const whole = program(`void main() {
      int k = gl_VertexID;
      gl_Position = vec4(k == 1 || k == 3 || k == 4 ? 1.0 : -1.0, k >= 2 && k != 3 ? 1.0 : -1.0, 0.0, 1.0);
    }`);
    const pixel = new Uint8Array(4);
    const timed = (draw) => {
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      const start = performance.now();
      draw();
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      return performance.now() - start;
    };
    const middle = (draw) => [...Array(9)].map(() => timed(draw)).sort((a, b) => a - b)[4];
    const triangles = 40000, layers = 8;
    gl.useProgram(tiny);
    const perTriangle = (middle(() => gl.drawArrays(gl.TRIANGLES, 0, 3 * triangles)) -
                         middle(() => gl.drawArrays(gl.TRIANGLES, 0, 3))) / (triangles - 1);
    gl.useProgram(whole);
    const quads = (n) => () => { for (let i = 0; i < n; i++) gl.drawArrays(gl.TRIANGLES, 0, 6); };
    const perPixel = (middle(quads(layers)) - middle(quads(1))) / ((layers - 1) * canvas.width * canvas.height);
    return {triangle: perTriangle * 1000, pixel: perPixel * 1e6};
  });
  await context.close();
  return charges;
}

const nativeFolder = process.argv[2];
if (nativeFolder) nativeRows(nativeFolder);
const payload = payloadRow();

const browser = await launchBrowser();
try {
  const release = await serveSite(RELEASE_SITE);
  const served = countRequests(release);
  note("the first visit");
  const visit = await firstVisit(browser, release.address, served);
  row("whole first visit (gzip bytes, requests)", `${kb(visit.bytes)} in ${visit.requests}`, "",
      `under ${kb(1.25 * payload)}, each file once`);
  note("the start");
  const PHONE_LOADS = 16;
  const start = {phone: await loads(browser, "phone", release.address, {count: PHONE_LOADS}),
                 desktop: await loads(browser, "desktop", release.address)};
  const generated = await loads(browser, "phone", release.address,
                                {count: PHONE_LOADS, storageState: await keptGeneratedPuzzle(browser, release.address)});
  row(`first contentful paint (median, worst of ${PHONE_LOADS} phone, ${LOADS} desktop)`,
      `${ms(start.phone.painted, 0)}, ${ms(start.phone.worstPainted, 0)}`,
      `${ms(start.desktop.painted, 0)}, ${ms(start.desktop.worstPainted, 0)}`, "phone under 120 ms in every visit");
  row(`first contentful paint at a kept generated puzzle (median, worst of ${PHONE_LOADS})`,
      `${ms(generated.painted, 0)}, ${ms(generated.worstPainted, 0)}`, "", "under 120 ms in every visit");
  row("navigation to playable (median)", ms(start.phone.playable, 0), ms(start.desktop.playable, 0), "phone under 190 ms");
  row("navigation to playable at a kept generated puzzle (median)", ms(generated.playable, 0), "", "under 230 ms");
  note("the start on a 4× slower CPU");
  const slow = await loads(browser, "phone", release.address, {slowdown: 4});
  row(`4× CPU slowdown: first contentful paint, navigation to playable (median of ${LOADS})`,
      `${ms(slow.painted, 0)}, ${ms(slow.playable, 0)}`);
  note("the memory");
  const memory = await memoryTouched(browser, release.address);
  row("WebAssembly memory touched at rest (of reserved)", `${kb(memory.bytes)} (of ${kb(memory.reserved)})`, "",
      "under 500 KB");
  row("of it static data, stack, heap", `${kb(memory.staticData)}, ${kb(memory.stack)}, ${kb(memory.heap)}`);
  note("the page at rest");
  const rest = {phone: await idle(browser, "phone", release.address), desktop: await idle(browser, "desktop", release.address)};
  row("idle main thread", `${rest.phone.msPerSecond.toFixed(1)} ms/s`, `${rest.desktop.msPerSecond.toFixed(1)} ms/s`, "under 1 ms/s");
  row("idle frame callbacks", `${rest.phone.callbacks.toFixed(0)} /s`, `${rest.desktop.callbacks.toFixed(0)} /s`, "none");
  note("generation in the worker");
  const made = await workerGeneration(browser, release.address);
  row(`puzzle generation in the worker, 53 onwards (median, worst of ${made.count})`,
      `${ms(made.median, 0)}, ${ms(made.worst, 0)}`);
  const days = await workerGeneration(browser, release.address, comingDays(60));
  row(`the day's puzzle made cold in the worker, the next ${days.count} days (median, worst)`,
      `${ms(days.median, 0)}, ${ms(days.worst, 0)}`, "", "under 1 s, 3 s");
  note("a link to a generated puzzle not kept");
  const linked = await loads(browser, "phone", `${release.address}#5000`);
  row(`navigation to playable at a link to a generated puzzle not kept (median of ${LOADS})`, ms(linked.playable, 0), "",
      "under 1.5 s");
  row("next at N to N + 1 built, made ahead (median of 5)", ms(await nextPuzzle(browser, release.address, false), 0), "",
      "under 300 ms");
  row("next at N to N + 1 built, cold (median of 5)", ms(await nextPuzzle(browser, release.address, true), 0), "",
      "under 1.5 s");
  release.server.close();

  const site = await serveSite(TEST_SITE);
  note("taps and turning");
  const play = {phone: await playing(browser, "phone", site.address), desktop: await playing(browser, "desktop", site.address)};
  const slowTap = await playing(browser, "phone", site.address, 4);
  site.server.close();
  note("an empty canvas");
  const empty = {phone: await floor(browser, "phone"), desktop: await floor(browser, "desktop")};
  note("the rasteriser's charges");
  const charges = await rasterCharges(browser);
  row("tap to painted (median of 6)", ms(play.phone.tap), ms(play.desktop.tap), "under 20 ms phone, 10 ms desktop");
  row("4× CPU slowdown: tap to painted (median of 6)", ms(slowTap.tap));
  row("empty-canvas frame interval (the floor)", ms(empty.phone), ms(empty.desktop));
  row("rasteriser's charge: per triangle, per covered pixel (flat colour)",
      `${charges.triangle.toFixed(2)} µs, ${charges.pixel.toFixed(1)} ns`);
  row("frame interval while turning (median)", ms(play.phone.interval), ms(play.desktop.interval), "within 1.5× the floor");
  row("C++ per frame while turning (mean: all, the game's own)", `${ms(play.phone.work, 2)}, ${ms(play.phone.game, 2)}`,
      `${ms(play.desktop.work, 2)}, ${ms(play.desktop.game, 2)}`);
  row("triangles per frame while turning", `${play.phone.triangles}`, `${play.desktop.triangles}`, "under 20k");
  row("draw calls per frame while turning", `${play.phone.draws}`, `${play.desktop.draws}`);
} finally {
  await browser.close();
}

const header = ["figure", "phone 390×844 @3, touch", "desktop 1280×800 @1", "goal"];
const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
const line = (cells) => `| ${cells.map((c, i) => c.padEnd(widths[i])).join(" | ")} |`;
console.log(line(header));
console.log(`|${widths.map((w) => "-".repeat(w + 2)).join("|")}|`);
for (const r of rows) console.log(line(r));
