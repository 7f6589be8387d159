// The local server on its own: what it serves, what it refuses, and that it keeps serving while
// the files under it change.
import {after, before, test} from "node:test";
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import {ALLOWED_METHODS, CONTENT_SECURITY_POLICY, serve} from "../serve.mjs";

let place, site, server, port;

before(async () => {
  place = fs.mkdtempSync(path.join(os.tmpdir(), "quorbel-serve-"));
  site = path.join(place, "site");
  fs.mkdirSync(path.join(site, "sub"), {recursive: true});
  fs.writeFileSync(path.join(site, "index.html"), "<!doctype html>page");
  fs.writeFileSync(path.join(site, "quorbel.wasm"), Buffer.from([0, 97, 115, 109]));
  fs.writeFileSync(path.join(site, "sub", "inner.js"), "inner");
  fs.writeFileSync(path.join(place, "secret.txt"), "secret");
  fs.mkdirSync(path.join(place, "elsewhere"));
  fs.writeFileSync(path.join(place, "elsewhere", "also-secret.txt"), "secret");
  fs.symlinkSync(path.join(place, "secret.txt"), path.join(site, "out.txt"));
  fs.symlinkSync(path.join(place, "elsewhere"), path.join(site, "outdir"));
  fs.symlinkSync("sub/inner.js", path.join(site, "alias.js"));
  ({server} = await serve(site, 0));
  port = server.address().port;
});

after(() => {
  server.close();
  fs.rmSync(place, {recursive: true, force: true});
});

// Sends the path exactly as written: a browser or fetch() would tidy up the dots first. An
// answer that takes longer than `within` ms is a failure, not a wait.
function ask(rawPath, {method = "GET", headers = {}, within = 0} = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request({host: "127.0.0.1", port, path: rawPath, method, headers, timeout: within}, (response) => {
      const chunks = [];
      response.on("data", (c) => chunks.push(c));
      response.on("end", () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks).toString()}));
      response.on("error", reject);
    });
    request.on("timeout", () => request.destroy(new Error(`${rawPath.slice(0, 40)} not answered within ${within} ms`)));
    request.on("error", reject);
    request.end();
  });
}

test("serves the site's files with their types, revalidation and the page's policy", async () => {
  const page = await ask("/");
  assert.equal(page.status, 200);
  assert.equal(page.body, "<!doctype html>page");
  assert.equal(page.headers["content-type"], "text/html; charset=utf-8");
  assert.equal(page.headers["cache-control"], "no-cache");
  assert.equal(page.headers["x-content-type-options"], "nosniff");
  assert.equal(page.headers["content-security-policy"], CONTENT_SECURITY_POLICY);
  assert.equal((await ask("/quorbel.wasm")).headers["content-type"], "application/wasm");
  assert.equal((await ask("/alias.js")).body, "inner", "a symlink that stays inside is served");

  const tag = page.headers.etag;
  assert.ok(tag, "an entity tag");
  const again = await ask("/index.html", {headers: {"If-None-Match": tag}});
  assert.equal(again.status, 304);
  assert.equal(again.body, "");
  assert.equal(again.headers.etag, tag);
  const since = await ask("/index.html", {headers: {"If-Modified-Since": page.headers["last-modified"]}});
  assert.equal(since.status, 304);

  const head = await ask("/index.html", {method: "HEAD"});
  assert.equal(head.status, 200);
  assert.equal(head.headers["content-length"], String("<!doctype html>page".length));
  assert.equal(head.body, "");
});

test("a file written anew is served anew, not answered as unchanged", async () => {
  const file = path.join(site, "sub", "changing.js");
  fs.writeFileSync(file, "first");
  const first = await ask("/sub/changing.js");
  fs.writeFileSync(file, "second, longer");
  const second = await ask("/sub/changing.js", {headers: {"If-None-Match": first.headers.etag}});
  assert.equal(second.status, 200);
  assert.equal(second.body, "second, longer");
});

test("nothing outside the folder is served, by path or by symlink", async () => {
  const refused = [400, 403, 404];
  const cases = [
    ["/../secret.txt", refused],
    ["/%2e%2e/secret.txt", refused],
    ["/..%2fsecret.txt", [403]],
    ["/sub/..%2f..%2fsecret.txt", [403]],
    ["/..%5csecret.txt", [404]],
    ["/out.txt", [403]],
    ["/outdir/also-secret.txt", [403]],
    ["/outdir/", refused],
    ["/index.html%00.txt", [400]],
    ["/%E0%A4%A", [400]],
    ["/sub", [404]],
    ["/missing.js", [404]],
  ];
  for (const [rawPath, statuses] of cases) {
    const {status, body} = await ask(rawPath);
    assert.ok(statuses.includes(status), `${rawPath} answers ${status}`);
    assert.ok(!body.includes("secret"), rawPath);
  }
});

