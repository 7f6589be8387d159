// A small static file server for the built game: localhost only, the right type for .wasm,
// nothing outside the served folder, and it keeps serving whatever a rebuild does to the files
// under it.
// Usage: node web/serve.mjs [folder] [port]; port 0 picks a free one. Prints the address.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import {pipeline} from "node:stream";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".json": "application/json",
};

// Only the site's own files, and WebAssembly compiled from them; the page's <meta> copy leaves
// out frame-ancestors, which only a header can carry.
export const CONTENT_SECURITY_POLICY =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; base-uri 'none'; " +
  "form-action 'none'; frame-ancestors 'none'";
export const ALLOWED_METHODS = "GET, HEAD";

const EVERY_ANSWER = {
  "Content-Security-Policy": CONTENT_SECURITY_POLICY,
  "X-Content-Type-Options": "nosniff",
};

// Longer than any path Linux can name (PATH_MAX), so no file of the site is asked for.
const LONGEST_TARGET = 4096;

// What the file system answers when a name leads to no file that could be served: a missing
// or overlong name, a file taken for a folder, a symlink loop, a file the server may not read.
// Only a fault of the server itself (out of file handles, a failing disk) is an error.
const NOT_A_FILE = new Set(["ENOENT", "ENOTDIR", "ELOOP", "ENAMETOOLONG", "EACCES", "EPERM", "EISDIR", "ENXIO", "ENODEV"]);

function inside(root, file) {
  return file === root || file.startsWith(root + path.sep);
}

// Size and modification time name a version of a file well enough for revalidation: a rebuild
// writes every file anew.
function entityTag(stat) {
  return `W/"${stat.size.toString(16)}-${Math.round(stat.mtimeMs * 1000).toString(16)}"`;
}

function unchanged(request, stat, tag) {
  const tags = request.headers["if-none-match"];
  if (tags !== undefined) return tags.split(",").some((t) => t.trim() === tag || t.trim() === "*");
  const since = Date.parse(request.headers["if-modified-since"] ?? "");
  return !Number.isNaN(since) && Math.floor(stat.mtimeMs / 1000) * 1000 <= since;
}

export function serve(folder, port = 8080) {
  const root = path.resolve(folder);

  const answer = (request, response) => {
    const refuse = (status, headers = {}) => {
      response.writeHead(status, {...EVERY_ANSWER, "Content-Type": "text/plain", ...headers});
      response.end(String(status));
    };
    if (request.method !== "GET" && request.method !== "HEAD") return refuse(405, {"Allow": ALLOWED_METHODS});
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      return refuse(400);
    }
    if (request.url.length > LONGEST_TARGET) return refuse(414);
    if (name.includes("\0")) return refuse(400);
    const file = path.resolve(root, "." + (name.endsWith("/") ? name + "index.html" : name));
    if (!inside(root, file)) return refuse(403);

    // The path's text stays inside; a symlink may still lead out, so the real paths decide.
    Promise.all([fs.promises.realpath(root), fs.promises.realpath(file)])
      .then(async ([realRoot, realFile]) => {
        if (!inside(realRoot, realFile)) return refuse(403);
        // Only a regular file is opened: the open of a named pipe waits for a writer, and holds
        // one of the few threads that every file operation of the server shares meanwhile.
        if (!(await fs.promises.stat(realFile)).isFile()) return refuse(404);
        // Stat and read then go through one open file, so a file replaced or deleted meanwhile
        // is either served whole as it was or not found. One replaced by a pipe in between
        // opens at once, not waiting for a writer, and is refused by the second look.
        const handle = await fs.promises.open(realFile, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
        let stat;
        try {
          stat = await handle.stat();
        } catch (error) {
          await handle.close();
          throw error;
        }
        if (!stat.isFile()) {
          await handle.close();
          return refuse(404);
        }
        const tag = entityTag(stat);
        const headers = {
          ...EVERY_ANSWER,
          // Always asked again, so a new build shows at the next load; an unchanged file
          // answers 304. Offline play is the service worker's.
          "Cache-Control": "no-cache",
          "ETag": tag,
          "Last-Modified": stat.mtime.toUTCString(),
        };
        if (unchanged(request, stat, tag)) {
          await handle.close();
          response.writeHead(304, headers);
          return response.end();
        }
        response.writeHead(200, {
          ...headers,
          "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
          "Content-Length": stat.size,
        });
        if (request.method === "HEAD") {
          await handle.close();
          return response.end();
        }
        // A read that fails halfway can only cut the answer short; the server goes on.
        pipeline(handle.createReadStream(), response, () => {});
      })
      .catch((error) => {
        if (response.headersSent) return response.destroy();
        refuse(NOT_A_FILE.has(error.code) ? 404 : 500);
      });
  };

  const server = http.createServer(answer);
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve({server, address: `http://127.0.0.1:${server.address().port}/`}));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const folder = process.argv[2] || "build/web/site";
  const port = Number(process.argv[3] ?? process.env.PORT ?? 8080);
  const {address} = await serve(folder, port);
  console.log(`Quorbel Puzzles is served at ${address} (Ctrl+C stops it)`);
}
