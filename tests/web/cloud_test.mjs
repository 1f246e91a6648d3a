// The cloud save between a desktop game and the browser game, on loopback:
//   node tests/web/cloud_test.mjs BUILD_WEB_DIR BUILD_DIR
// The service (BUILD_DIR/server/bugsummer-cloud) runs with the page's origin allowed. The
// desktop game is one run of the game per step, headless, through the test binary's
// CloudDesktopHalf test (BUILD_DIR/tests/bugsummer_tests); the browser game is the web build in
// headless chromium, driven through the page's bs_cloud_* calls (the same CloudSave calls the
// settings panel makes).
// 1. The desktop turns the cloud on with 100 coins and shows a link code.
// 2. The browser, with 7 coins of its own, enters the code: it is offered the choice (7 against
//    100 coins), takes the cloud's, and its own is kept as a copy.
// 3. The browser earns 150 coins; the desktop's next run has them, then earns 170.
// 4. The browser's next start has 170, without a question.
// Also: the page's fetch follows no redirect (the target never sees the request) and stops an
// answer over its bound; the secret is never in the page's log.
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { spawn, spawnSync, execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const require = createRequire(path.join(root, "tools/web/package.json"));
const puppeteer = require("puppeteer-core");
const { startServer } = await import(path.join(root, "tools/web/serve.mjs"));

const buildWeb = path.resolve(process.argv[2] || path.join(root, "build-web"));
const build = path.resolve(process.argv[3] || path.join(root, "build"));
const serviceProgram = path.join(build, "server/bugsummer-cloud");
const testProgram = path.join(build, "tests/bugsummer_tests");
// Without the web build (or chromium, below) there is nothing to test: 77 tells ctest "skipped".
if (!fs.existsSync(path.join(buildWeb, "bugsummer.wasm"))) {
  console.log(`SKIPPED: no web build in ${buildWeb} (./dev web makes it)`);
  process.exit(77);
}
for (const f of [serviceProgram, testProgram]) {
  if (!fs.existsSync(f)) {
    console.error(`missing ${f}: build the desktop version first`);
    process.exit(1);
  }
}
const work = fs.mkdtempSync(path.join(os.tmpdir(), "bugsummer-cloud-web-"));
const PREFS_FILE = "prefs.json";  // engine/storage/Prefs.h
const shots = process.env.BUGSUMMER_WEB_SHOTS || work;

let passed = 0;
let failed = 0;
function check(name, ok, detail = "") {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? " — " + detail : ""}`);
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function waitFor(what, fn, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const value = await fn().catch(() => undefined);
    if (value) return value;
    await sleep(50);
  }
  throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what}`);
}

// ---- the page's server, the service, and a server that misbehaves -----------------------------
const site = await startServer(buildWeb);
const origin = `http://127.0.0.1:${site.address().port}`;

const config = path.join(work, "config.json");
fs.writeFileSync(config, JSON.stringify({
  modnum: 10,
  groupsInfo: [{ GroupID: 1, allow_nums: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], groud_url: ["http://127.0.0.1:${PORT}/data"] }],
  OAuth: [], ranking: [],
}));
const service = spawn(serviceProgram, ["--no-record-sign", "--port", "0", "--db", path.join(work, "cloud.db"),
  "--config", config, "--allow-origin", origin], { stdio: ["ignore", "ignore", "pipe"] });
let serviceLog = "";
service.stderr.on("data", (d) => { serviceLog += d.toString(); });
const cloudPort = await waitFor("the service to listen", async () => {
  const m = serviceLog.match(/listening on 127\.0\.0\.1:(\d+)/);
  return m ? Number(m[1]) : null;
}, 10000);
const configUrl = `http://127.0.0.1:${cloudPort}/config`;

