// How long the browser build takes to its first frame, and how much it downloads, on loopback
// and on an emulated fast 3G line (DevTools' preset: 562.5 ms latency, 1.44 Mbit/s down), each
// from a fresh profile (nothing cached) and then reloaded (the service worker's copy).
//   node tools/web/measure_load.mjs [BUILD_WEB_DIR]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(path.join(root, "tools/web/package.json"));
const puppeteer = require("puppeteer-core");
const { startServer } = await import(path.join(root, "tools/web/serve.mjs"));
const buildDir = path.resolve(process.argv[2] || path.join(root, "build-web"));
const server = await startServer(buildDir);
const base = `http://127.0.0.1:${server.address().port}/?lang=en&seed=1`;
const lines = {
  loopback: null,
  "fast 3G": { offline: false, latency: 562.5, downloadThroughput: (1.44 * 1024 * 1024) / 8, uploadThroughput: (675 * 1024) / 8 },
};
for (const [name, conditions] of Object.entries(lines)) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "bugsummer-measure-"));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--enable-unsafe-swiftshader", `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args, userDataDir: profile });
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  if (conditions) await cdp.send("Network.emulateNetworkConditions", conditions);
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
  for (const round of ["first visit", "reload"]) {
    bytes = 0;
    const start = Date.now();
    if (round === "first visit") await page.goto(base, { waitUntil: "load", timeout: 120000 });
    else await page.reload({ waitUntil: "load", timeout: 120000 });
    await page.waitForFunction(() => window.bugSummer && window.bugSummer.frames > 0, { timeout: 120000, polling: 20 });
    const firstFrame = await page.evaluate(() => Math.min(...Object.values(window.bugSummer.firstFrameAt)));
    console.log(`${name}, ${round}: first frame ${firstFrame.toFixed(0)} ms after navigation ` +
      `(${Date.now() - start} ms measured here), ${(bytes / 1024).toFixed(0)} KB over the network`);
    // The service worker has the build once it is active.
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
  }
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
server.close();
