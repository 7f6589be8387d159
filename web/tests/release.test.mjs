import {test} from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import {Game, newPhone, RELEASE_SITE, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite(RELEASE_SITE);

function get(path) {
  const {hostname, port} = new URL(env.site.address);
  return new Promise((done, fail) => {
    http.get({hostname, port, path}, (response) => {
      response.resume();
      done(response);
    }).on("error", fail);
  });
}

test("the release page plays without any of the tests' probes", async () => {
  const game = await Game.open(await newPhone(env.browser), env.site.address);
  const probes = await game.page.evaluate(() => Object.keys(Module).filter((k) => k.includes("quorbel_test")));
  assert.deepEqual(probes, []);
  await game.closeExplanation();
  assert.ok(await game.page.locator("#w-HintKnop").isVisible());
  await game.screenshot("release");
  assert.deepEqual(game.problems, []);
  await game.page.context().close();
});

test("the local server gives WebAssembly its type and nothing outside the game's folder", async () => {
  assert.equal((await get("/quorbel.wasm")).headers["content-type"], "application/wasm");
  assert.match((await get("/")).headers["content-type"], /^text\/html/);
  for (const path of ["/../../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/..%2f..%2fetc/passwd"]) {
    const status = (await get(path)).statusCode;
    assert.ok(status === 403 || status === 404 || status === 400, `${path} answered ${status}`);
  }
});