// A server on another port: /redirect answers 307 to /target, /big 9 MiB; CORS allows the page.
let targetHits = 0;
const rogue = http.createServer((req, res) => {
  const cors = { "Access-Control-Allow-Origin": origin, "Access-Control-Allow-Headers": "*" };
  if (req.method === "OPTIONS") { res.writeHead(204, cors); return res.end(); }
  if (req.url.startsWith("/target")) { targetHits++; res.writeHead(200, cors); return res.end('{"ret":0,"msg":""}'); }
  if (req.url.startsWith("/redirect")) { res.writeHead(307, { ...cors, Location: "/target" }); return res.end(); }
  if (req.url.startsWith("/big")) {
    res.writeHead(200, { ...cors, "Content-Type": "application/octet-stream" });  // no length: streamed
    const chunk = Buffer.alloc(64 * 1024, 120);
    let sent = 0;
    const more = () => {
      while (sent < 9 * 1024 * 1024) {
        sent += chunk.length;
        if (!res.write(chunk)) return res.once("drain", more);
      }
      res.end();
    };
    res.on("error", () => {});
    return more();
  }
  res.writeHead(404, cors);
  res.end();
});
await new Promise((r) => rogue.listen(0, "127.0.0.1", r));
const rogueBase = `http://127.0.0.1:${rogue.address().port}`;

// ---- the desktop game --------------------------------------------------------------------------
const desktopDir = path.join(work, "desktop");
fs.mkdirSync(desktopDir);
function desktopRun(mode, extra = {}) {
  const run = spawnSync(testProgram, ["--gtest_filter=CloudDesktopHalf.*"], {
    env: { ...process.env, BUGSUMMER_CLOUD_HALF: mode, BUGSUMMER_CLOUD_HALF_DIR: desktopDir, BUGSUMMER_CFG_URLS: configUrl, ...extra },
    encoding: "utf8", timeout: 120000,
  });
  const ok = run.status === 0 && /\[  PASSED  \] 1 test/.test(run.stdout);
  if (!ok) console.log(run.stdout.slice(-3000), run.stderr.slice(-2000));
  return ok;
}

// ---- the browser game --------------------------------------------------------------------------
function findChromium() {
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try { return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim(); } catch {}
  }
  return null;
}
const chromium = findChromium();
if (!chromium) {
  console.log("SKIPPED: no chromium on PATH");
  process.exit(77);
}
const profile = path.join(work, "profile");
const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader", `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
const logs = [];
const pageErrors = [];
page.on("console", (m) => logs.push(m.text()));
page.on("pageerror", (e) => pageErrors.push(e.message));

const state = async () => Object.fromEntries((await page.evaluate(() => Module.ccall("bs_cloud_state", "string", [], [])))
  .split(" ").map((f) => [f.slice(0, f.indexOf("=")), f.slice(f.indexOf("=") + 1)]));
const call = (name, types, values) => page.evaluate((n, t, v) => Module.ccall(n, null, t, v), name, types, values);
const waitState = (what, test, timeoutMs = 30000) => waitFor(what, async () => { const s = await state(); return test(s) ? s : null; }, timeoutMs);
const pageUrl = `${origin}/?lang=en&seed=1&cloud=${encodeURIComponent(configUrl)}`;

