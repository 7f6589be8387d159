// Draws the install icons from icon.svg with the same Chromium the browser tests use, so the
// one drawing stays the only source: 192 and 512 px as drawn (rounded corners clear) and a
// maskable 512 px whose corners are filled, since a launcher crops it to its own shape.
// The drawing is a few flat colours, so each icon is written as a palette PNG: a byte a pixel
// instead of four, under a third of the full-colour screenshot's bytes.
// Usage: node web/make-icons.mjs <folder to write into>
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";

const svg = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), "icon.svg"), "utf8");
// The icon's own blue, under the maskable one's corners.
const BLUE = "#295cb8";
const ICONS = [
  {file: "icon-192.png", size: 192, fill: null},
  {file: "icon-512.png", size: 512, fill: null},
  {file: "icon-maskable-512.png", size: 512, fill: BLUE},
];
const PALETTE_SIZE = 64;

// The drawing's RGBA pixels as Chromium paints them.
async function draw(browser, size, fill) {
  const page = await browser.newPage({viewport: {width: size, height: size}, deviceScaleFactor: 1});
  const image = `data:image/svg+xml;base64,${Buffer.from(svg).toString("base64")}`;
  const pixels = await page.evaluate(async ([source, side, background]) => {
    const img = new Image(side, side);
    img.src = source;
    await img.decode();
    const canvas = new OffscreenCanvas(side, side);
    const context = canvas.getContext("2d");
    if (background) {
      context.fillStyle = background;
      context.fillRect(0, 0, side, side);
    }
    context.drawImage(img, 0, 0, side, side);
    return Array.from(context.getImageData(0, 0, side, side).data);
  }, [image, size, fill]);
  await page.close();
  return Uint8Array.from(pixels);
}

// The most frequent colours, the flat fills among them, and every other colour (a few edge
// blends) mapped to the nearest of those.
function quantise(rgba) {
  const counts = new Map();
  const words = new Uint32Array(rgba.buffer, rgba.byteOffset, rgba.length / 4);
  for (const word of words) counts.set(word, (counts.get(word) ?? 0) + 1);
  const palette = [...counts.keys()].sort((a, b) => counts.get(b) - counts.get(a)).slice(0, PALETTE_SIZE);
  const channels = (word) => [word & 255, (word >>> 8) & 255, (word >>> 16) & 255, word >>> 24];
  const entries = palette.map(channels);
  const index = new Map(palette.map((word, i) => [word, i]));
  const nearest = (word) => {
    const c = channels(word);
    let best = 0, bestDistance = Infinity;
    entries.forEach((e, i) => {
      const d = (e[0] - c[0]) ** 2 + (e[1] - c[1]) ** 2 + (e[2] - c[2]) ** 2 + (e[3] - c[3]) ** 2;
      if (d < bestDistance) [best, bestDistance] = [i, d];
    });
    return best;
  };
  for (const word of counts.keys()) if (!index.has(word)) index.set(word, nearest(word));
  return {entries, indices: Uint8Array.from(words, (word) => index.get(word))};
}

const CRC_TABLE = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, "latin1"), Buffer.from(data)]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// An 8-bit palette PNG, with the palette's alphas when any is not opaque.
function palettePng(size, {entries, indices}) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per index
  header[9] = 3;  // palette colour
  const rows = Buffer.alloc(size * (size + 1));
  for (let y = 0; y < size; y++) rows.set(indices.subarray(y * size, (y + 1) * size), y * (size + 1) + 1);
  const alphas = entries.map((e) => e[3]);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("PLTE", entries.flatMap((e) => e.slice(0, 3))),
    ...(alphas.some((a) => a < 255) ? [chunk("tRNS", alphas)] : []),
    chunk("IDAT", zlib.deflateSync(rows, {level: 9})),
    chunk("IEND", []),
  ]);
}

const folder = process.argv[2];
if (!folder) throw new Error("usage: node web/make-icons.mjs <folder>");
const browser = await chromium.launch({executablePath: "/usr/bin/chromium", args: ["--headless=new"]});
try {
  for (const {file, size, fill} of ICONS) {
    fs.writeFileSync(path.join(folder, file), palettePng(size, quantise(await draw(browser, size, fill))));
  }
} finally {
  await browser.close();
}
