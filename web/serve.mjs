// A small static file server for the built game: localhost only, the right type for .wasm,
// nothing outside the served folder.
// Usage: node web/serve.mjs [folder] [port]; port 0 picks a free one. Prints the address.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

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

export function serve(folder, port = 8080) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const refuse = (status) => {
      response.writeHead(status, {"Content-Type": "text/plain"});
      response.end(String(status));
    };
    if (request.method !== "GET" && request.method !== "HEAD") return refuse(405);
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      return refuse(400);
    }
    if (name.includes("\0")) return refuse(400);
    const file = path.resolve(root, "." + (name.endsWith("/") ? name + "index.html" : name));
    if (file !== root && !file.startsWith(root + path.sep)) return refuse(403);
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) return refuse(404);
      response.writeHead(200, {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Content-Length": stat.size,
        // Always asked again, so a new build shows at the next load; offline play is the
        // service worker's.
        "Cache-Control": "no-cache",
        "X-Content-Type-Options": "nosniff",
      });
      if (request.method === "HEAD") return response.end();
      fs.createReadStream(file).pipe(response);
    });
  });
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