let exitCode = 1;
try {
  // 1. The desktop turns the cloud on and makes a link code.
  check("desktop: cloud on with 100 coins, a link code made", desktopRun("start"));
  const code = fs.existsSync(path.join(desktopDir, "code")) ? fs.readFileSync(path.join(desktopDir, "code"), "utf8").trim() : "";
  check("the link code has 8 letters", /^[2-9A-HJ-NP-Z]{8}$/.test(code), code);

  // 2. The browser links with it and is offered the choice.
  await page.goto(pageUrl, { waitUntil: "load" });
  await waitFor("the main menu", async () => (await page.evaluate(() => window.bugSummer && window.bugSummer.scene)) === "Menu - Main");
  let s = await waitState("the save loaded", (s) => s.loaded === "1");
  check("browser: the cloud save is offered (?cloud=)", s.available === "1" && s.state === "cloud_state_off", JSON.stringify(s));
  await call("bs_cloud_set_money", ["number"], [7]);
  await call("bs_cloud_join", ["string"], [code.slice(0, 4).toLowerCase() + "-" + code.slice(4)]);
  s = await waitState("the choice", (s) => s.state === "cloud_state_conflict" || s.state === "cloud_state_failed" || (s.joined !== "-2" && s.joined !== "0"));
  check("browser: linked by the code, the two saves offered", s.joined === "0" && s.state === "cloud_state_conflict" &&
    s.localCoins === "7" && s.cloudCoins === "100", JSON.stringify(s));
  await sleep(300);
  await page.screenshot({ path: path.join(shots, "cloud-conflict.png") });
  await call("bs_cloud_choose", ["number"], [1]);
  s = await waitState("the cloud's save in place", (s) => s.state === "cloud_state_on");
  check("browser: the cloud's save is played", s.money === "100", JSON.stringify(s));
  check("browser: its own save is kept as a copy in the preference store", s.copyKept === "1", JSON.stringify(s));

  // 3. Progress on the browser reaches the desktop; the desktop's reaches the browser.
  await call("bs_cloud_set_money", ["number"], [150]);
  s = await waitState("the upload", (s) => Number(s.uploads) >= 1);
  check("browser: the save went up", true, `uploads=${s.uploads}`);
  check("desktop: the next run has the browser's 150 coins, then earns 170",
    desktopRun("check", { BUGSUMMER_CLOUD_COINS: "170" }) &&
    fs.readFileSync(path.join(desktopDir, "coins"), "utf8").trim() === "150",
    fs.existsSync(path.join(desktopDir, "coins")) ? "coins=" + fs.readFileSync(path.join(desktopDir, "coins"), "utf8") : "");
  await page.reload({ waitUntil: "load" });
  s = await waitState("the check at start", (s) => s.loaded === "1" && (s.state === "cloud_state_on" || s.state === "cloud_state_failed" || s.state === "cloud_state_conflict"));
  s = await waitState("the desktop's coins", (s) => s.money === "170", 15000).catch(() => s);
  check("browser: the next start has the desktop's 170 coins without a question", s.state === "cloud_state_on" && s.money === "170", JSON.stringify(s));

  // The page's fetch: no redirect followed, answers bounded.
  const request = async (url) => {
    await page.evaluate((u) => Module.ccall("bs_http_check_start", null, ["string"], [u]), url);
    return waitFor(`an answer from ${url}`, async () => {
      const r = await page.evaluate(() => Module.ccall("bs_http_check_result", "string", [], []));
      return r !== "pending" ? r : null;
    }, 20000);
  };
  const redirected = await request(rogueBase + "/redirect");
  check("fetch follows no redirect", redirected.startsWith("ok=0") && redirected.includes("redirect not followed") && targetHits === 0,
    `${redirected} (target hit ${targetHits} times)`);
  const big = await request(rogueBase + "/big");
  check("fetch stops an answer over 8 MiB", big.startsWith("ok=0") && big.includes("response too large"), big);

  const secret = fs.readFileSync(path.join(desktopDir, PREFS_FILE), "utf8").match(/[0-9a-f]{64}/)?.[0] || "";
  check("the secret and the code are not in the page's log", !!secret && !logs.some((l) => l.includes(secret) || l.includes(code)),
    secret ? "" : "no secret found in the desktop's preferences");
  check("no page errors", pageErrors.length === 0, pageErrors.join("; "));
  exitCode = failed === 0 ? 0 : 1;
} catch (e) {
  check("the run", false, e.stack || String(e));
} finally {
  await browser.close();
  service.kill("SIGTERM");
  site.close();
  rogue.close();
  console.log(`${passed} passed, ${failed} failed; pictures in ${shots}`);
  if (failed === 0) fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(exitCode);