test("other methods are refused with the ones allowed", async () => {
  for (const method of ["POST", "PUT", "DELETE", "PATCH", "OPTIONS"]) {
    const {status, headers} = await ask("/index.html", {method});
    assert.equal(status, 405, method);
    assert.equal(headers.allow, ALLOWED_METHODS, method);
  }
  assert.equal(ALLOWED_METHODS, "GET, HEAD");
});

test("files deleted, replaced and turned into folders while requests arrive: each answer is whole or a refusal, and serving goes on", {timeout: 30000}, async () => {
  const versions = ["a".repeat(200000), "b".repeat(300000)];
  const names = ["churn0.js", "churn1.js", "churn2.js"];
  let stop = false;
  const churn = (async () => {
    for (let round = 0; !stop; round++) {
      for (const name of names) {
        const file = path.join(site, name);
        const spare = path.join(site, `.${name}.next`);
        fs.rmSync(file, {recursive: true, force: true});
        await new Promise((r) => setImmediate(r));
        if (round % 3 === 2) {
          fs.mkdirSync(file);
        } else if (round % 2) {
          fs.writeFileSync(file, versions[1]);
        } else {
          fs.writeFileSync(spare, versions[0]);
          fs.renameSync(spare, file);
        }
        await new Promise((r) => setImmediate(r));
      }
    }
  })();
  const answers = [];
  for (let wave = 0; wave < 40; wave++) {
    answers.push(...await Promise.all(names.flatMap((n) => [ask(`/${n}`), ask(`/${n}`, {method: "HEAD"})])));
  }
  stop = true;
  await churn;
  for (const {status, body} of answers) {
    assert.ok([200, 404].includes(status), `status ${status}`);
    if (status === 200 && body !== "") assert.ok(versions.includes(body), "a whole version");
  }
  assert.ok(answers.some((a) => a.status === 200), "some requests were served");
  assert.equal((await ask("/index.html")).status, 200, "the server still serves");
});

test("a named pipe, a socket or a device is refused without being opened, and serving goes on", {timeout: 60000}, async () => {
  const pipe = path.join(site, "pipe.js");
  execFileSync("mkfifo", [pipe]);
  const socket = net.createServer();
  await new Promise((listening) => socket.listen(path.join(site, "socket.js"), listening));
  const special = ["/pipe.js", "/socket.js"];
  // Making a device file needs the right to; where it is missing the other two still show it.
  try {
    execFileSync("mknod", [path.join(site, "null.js"), "c", "1", "3"], {stdio: "ignore"});
    special.push("/null.js");
  } catch {}
  try {
    // More requests for the pipe than the server has threads for file operations.
    const refusals = await Promise.all(Array.from({length: 5}, () => ask("/pipe.js", {within: 20000})));
    assert.deepEqual(refusals.map((r) => r.status), [404, 404, 404, 404, 404]);
    for (const name of special) assert.equal((await ask(name, {within: 20000})).status, 404, name);
    const page = await ask("/index.html", {within: 20000});
    assert.equal(page.status, 200);
    assert.equal(page.body, "<!doctype html>page");
  } finally {
    // A writer lets any open that did wait for one go on, so the server can close.
    try {
      fs.closeSync(fs.openSync(pipe, fs.constants.O_WRONLY | fs.constants.O_NONBLOCK));
    } catch {}
    socket.close();
  }
});

test("an overlong request target answers 414; a name the file system cannot serve answers 404, never 500", async () => {
  fs.symlinkSync("loop-b", path.join(site, "loop-a"));
  fs.symlinkSync("loop-a", path.join(site, "loop-b"));
  const cases = [
    ["/" + "a".repeat(8000), 414],
    ["/" + "a/".repeat(4000), 414],
    ["/" + "a".repeat(300) + ".js", 404],
    ["/sub/" + "%C3%A9".repeat(200), 404],
    ["/" + "a/".repeat(2046) + "b", 404],
    ["/index.html/inner.js", 404],
    ["/loop-a", 404],
    ["/sub/", 404],
  ];
  for (const [rawPath, expected] of cases) {
    assert.equal((await ask(rawPath)).status, expected, `${rawPath.slice(0, 40)} (${rawPath.length} characters)`);
  }
});
