import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";

const env = useBrowserAndSite();

test("once opened, the game starts and plays without a network", async () => {
  const context = await newPhone(env.browser);
  const game = await Game.open(context, env.site.address);
  await game.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, {once: true}));
    }
  });
  const manifest = await game.page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
  assert.equal(manifest.name, "Quorbel Puzzles");

  await context.setOffline(true);
  await game.reload();
  await game.probe("face_line", 400);
  await game.frames(2);
  const [x, y] = await game.lineAt(400);
  await game.tap(x, y);
  assert.equal(await game.probe("line_state", 400), 1);
  await game.screenshot("offline");
  await context.close();
});
