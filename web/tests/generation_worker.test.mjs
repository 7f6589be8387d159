import {test} from "node:test";
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const nativeTools = path.resolve(repo, process.env.QUORBEL_BUILD_ROOT || "build", "native/tools");

// Asks a fresh generation worker of the page for each number in turn.
async function fromWorker(page, numbers) {
  return page.evaluate((asked) => new Promise((done, fail) => {
    const worker = new Worker("quorbel_worker.js");
    const answers = {};
    worker.onerror = (e) => fail(new Error(e.message));
    worker.onmessage = ({data}) => {
      answers[data.number] = data.record ?? {error: data.error};
      if (Object.keys(answers).length === asked.length) {
        worker.terminate();
        done(answers);
      }
    };
    for (const number of asked) worker.postMessage({number});
  }), numbers);
}

test("the page's worker generates the same puzzles 53 to 62 as the native build, byte for byte", async () => {
  const native = JSON.parse(execFileSync(path.join(nativeTools, "gemaakte_records"), ["53", "62"], {encoding: "utf8"}));
  const context = await newPhone(env.browser);
  const page = await context.newPage();
  await page.goto(env.site.address);
  const numbers = Array.from({length: 10}, (_, i) => 53 + i);
  const browser = await fromWorker(page, numbers);
  for (const number of numbers) {
    assert.equal(browser[number].length, 810 + 272, `record ${number}`);
    assert.equal(browser[number], native[number], `record ${number}`);
  }
  await context.close();
});

test("the worker refuses numbers the game does not generate", async () => {
  const context = await newPhone(env.browser);
  const page = await context.newPage();
  await page.goto(env.site.address);
  const answers = await fromWorker(page, [52, 1000001]);
  assert.deepEqual(answers, {52: {error: "out of range"}, 1000001: {error: "out of range"}});
  await context.close();
});

test("the page's worker makes a week of days' puzzles as the native build does, and refuses dates that are none", async () => {
  const native = JSON.parse(execFileSync(path.join(nativeTools, "gemaakte_records"), ["20261228", "20270103"], {encoding: "utf8"}));
  const numbers = [20261228, 20261229, 20261230, 20261231, 20270101, 20270102, 20270103];
  assert.deepEqual(Object.keys(native).map(Number), numbers, "the year's end passed over the numbers that are no date");
  const context = await newPhone(env.browser);
  const page = await context.newPage();
  await page.goto(env.site.address);
  const browser = await fromWorker(page, [...numbers, 20261232, 20270229, 19991231]);
  for (const number of numbers) assert.equal(browser[number], native[number], `record ${number}`);
  for (const number of [20261232, 20270229, 19991231]) assert.deepEqual(browser[number], {error: "out of range"}, `${number}`);
  await context.close();
});
