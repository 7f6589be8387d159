// The page runs under a content policy that allows only the site's own files and WebAssembly.
import {test} from "node:test";
import assert from "node:assert/strict";
import {Game, newPhone, useBrowserAndSite} from "./harness.mjs";
import {CONTENT_SECURITY_POLICY} from "../serve.mjs";

const env = useBrowserAndSite();

// Every refusal of the policy, as the page saw it.
function recordViolations() {
  window.violations = [];
  document.addEventListener("securitypolicyviolation", (e) => window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
}

test("the game plays under its content policy, which the page carries as well as the server", async () => {
  const context = await newPhone(env.browser);
  await context.addInitScript(recordViolations);
  const page = await context.newPage();
  const response = await page.goto(env.site.address);
  assert.equal(response.headers()["content-security-policy"], CONTENT_SECURITY_POLICY);
  const meta = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content");
  // A <meta> policy cannot say who may frame the page; the rest is the same.
  assert.equal(meta, CONTENT_SECURITY_POLICY.replace("; frame-ancestors 'none'", ""));
  assert.match(meta, /script-src 'self' 'wasm-unsafe-eval';/);
  // Played to the end of its build, which ends the very first start: the game below then
  // opens without the explanation, however fast or slow the machine got there.
  await page.waitForFunction(() => document.documentElement.dataset.playable === "yes", null, {timeout: 15000});
  await page.close();

  const game = await Game.open(context, env.site.address);
  await game.tapLine(400);
  await game.tapElement("#w-HintKnop");
  await game.page.waitForTimeout(500);
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  assert.deepEqual(await game.page.evaluate(() => window.violations), []);
  assert.deepEqual(game.problems, []);

  // The policy is in force: a script slipped into the page does not run.
  await game.page.evaluate(() => {
    document.body.append(Object.assign(document.createElement("script"), {textContent: "window.slipped = true"}));
  });
  assert.equal(await game.page.evaluate(() => window.slipped), undefined);
  // Refused once by each copy of the policy.
  const refused = await game.page.evaluate(() => window.violations);
  assert.ok(refused.length > 0 && refused.every((v) => v.startsWith("script-src")), refused.join(", "));

  const privacy = await context.newPage();
  await privacy.goto(`${env.site.address}privacy.html`);
  assert.deepEqual(await privacy.evaluate(() => window.violations), []);
  await context.close();
});

test("the privacy page carries the game page's policy, which holds on a host that sends none", async () => {
  const context = await newPhone(env.browser);
  await context.addInitScript(recordViolations);
  // A plain static host: the same files, no policy header.
  await context.route("**/*", async (route) => {
    // A page closed while its requests are on their way leaves them nowhere to go; on a busy
    // machine some still are.
    const response = await route.fetch().catch(() => null);
    if (response === null) return;
    const headers = response.headers();
    delete headers["content-security-policy"];
    await route.fulfill({response, headers}).catch(() => {});
  });
  const policies = [];
  for (const name of ["", "privacy.html"]) {
    const page = await context.newPage();
    const response = await page.goto(`${env.site.address}${name}`);
    assert.equal(response.headers()["content-security-policy"], undefined);
    policies.push(await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content"));
    await page.evaluate(() => {
      document.body.append(Object.assign(document.createElement("script"), {textContent: "window.slipped = true"}));
    });
    assert.equal(await page.evaluate(() => window.slipped), undefined, `${name || "the game"}: a slipped script runs`);
    await page.close();
  }
  assert.equal(policies[1], policies[0]);
  await context.close();
});
