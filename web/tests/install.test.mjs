import {test} from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {chromium} from "playwright-core";
import {CHROMIUM_ARGS, Game, RELEASE_SITE, serveSite} from "./harness.mjs";

// A PNG's width and height, from its header chunk.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10], "a PNG");
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test("Chromium finds the release page installable, with 192 and 512 pixel icons and a maskable one", async () => {
  const site = await serveSite(RELEASE_SITE);
  // Chromium tells installability only in a profile of its own, never in a throwaway one.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quorbel-install-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium", args: CHROMIUM_ARGS, viewport: {width: 390, height: 844}, hasTouch: true,
  });
  try {
    const game = await Game.open(context, site.address);
    const {installabilityErrors} = await game.cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);

    const manifest = await game.page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
    const sizes = {};
    for (const icon of manifest.icons.filter((i) => i.type === "image/png")) {
      const bytes = Buffer.from(await game.page.evaluate(async (src) => {
        return Array.from(new Uint8Array(await (await fetch(src)).arrayBuffer()));
      }, icon.src));
      const [width, height] = pngSize(bytes);
      assert.equal(`${width}x${height}`, icon.sizes, `${icon.src} is as large as the manifest says`);
      for (const purpose of icon.purpose.split(" ")) (sizes[purpose] ??= []).push(width);
    }
    assert.deepEqual(sizes.any.sort((a, b) => a - b), [192, 512]);
    assert.deepEqual(sizes.maskable, [512]);
  } finally {
    await context.close();
    site.server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
});
