// Draws the install icons from icon.svg with the same Chromium the browser tests use, so the
// one drawing stays the only source: 192 and 512 px as drawn (rounded corners clear) and a
// maskable 512 px whose corners are filled, since a launcher crops it to its own shape.
// Usage: node web/make-icons.mjs <folder to write into>
import fs from "node:fs";
import path from "node:path";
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

const folder = process.argv[2];
if (!folder) throw new Error("usage: node web/make-icons.mjs <folder>");
const browser = await chromium.launch({executablePath: "/usr/bin/chromium", args: ["--headless=new"]});
try {
  for (const {file, size, fill} of ICONS) {
    const page = await browser.newPage({viewport: {width: size, height: size}, deviceScaleFactor: 1});
    const image = `data:image/svg+xml;base64,${Buffer.from(svg).toString("base64")}`;
    await page.setContent(`<body style="margin:0;background:${fill || "transparent"}">` +
      `<img src="${image}" width="${size}" height="${size}" style="display:block"></body>`);
    await page.locator("img").evaluate((img) => img.decode());
    await page.screenshot({path: path.join(folder, file), omitBackground: fill === null});
    await page.close();
  }
} finally {
  await browser.close();
}
