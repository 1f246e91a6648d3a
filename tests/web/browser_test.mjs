// The web build in a real browser: headless chromium (the system's, driven by puppeteer-core)
// loads the page from a loopback server and plays the game through.
//   node tests/web/browser_test.mjs BUILD_WEB_DIR [DESKTOP_PROGRAM]
// 1. The download (html, js, wasm, data) is under 4 MB with gzip.
// 2. A fresh profile reaches the main menu; in a letterboxed window of double density real
//    presses (a finger's first) lead to the map.
// 3. With ?autoplay the bot plays a fight; hiding the tab stops the game clock meanwhile.
// 4. The save is in IndexedDB (the preference store) under the desktop's file name; after a
//    reload the game reads the progress back; the desktop program (when given) reads the same
//    save text as a file.
// 5. A reload in the frame the game saves keeps a whole save.
// 6. Typed text, Backspace and an input method's text reach a text field (the gallery's).
// 7. A new player's language is the first of the browser's languages the game knows.
// Also: no placeholder advertisement through a fight; a full storage is shown and what is
// played meanwhile is kept once there is room; a reload offline starts the game; a lost WebGL
// context draws again once restored; a typed name outside the shipped font shows; and on an emulated 844x390 phone under a
// player's autoplay policy, the first tap starts the sound, upright asks to turn, a second tab
// defers to the first and takes over when asked, and without IndexedDB the page says progress
// cannot be kept (in the game's language, with its title); on that phone the main screens draw
// no text under 12 CSS px and no target under 40, in both languages. A gamepad emulated in the
// page moves through the pause menu, and the settings' full-screen toggle follows the page.
// Every scene's canvas pixels are checked, and any console error, page error or failed request
// fails the run. Timings (first main-menu frame, fight frame CPU) are printed, not asserted.
// Screenshots go to $BUGSUMMER_WEB_SHOTS (default: a temporary folder).
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { execFileSync, spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const require = createRequire(path.join(root, "tools/web/package.json"));
const puppeteer = require("puppeteer-core");
const { startServer } = await import(path.join(root, "tools/web/serve.mjs"));

const buildDir = path.resolve(process.argv[2] || path.join(root, "build-web"));
const desktop = process.argv[3] && fs.existsSync(process.argv[3]) ? path.resolve(process.argv[3]) : null;
const shots = process.env.BUGSUMMER_WEB_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), "bugsummer-web-shots-"));
fs.mkdirSync(shots, { recursive: true });
const SIZE_LIMIT = 4 * 1024 * 1024;
const SAVE_NAME = "Release202500701_mainsavedata";

let passed = 0;
let failed = 0;
const failures = [];
function check(name, ok, detail = "") {
  if (ok) {
    passed++;
    console.log(`ok   ${name}${detail ? " — " + detail : ""}`);
  } else {
    failed++;
    failures.push(name);
    console.log(`FAIL ${name}${detail ? " — " + detail : ""}`);
  }
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- 1. size ----------------------------------------------------------------------------------
const files = ["index.html", "bugsummer.js", "bugsummer.wasm", "bugsummer.data", "sw.js", "icon.svg", "manifest.en.webmanifest"];
let total = 0;
for (const f of files) {
  const p = path.join(buildDir, f);
  if (!fs.existsSync(p)) {
    console.error(`missing ${p}: build the web version first (./dev web)`);
    process.exit(1);
  }
  const raw = fs.statSync(p).size;
  const gz = zlib.gzipSync(fs.readFileSync(p), { level: 9 }).length;
  total += gz;
  console.log(`size ${f}: ${raw} bytes, ${gz} gzip`);
}
check("download under 4 MB with gzip", total < SIZE_LIMIT, `${(total / 1048576).toFixed(2)} MB`);

// ---- the browser ------------------------------------------------------------------------------
function findChromium() {
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  return null;
}
const chromium = findChromium();
if (!chromium) {
  console.error("no chromium on PATH");
  process.exit(1);
}
const server = await startServer(buildDir);
const base = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "bugsummer-web-profile-"));
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required",
  "--enable-unsafe-swiftshader", `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true });

const problems = [];
let logs = [];
// The one request that is meant to fail (the HTTP check's missing file), with the console line
// the browser writes for it.
let expectedMissing = null;
page.on("console", (m) => {
  const text = m.text();
  logs.push(text);
  const expected = expectedMissing && text.includes("404") && (m.location()?.url || "").includes("no-such-file");
  if (m.type() === "error" && !expected) problems.push("console error: " + text);
});
page.on("pageerror", (e) => problems.push("page error: " + e.message));
page.on("requestfailed", (r) => problems.push("request failed: " + r.url() + " " + (r.failure()?.errorText || "")));
page.on("response", (r) => {
  if (r.status() >= 400 && r.url() !== expectedMissing) problems.push(`HTTP ${r.status()}: ${r.url()}`);
});

async function waitFor(what, fn, timeoutMs) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const value = await fn().catch(() => undefined);
    if (value) return value;
    await sleep(50);
  }
  throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what}`);
}
const scene = () => page.evaluate(() => window.bugSummer && window.bugSummer.scene);
const waitScene = (name, timeoutMs = 30000) => waitFor(`scene "${name}"`, async () => (await scene()) === name, timeoutMs);
const waitLog = (fragment, timeoutMs) =>
  waitFor(`log "${fragment}"`, async () => logs.find((l) => l.includes(fragment)), timeoutMs);

// What the canvas shows, reduced to 4 bits a channel: distinct colours, the share of the most
// common one, the share of near-black, and a fingerprint to tell scenes apart.
async function pixels(name) {
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
  return page.evaluate(() => {
    const src = document.getElementById("canvas");
    const w = 192, h = 108;
    const c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    const g = c.getContext("2d");
    g.drawImage(src, 0, 0, w, h);
    const d = g.getImageData(0, 0, w, h).data;
    const counts = new Map();
    let dark = 0;
    let print = 0;
    for (let i = 0; i < d.length; i += 4) {
      const key = ((d[i] >> 4) << 8) | ((d[i + 1] >> 4) << 4) | (d[i + 2] >> 4);
      counts.set(key, (counts.get(key) || 0) + 1);
      if (d[i] + d[i + 1] + d[i + 2] < 30) dark++;
      print = (print * 31 + key) >>> 0;
    }
    const top = Math.max(...counts.values());
    return { colours: counts.size, topShare: top / (w * h), darkShare: dark / (w * h), print };
  });
}
function checkPicture(name, p) {
  check(`${name}: the canvas shows a picture`, p.colours >= 8 && p.darkShare < 0.5 && p.topShare < 0.97,
    `${p.colours} colours, most common ${(p.topShare * 100).toFixed(0)}%, black ${(p.darkShare * 100).toFixed(0)}%`);
}

// A gamepad of the browser's standard mapping, emulated in the page (navigator.getGamepads):
// on the map Start opens the pause menu, the d-pad and the left stick move the focus, B closes
// it, and A presses the focused Settings; there the full-screen toggle follows the page leaving
// full screen.
async function gamepadChecks() {
  logs = [];
  await page.evaluate(() => {
    window.testPad = { id: "Test pad", index: 0, connected: true, mapping: "standard", timestamp: 0,
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })), axes: [0, 0, 0, 0] };
    navigator.getGamepads = () => [window.testPad];
  });
  const settle = () => sleep(250);
  const button = async (index) => {
    await page.evaluate((b) => { window.testPad.buttons[b] = { pressed: true, touched: true, value: 1 }; }, index);
    await settle();
    await page.evaluate((b) => { window.testPad.buttons[b] = { pressed: false, touched: false, value: 0 }; }, index);
    await settle();
  };
  const stick = async (y) => {
    await page.evaluate((v) => { window.testPad.axes = [0, v, 0, 0]; }, y);
    await settle();
    await page.evaluate(() => { window.testPad.axes = [0, 0, 0, 0]; });
    await settle();
  };
  const focused = () => page.evaluate(() => window.bugSummer.focused().split("/").pop());
  const A = 0, B = 1, START = 9, DOWN = 13;
  await waitLog("Gamepad connected", 5000).catch(() => null);
  const steps = [];
  await button(START);
  steps.push(logs.some((l) => l.includes("PauseMenu: open")) ? "open" : "not open");
  await button(DOWN);
  steps.push(await focused());
  await stick(1);
  steps.push(await focused());
  await stick(-1);
  steps.push(await focused());
  logs = [];
  await button(B);
  steps.push(logs.some((l) => l.includes("PauseMenu: closed")) ? "closed" : "not closed");
  check("a gamepad moves through the pause menu (Start, d-pad, stick, B)",
    steps.join() === "open,ButtonContinue,ButtonSettings,ButtonContinue,closed", steps.join(", "));
  await button(START);
  await button(DOWN);
  await button(DOWN);
  const onSettings = await focused();
  await button(A);
  const settingsShown = await waitFor("the settings", () => page.evaluate(() =>
    window.bugSummer.toggle("FullScreenToggle") !== ""), 5000).catch(() => false);
  check("the gamepad's A presses the focused control", onSettings === "ButtonSettings" && settingsShown, onSettings);
  await pixels("2c-settings-by-gamepad");

  // Full screen entered and left by the page (its own button, Esc): the toggle follows. Headless
  // chromium may refuse the real request, so the page's state is stood in for where it does.
  const real = await page.evaluate(() => document.documentElement.requestFullscreen().then(() => true, () => false));
  if (!real) {
    await page.evaluate(() => {
      window.fakeFull = true;
      Object.defineProperty(document, "fullscreenElement", { configurable: true,
        get: () => (window.fakeFull ? document.documentElement : null) });
    });
  }
  const ticked = await waitFor("the toggle ticked", async () =>
    (await page.evaluate(() => window.bugSummer.toggle("FullScreenToggle"))) === "on", 5000).catch(() => false);
  if (real) await page.evaluate(() => document.exitFullscreen());
  else await page.evaluate(() => { window.fakeFull = false; document.dispatchEvent(new Event("fullscreenchange")); });
  const unticked = await waitFor("the toggle unticked", async () =>
    (await page.evaluate(() => window.bugSummer.toggle("FullScreenToggle"))) === "off", 5000).catch(() => false);
  check("the full-screen toggle follows the page entering and leaving full screen", !!ticked && !!unticked,
    `${real ? "real" : "stood-in"} full screen: ${ticked ? "ticked" : "not ticked"}, then ${unticked ? "unticked" : "still ticked"}`);
  if (!real) await page.evaluate(() => { delete document.fullscreenElement; });
  await page.evaluate(() => { navigator.getGamepads = () => []; });
}

// The main screens on an 844x390 phone held sideways, in both languages: no text drawn under
// 12 CSS px and no target under 40 (the game measures both on what it shows, the target by the
// press test the pointer goes through). The map, capture and fight are measured all through a
// day the bot plays; the collection and shop are opened by taps.
async function phoneSizes(phoneBrowser, watch, landscape) {
  const MIN_TEXT = 12, MIN_TARGET = 40;
  const phone = watch(await phoneBrowser.newPage());
  await phone.setViewport(landscape);
  let phoneLogs = [];
  phone.on("console", (m) => phoneLogs.push(m.text()));
  const sceneNow = () => phone.evaluate(() => (window.bugSummer && window.bugSummer.ready ? window.bugSummer.scene : ""));
  const smallest = {};
  const measure = async (screen) => {
    const r = await phone.evaluate(() => window.bugSummer.uiSizes()).catch(() => null);
    if (!r || !r.text) return;
    const s = smallest[screen] || (smallest[screen] = {});
    for (const kind of ["text", "target"])
      if (r[kind].path && (!s[kind] || r[kind].px < s[kind].px)) s[kind] = r[kind];
  };
  const names = { "Game - Map": "map", "Game - Capture": "capture", "Game - Fight": "fight" };
  await phone.goto(base + "?lang=en&seed=1&autoplay", { waitUntil: "load" });
  const shot = new Set();
  const until = Date.now() + 240000;
  while (Date.now() < until && !(phoneLogs.some((l) => l.includes("Autoplay: day 2")) && Object.keys(smallest).length >= 3)) {
    const now = await sceneNow().catch(() => "");
    if (names[now]) {
      await measure(names[now]);
      if (!shot.has(now)) {
        shot.add(now);
        await sleep(1000);
        await phone.screenshot({ path: path.join(shots, `9-phone-${names[now]}-en.png`) });
      }
    }
    await sleep(250);
  }
  const tap = async (name) => {
    const at = await phone.evaluate((n) => window.bugSummer.locate(n), name);
    if (at) await phone.touchscreen.tap(at.x, at.y);
    await sleep(1200);
    return !!at;
  };
  for (const lang of ["en", "zh"]) {
    phoneLogs = [];
    await phone.goto(base + `?lang=${lang}&seed=1`, { waitUntil: "load" });
    await waitFor("the map on the phone", async () => (await sceneNow()) === "Game - Map", 30000).catch(() => false);
    await waitFor("the map to load past the guides", () => phone.evaluate(() => window.bugSummer.pastTheGuides()), 30000)
      .catch(() => false);
    await sleep(500);
    await waitFor("the map past the guides", async () => (await sceneNow()) === "Game - Map", 30000).catch(() => false);
    await sleep(1500);
    await measure(`map (${lang})`);
    await phone.screenshot({ path: path.join(shots, `9-phone-map-${lang}.png`) });
    // The Farm's card: its Get tickets and Boots needed rows with the phone's larger texts.
    if (await tap("Farm/Picture")) {
      if (await waitFor("the Farm's card", () => phone.evaluate((n) => window.bugSummer.locate(n), "Farm/Info/Popup/ButtonGo"), 5000)
        .catch(() => false)) {
        await measure(`destination card (${lang})`);
        await phone.screenshot({ path: path.join(shots, `9-phone-destination-${lang}.png`) });
      }
    }
    for (const [button, screen, back] of [["ButtonCollection", "collection", "Collection/Window/ButtonBack"],
      ["ButtonShop", "shop", "Shop/Content/ButtonBack"]]) {
      await tap(button);
      // Measured only once the screen shows (its back button is there).
      const open = await waitFor(`the ${screen}`, () => phone.evaluate((n) => window.bugSummer.locate(n), back), 5000)
        .catch(() => false);
      if (!open) continue;
      await measure(`${screen} (${lang})`);
      await phone.screenshot({ path: path.join(shots, `9-phone-${screen}-${lang}.png`) });
      if (screen === "collection" && (await tap("Tile0"))) {
        // A bug's own panel, with its arrows to the neighbours at the screen's edges.
        const close = "BugPanel/Panel/NormalSide/ButtonClose";
        if (await waitFor("the bug panel", () => phone.evaluate((n) => window.bugSummer.locate(n), close), 5000).catch(() => false)) {
          await measure(`bug panel (${lang})`);
          await phone.screenshot({ path: path.join(shots, `9-phone-bug-panel-${lang}.png`) });
          await tap(close);
        }
      }
      await tap(back);
    }
  }
  await phone.close();
  const wanted = ["map", "capture", "fight"];
  for (const lang of ["en", "zh"]) for (const screen of ["map", "collection", "bug panel", "shop"]) wanted.push(`${screen} (${lang})`);
  for (const screen of wanted) {
    const s = smallest[screen] || {};
    const text = s.text, target = s.target;
    check(`844x390 phone, ${screen}: no text under ${MIN_TEXT} CSS px, no target under ${MIN_TARGET}`,
      // A hundredth of a pixel is the measure's own rounding (canvas units to CSS pixels through
      // the view's scale), not a smaller text.
      !!text && !!target && text.px >= MIN_TEXT - 0.01 && target.px >= MIN_TARGET - 0.01,
      text && target ? `text ${text.px.toFixed(3)} px (${JSON.stringify(text.text.slice(0, 20))}), ` +
        `target ${target.px.toFixed(1)} px (${target.path.split("/").slice(-2).join("/")})` : "not measured");
  }
}

// A browser of its own, launched as a player's would be (sound waits for a gesture), showing an
// 844x390 phone held sideways.
async function phoneChecks() {
  const phoneProfile = fs.mkdtempSync(path.join(os.tmpdir(), "bugsummer-web-phone-"));
  // Headless chromium lets sound start on its own; a player's browser waits for a gesture.
  const phoneArgs = args.filter((a) => !a.startsWith("--autoplay-policy") && !a.startsWith("--user-data-dir"))
    .concat(["--autoplay-policy=document-user-activation-required", `--user-data-dir=${phoneProfile}`]);
  const phoneBrowser = await puppeteer.launch({ executablePath: chromium, headless: true, args: phoneArgs, userDataDir: phoneProfile });
  const watch = (p) => {
    p.on("console", (m) => {
      if (m.type() === "error") problems.push("console error: " + m.text());
    });
    p.on("pageerror", (e) => problems.push("page error: " + e.message));
    return p;
  };
  const landscape = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
  const ready = (p) => waitFor("the game on the phone", () => p.evaluate(() =>
    window.bugSummer && window.bugSummer.ready && window.bugSummer.scene === "Menu - Main"), 30000);
  const note = (p) => p.evaluate(() => {
    const box = document.getElementById("storage");
    return box && !box.hidden ? document.getElementById("storage-text").textContent : "";
  });
  try {
    const phone = watch(await phoneBrowser.newPage());
    await phone.setViewport(landscape);
    // Puppeteer's own evaluate counts as a gesture: until the tap the page is asked through a
    // plain evaluation that does not.
    const cdp = await phone.createCDPSession();
    const ask = async (expression) =>
      (await cdp.send("Runtime.evaluate", { expression, returnByValue: true })).result.value;
    await phone.goto(base + "?lang=en&seed=1", { waitUntil: "load" });
    await waitFor("the game on the phone", () =>
      ask("!!(window.bugSummer && window.bugSummer.ready && window.bugSummer.scene === 'Menu - Main')"), 30000);
    await sleep(700);
    const before = await ask("BugSummerAudio.state()");
    await phone.touchscreen.tap(422, 24);
    const after = await waitFor("the sound running", async () => {
      const state = await ask("BugSummerAudio.state()");
      return state === "running" ? state : null;
    }, 5000).catch(() => ask("BugSummerAudio.state()"));
    check("on a phone the first tap starts the sound", before === "suspended" && after === "running", `${before} -> ${after}`);
    await phone.screenshot({ path: path.join(shots, "8-phone-landscape.png") });
    const turnPrompt = () => phone.evaluate(() => {
      const turn = document.getElementById("turn");
      return getComputedStyle(turn).display !== "none" ? turn.textContent : "";
    });
    const promptSideways = await turnPrompt();
    await phone.setViewport({ ...landscape, width: 390, height: 844, isLandscape: false });
    await sleep(500);
    await phone.screenshot({ path: path.join(shots, "8-phone-portrait.png") });
    const promptUpright = await turnPrompt();
    check("a phone held upright is asked to turn, and only then", promptSideways === "" && /Turn your phone/.test(promptUpright),
      JSON.stringify(promptUpright));
    await phone.setViewport(landscape);

    // A tap on a text field gives the text area the keyboard inside the tap's own handler (a
    // phone shows its keyboard for no later focus): it has the focus when the touchend is over.
    await phone.goto(base + "?lang=en&gallery", { waitUntil: "load" });
    await waitFor("the gallery on the phone", () => phone.evaluate(() => window.bugSummer && window.bugSummer.scene === "Gallery"), 30000);
    await sleep(500);
    await phone.touchscreen.tap(422, 380);  // off the field: the gallery's field lets go of the keyboard
    await sleep(500);
    await phone.evaluate(() => {
      window.tapEnds = [];
      window.addEventListener("touchend", () => window.tapEnds.push(document.activeElement ? document.activeElement.id : ""));
    });
    const fieldName = (await phone.evaluate(() => window.bugSummer.paths("InputField")))[0];
    const fieldAt = await phone.evaluate((n) => window.bugSummer.locate(n), fieldName);
    await phone.touchscreen.tap(fieldAt.x, fieldAt.y);
    await sleep(300);
    const tapEnds = await phone.evaluate(() => window.tapEnds);
    check("a tap on a text field focuses the keyboard inside the tap", tapEnds[0] === "bugsummer-text", JSON.stringify(tapEnds));
    await phone.goto(base + "?lang=en&seed=1", { waitUntil: "load" });
    await ready(phone);

    // A second tab: the first keeps the save; the second says so and takes over when asked.
    const second = watch(await phoneBrowser.newPage());
    await second.setViewport(landscape);
    await second.goto(base + "?lang=en&seed=1", { waitUntil: "load" });
    await ready(second);
    const elsewhere = await waitFor("the note of the second tab", () => note(second), 10000).catch(() => "");
    check("a second tab says the game is open in another tab", /another tab/.test(elsewhere), elsewhere.slice(0, 60));
    await second.screenshot({ path: path.join(shots, "8-phone-second-tab.png") });
    const takeOver = await second.evaluate(() => {
      const button = [...document.querySelectorAll("#storage button")].find((b) => b.textContent === "Play here");
      if (!button) return null;
      const r = button.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    if (takeOver) await second.touchscreen.tap(takeOver.x, takeOver.y);
    await second.waitForNavigation({ waitUntil: "load", timeout: 10000 }).catch(() => {});
    await ready(second).catch(() => {});
    const swapped = await waitFor("the save handed over", async () => {
      const [a, b] = await Promise.all([phone.evaluate(() => Module.BugSummerStorage.owner),
        second.evaluate(() => Module.BugSummerStorage.owner)]);
      return !a && b && (await note(second)) === "" && /another tab/.test(await note(phone));
    }, 10000).catch(() => false);
    check("the second tab takes the save over when asked", !!takeOver && swapped);
    await second.close();
    await phone.close();

    // A browser without IndexedDB: the game says it cannot keep progress and still plays.
    const context = await phoneBrowser.createBrowserContext();
    const bare = watch(await context.newPage());
    await bare.setViewport(landscape);
    await bare.evaluateOnNewDocument(() => {
      Object.defineProperty(window, "indexedDB", { configurable: true, get: () => undefined });
    });
    await bare.goto(base + "?lang=zh&seed=1", { waitUntil: "load" });
    const started = await ready(bare).catch(() => false);
    await sleep(300);
    const cannot = await note(bare);
    check("without IndexedDB the page says progress cannot be kept, and the game starts", !!started &&
      /无法在这里保存游戏进度/.test(cannot), cannot.slice(0, 40));
    const titled = await bare.evaluate(() => `${document.title} ${document.documentElement.lang}`);
    check("the page's title and language follow the game's", titled === "虫虫夏日 zh-CN", titled);
    await bare.screenshot({ path: path.join(shots, "8-phone-no-storage.png") });
    await context.close();

    await phoneSizes(phoneBrowser, watch, landscape);
  } finally {
    await phoneBrowser.close();
    fs.rmSync(phoneProfile, { recursive: true, force: true });
  }
}

const timings = {};
try {
  // ---- 2. main menu, then the map by a real click ----------------------------------------------
  await page.goto(base + "?lang=en&seed=1", { waitUntil: "load" });
  await waitScene("Menu - Main");
  await sleep(700);  // past the curtain
  timings.firstMenuFrameMs = await page.evaluate(() => window.bugSummer.firstFrameAt["Menu - Main"]);
  const loading = await page.evaluate(() => window.bugSummerLoading);
  check("the loading screen counted every file to its end", !!loading && loading.expected > 1000000 &&
    loading.received === loading.expected, loading ? `${loading.received} of ${loading.expected} bytes` : "no progress");
  const menu = await pixels("1-main-menu");
  checkPicture("main menu", menu);
  // A window of another shape on a screen of twice the density: the drawing buffer follows the
  // device pixels, the design canvas is letterboxed inside, and clicks still land.
  await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: 2, hasTouch: true });
  const buffer = await waitFor("the canvas resized", () => page.evaluate(() => {
    const c = document.getElementById("canvas");
    return c.width === 2000 && c.height === 1400 ? `${c.width}x${c.height}` : null;
  }), 5000).catch(() => null);
  check("the drawing buffer follows the window in device pixels", !!buffer, buffer || "not resized");
  await sleep(300);
  await pixels("1b-main-menu-letterboxed");
  // To the map by the buttons a player presses: Play on the menu, Skip (ButtonBack) on the
  // story's first pages when a new player gets them. The first press is a finger's.
  const buttons = { "Menu - Main": ["ButtonPlay", "ButtonContinue"], "Menu - Intro": ["ButtonBack"] };
  const pressed = [];
  let tapped = null;
  await waitFor("the map, pressing the way there", async () => {
    const now = await scene();
    if (now === "Game - Map") return true;
    for (const name of buttons[now] || []) {
      const at = await page.evaluate((n) => window.bugSummer.locate(n), name);
      if (!at) continue;
      if (!tapped) {
        const before = await page.evaluate(() => window.bugSummer.presses);
        await page.touchscreen.tap(at.x, at.y);
        tapped = { before, name };
      } else {
        await page.mouse.move(at.x, at.y);
        await sleep(50);
        await page.mouse.click(at.x, at.y, { delay: 60 });
      }
      pressed.push(`${name} at ${at.x.toFixed(0)},${at.y.toFixed(0)}`);
      await sleep(800);
      break;
    }
    return false;
  }, 40000);
  check("real presses lead from the menu to the map", true, pressed.join(", ") + " of 1000x700");
  const presses = tapped && (await page.evaluate(() => window.bugSummer.presses));
  check("a finger's tap reaches the game as a press", !!tapped && presses > tapped.before,
    tapped ? `${tapped.name}: ${tapped.before} -> ${presses} presses` : "nothing to tap");
  await sleep(700);
  const map = await pixels("2-map");
  checkPicture("map", map);
  check("map and menu look different", map.print !== menu.print);
  // The WebGL context lost (as a phone does to a tab in the background) and given back: the
  // game draws again.
  logs = [];
  const lose = (restore) => page.evaluate((r) => {
    // A lost context hands out no extensions: the one asked for first is kept.
    const ext = window.loseContextTest ||
      (window.loseContextTest = document.getElementById("canvas").getContext("webgl").getExtension("WEBGL_lose_context"));
    if (!ext) return false;
    if (r) ext.restoreContext();
    else ext.loseContext();
    return true;
  }, restore);
  const canLose = await lose(false);
  await sleep(300);
  if (canLose) await lose(true);
  await waitLog("WebGL context restored", 5000).catch(() => null);
  await sleep(700);
  const restored = await pixels("2b-map-context-restored");
  checkPicture("map after the WebGL context was lost and restored", restored);
  check("the lost context is logged and restored", canLose && logs.some((l) => l.includes("WebGL context lost")) &&
    logs.some((l) => l.includes("WebGL context restored")));
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true });
  await gamepadChecks();

  // The page's crypto gives the desktop's (libcrypto's) answers.
  const answers = Object.fromEntries((await page.evaluate(() => Module.ccall("bs_crypto_check", "string", [], [])))
    .trim().split("\n").map((l) => [l.slice(0, l.indexOf("=")), l.slice(l.indexOf("=") + 1)]));
  const expected = {
    "md5-empty": "d41d8cd98f00b204e9800998ecf8427e",
    "md5-abc": "900150983cd24fb0d6963f7d28e17f72",
    "md5-utf8": "cbd7dcf2fc22b4df25330820c9b67252",
    "md5-pieces": "900150983cd24fb0d6963f7d28e17f72",
    "sha1-abc": "a9993e364706816aba3e25717850c26c9cd0d89d",
    "aes-encrypt": "5goAoR0ZfmUclzK75HGWPw==",
    "aes-encrypt-empty": "N3Ii4GGpJMWRzZwn6hY+1A==",
    "aes-decrypt": "Bug Summer save",
    "aes-wrong-key": "<none>",
    "base64-decode": "e60a00a11d197e651c9732bbe471963f",
    "base64-bad-length": "<none>",
    "base64-bad-padding": "<none>",
    "base64-bad-char": "<none>",
    "base64-empty": "",
    "des-encrypt": "ef9f1aee82bd143bd12263159a6e9fce",
    "des-decrypt": "Bug Summer save",
    "pbkdf2": "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957",
    "pbkdf2-odd": "0c60c80f961f0e",
  };
  const wrong = Object.keys(expected).filter((k) => answers[k] !== expected[k]);
  check("crypto gives the desktop's answers (MD5, SHA-1, AES-128-ECB, Base64, DES-CBC, PBKDF2)", wrong.length === 0,
    wrong.map((k) => `${k}: ${answers[k]} (want ${expected[k]})`).join("; "));

  // HTTP through the browser's fetch: a file of the page's own server, a missing one, and an
  // address that is not http(s), refused before any request.
  const request = async (url) => {
    await page.evaluate((u) => Module.ccall("bs_http_check_start", null, ["string"], [u]), url);
    return waitFor(`an answer from ${url}`, async () => {
      const r = await page.evaluate(() => Module.ccall("bs_http_check_result", "string", [], []));
      return r !== "pending" ? r : null;
    }, 10000);
  };
  const indexSize = fs.statSync(path.join(buildDir, "index.html")).size;
  const found = await request(base + "index.html");
  check("an HTTP request through fetch", found === `ok=1 status=200 bytes=${indexSize} error=`, found);
  expectedMissing = base + "no-such-file";
  const missing = await request(expectedMissing);
  check("an HTTP error status through fetch", missing.startsWith("ok=0 status=404"), missing);
  const refused = await request("file:///etc/passwd");
  check("an address that is not http(s) is refused", refused.startsWith("ok=0 status=0") && refused.includes("only http"), refused);
  check("sound goes to the browser (OpenAL)", !logs.some((l) => l.includes("No sound in this browser")));

  // ---- 3. a fight played by the bot ------------------------------------------------------------
  logs = [];
  await page.goto(base + "?lang=en&seed=1&autoplay", { waitUntil: "load" });
  await waitScene("Game - Fight", 60000);
  await sleep(1500);
  const fight = await pixels("3-fight");
  checkPicture("fight", fight);
  check("fight and map look different", fight.print !== map.print);

  // A hidden tab: the clock stands still, and goes on once the tab shows again.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  await sleep(100);
  const t0 = await page.evaluate(() => window.bugSummer.gameTime);
  await sleep(800);
  const t1 = await page.evaluate(() => window.bugSummer.gameTime);
  await setHidden(false);
  await sleep(500);
  const t2 = await page.evaluate(() => window.bugSummer.gameTime);
  check("a hidden tab pauses the game", Math.abs(t1 - t0) < 0.05 && t2 > t1 + 0.2,
    `clock ${t0.toFixed(2)} -> ${t1.toFixed(2)} hidden, ${t2.toFixed(2)} shown again`);
  check("the pause is logged", logs.some((l) => l.includes("Page hidden: the game is paused")) &&
    logs.some((l) => l.includes("Page shown: the game goes on")));

  const outcome = await waitLog("Autoplay: won against", 120000).catch(() => waitLog("Autoplay: lost against", 1000));
  check("the bot plays a fight to its end", !!outcome, outcome);
  // The music is no part of the first download: the page fetches every piece once the game runs.
  const pieces = fs.existsSync(path.join(buildDir, "music"))
    ? fs.readdirSync(path.join(buildDir, "music")).filter((f) => f.endsWith(".ogg")).sort() : [];
  const arrived = await waitFor("the music", async () => {
    const have = await page.evaluate(() => {
      try { return Module.FS.readdir("/assets/music").filter((f) => f.endsWith(".ogg")).sort(); } catch (e) { return []; }
    });
    return have.length === pieces.length ? have : null;
  }, 60000).catch(() => null);
  check("the music arrives after the game has started", pieces.length === 0 || (arrived && arrived.join() === pieces.join()),
        `${pieces.length} pieces`);
  timings.fight = await page.evaluate(() => window.bugSummer.frameStats["Game - Fight"]);
  // The bot saves before each fight; the rewards are saved once it is back on the map for the
  // next day (given a little while: a bot that stays on the end screen still has its save).
  await waitLog("Autoplay: day 2", 30000).catch(() => console.log("note: the bot did not reach day 2 within 30 s"));
  // A browser has no advertisement host: none of the development placeholders show.
  const ads = logs.filter((l) => l.includes("DevAdHost") || l.includes("development stand-in"));
  check("a plain load through a fight shows no placeholder advertisement", ads.length === 0, ads.slice(0, 3).join(" | "));
  await waitFor("the save written to IndexedDB", () => page.evaluate(() =>
    Module.BugSummerStorage.synced > 0 && Module.BugSummerStorage.idle()), 20000);
  await sleep(300);
  // The browser keeps the save files as entries of the preference store (prefs.json in the
  // IndexedDB-backed folder), each under the file's own name and with the file's own text.
  const prefsText = await page.evaluate(() => {
    try {
      return Module.FS.readFile("/data/prefs.json", { encoding: "utf8" });
    } catch (e) {
      return "";
    }
  });
  let saveText = "";
  try {
    saveText = (JSON.parse(prefsText).strings || {})[SAVE_NAME] || "";
  } catch {}
  check("the save is kept in the browser's storage under the desktop's file name", saveText.length > 0,
    `prefs.json ${prefsText.length} bytes, ${SAVE_NAME} ${saveText.length} characters`);

  // ---- 4. reload: the progress is read back ----------------------------------------------------
  logs = [];
  await page.reload({ waitUntil: "load" });
  const loaded = await waitLog("_mainSaveData Done", 60000);
  const day = Number((/Day=(\d+)/.exec(loaded) || [])[1] || 0);
  const bugs = Number((/Bugs=(\d+)/.exec(loaded) || [])[1] || 0);
  // The bot catches its first bugs before the first fight and saves them with the team.
  check("after a reload the save holds the progress", day >= 1 && bugs >= 1, loaded);

  // The same file on the desktop decrypts to the same progress.
  if (desktop) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "bugsummer-web-desktop-"));
    // The save text becomes the file of that name; the other preferences (the first-start
    // flag among them) stay preferences.
    fs.writeFileSync(path.join(dir, SAVE_NAME), saveText);
    const prefs = JSON.parse(prefsText);
    for (const key of Object.keys(prefs.strings || {})) if (key.startsWith("Release")) delete prefs.strings[key];
    fs.writeFileSync(path.join(dir, "prefs.json"), JSON.stringify(prefs));
    // The program logs to stderr.
    const run = spawnSync(desktop, ["--headless", "--autoplay", "--frames", "400", "--seed", "1", "--data-dir", dir],
      { encoding: "utf8", timeout: 60000 });
    const out = (run.stdout || "") + (run.stderr || "");
    const line = out.split("\n").find((l) => l.includes("_mainSaveData Done")) || "";
    if (!line) console.log(out.split("\n").slice(0, 15).join("\n"));
    check("the desktop program reads the browser's save", line.includes(`Day=${day}`) && line.includes(`Bugs=${bugs}`), line.trim());
    fs.rmSync(dir, { recursive: true, force: true });
  } else {
    console.log("skip the desktop program reads the browser's save (no desktop program given)");
  }

  // ---- 5. a reload in the very frame the game saves leaves a whole save ------------------------
  logs = [];
  await page.reload({ waitUntil: "load" });
  await waitLog("Autoplay: fight", 60000);  // the bot saves in this frame
  logs = [];
  await page.reload({ waitUntil: "load" });
  const again = await waitLog("_mainSaveData Done", 60000);
  const dayAgain = Number((/Day=(\d+)/.exec(again) || [])[1] || 0);
  const keptAside = logs.filter((l) => l.includes("已保留为") || l.includes("存档读取失败"));
  check("a reload in the middle of saving keeps the save", dayAgain >= day && keptAside.length === 0,
    again + (keptAside.length ? " | " + keptAside.join(" | ") : ""));

  // ---- 5b. the storage full in the middle of play --------------------------------------------
  // The browser refuses every write for want of room (chromium here does not enforce an
  // overridden quota on IndexedDB, so the refusal is the one a full quota gives): the player is
  // told, the game plays on and saves into the folder in memory; once there is room again, what
  // was made meanwhile is kept.
  const setFull = (full) => page.evaluate((f) => {
    const proto = IDBObjectStore.prototype;
    if (!proto.realPut) proto.realPut = proto.put;
    proto.put = f ? function () { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); } : proto.realPut;
  }, full);
  logs = [];
  await page.goto(base + "?lang=en&seed=1&autoplay", { waitUntil: "load" });
  await waitLog("_mainSaveData Done", 60000);
  const memorySave = () => page.evaluate((name) => {
    try {
      return JSON.parse(Module.FS.readFile("/data/prefs.json", { encoding: "utf8" })).strings[name] || "";
    } catch (e) {
      return "";
    }
  }, SAVE_NAME);
  const keptSave = () => page.evaluate((name) => new Promise((resolve) => {
    const open = indexedDB.open("/data");
    open.onsuccess = () => {
      const get = open.result.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").get("/data/prefs.json");
      get.onsuccess = () => {
        open.result.close();
        try {
          resolve(JSON.parse(new TextDecoder().decode(get.result.contents)).strings[name] || "");
        } catch (e) {
          resolve("");
        }
      };
      get.onerror = () => resolve("");
    };
    open.onerror = () => resolve("");
  }), SAVE_NAME);
  await setFull(true);
  const beforeFull = await memorySave();
  const shownFull = await waitFor("the storage-full note", () => page.evaluate(() =>
    Module.BugSummerStorage.problem === "quota" && !document.getElementById("storage").hidden &&
    document.getElementById("storage-text").textContent), 90000).catch(() => "");
  check("a full storage is shown to the player", /full/.test(shownFull), shownFull.slice(0, 80));
  await pixels("5b-storage-full");
  // The game saves again while the storage is full.
  const madeMeanwhile = await waitFor("a save made while the storage is full", async () => {
    const now = await memorySave();
    return now && now !== beforeFull ? now : null;
  }, 90000).catch(() => "");
  await sleep(500);
  const madeLast = await memorySave();
  await setFull(false);
  const recovered = await waitFor("the storage working again", () => page.evaluate(() =>
    Module.BugSummerStorage.problem === "" && document.getElementById("storage").hidden && Module.BugSummerStorage.idle()),
  60000).catch(() => false);
  const kept = await keptSave();
  check("once there is room again the progress made meanwhile is kept", !!madeMeanwhile && recovered && kept.length > 0 &&
    (kept === madeLast || kept === (await memorySave())),
    `${madeMeanwhile ? "saved meanwhile" : "no save meanwhile"}, ${recovered ? "recovered" : "not recovered"}, ` +
    `kept ${kept === madeLast ? "the last save" : "another save"}`);
  logs = [];
  await page.goto(base + "?lang=en&seed=1", { waitUntil: "load" });
  const afterFull = await waitLog("_mainSaveData Done", 60000);
  check("after the storage was full a reload reads the progress back", Number((/Day=(\d+)/.exec(afterFull) || [])[1] || 0) >= 1,
    afterFull);

  // ---- 5c. offline: a game visited once starts again without the network ---------------------
  const worker = await waitFor("the service worker", () => page.evaluate(async () =>
    !!navigator.serviceWorker && !!(await navigator.serviceWorker.ready).active), 30000).catch(() => false);
  await page.setOfflineMode(true);
  logs = [];
  await page.reload({ waitUntil: "load" }).catch(() => {});
  const offline = await waitScene("Menu - Main", 30000).then(() => true).catch(() => false);
  await page.setOfflineMode(false);
  check("a reload offline starts the game", worker && offline, worker ? "" : "no service worker");

  // ---- 6. typing into a text field (the gallery's, as renaming a bug does) ---------------------
  await page.goto(base + "?lang=en&gallery", { waitUntil: "load" });
  await waitScene("Gallery", 30000);
  await sleep(500);
  const fields = await page.evaluate(() => window.bugSummer.paths("InputField"));
  if (check("the gallery shows a text field", fields.length > 0, fields.join(", "))) {
    const field = fields[0];
    const spot = await page.evaluate((n) => window.bugSummer.locate(n), field);
    await page.mouse.click(spot.x, spot.y, { delay: 60 });
    await sleep(300);
    const before = await page.evaluate((n) => window.bugSummer.fieldText(n), field);
    await page.keyboard.type("Bee 7", { delay: 40 });
    await sleep(300);
    await page.keyboard.press("Backspace");
    await sleep(300);
    const after = await page.evaluate((n) => window.bugSummer.fieldText(n), field);
    check("typed text and Backspace reach the field", after === before + "Bee ", JSON.stringify(before) + " -> " + JSON.stringify(after));
    // An input method's composition, as the browser reports one: the composed text is what
    // the field gets.
    const focused = await page.evaluate(() => {
      const area = document.getElementById("bugsummer-text");
      if (document.activeElement !== area) return false;
      area.dispatchEvent(new CompositionEvent("compositionstart", { data: "" }));
      area.dispatchEvent(new CompositionEvent("compositionupdate", { data: "mi" }));
      area.dispatchEvent(new CompositionEvent("compositionend", { data: "蜜蜂" }));
      return true;
    });
    await sleep(300);
    const composed = await page.evaluate((n) => window.bugSummer.fieldText(n), field);
    check("an input method's text reaches the field", focused && composed === after + "蜜蜂",
      (focused ? "" : "the text area lacks the keyboard focus; ") + JSON.stringify(composed));
    // A phone keyboard's Backspace, which names the key but gives no code.
    await page.evaluate(() => {
      window.dispatchEvent(new KeyboardEvent("keydown", { key: "Backspace", code: "", bubbles: true }));
    });
    await sleep(200);
    await page.evaluate(() => {
      window.dispatchEvent(new KeyboardEvent("keyup", { key: "Backspace", code: "", bubbles: true }));
    });
    await sleep(300);
    const erased = await page.evaluate((n) => window.bugSummer.fieldText(n), field);
    check("a key with no code is read from its name (Backspace)", erased === after + "蜜", JSON.stringify(erased));
    // A name with characters the game's own texts never use: they come from the browser's fonts.
    await page.evaluate(() => {
      const area = document.getElementById("bugsummer-text");
      area.dispatchEvent(new CompositionEvent("compositionend", { data: " Zoë 猫咪犇😀" }));
    });
    await sleep(500);
    const typed = await page.evaluate((n) => window.bugSummer.fieldText(n), field);
    const fromBrowser = await page.evaluate(() => (Module.bsGlyphs ? Module.bsGlyphs.drawn : []).map((c) => String.fromCodePoint(c)).join(""));
    await pixels("6-typed-name");
    check("characters outside the shipped font are drawn from the browser's fonts", typed.endsWith(" Zoë 猫咪犇😀") &&
      fromBrowser.includes("犇") && fromBrowser.includes("😀"), `${JSON.stringify(typed)}, from the browser: ${fromBrowser}`);
    // A new edit starts with the text selected: what is typed replaces it, as renaming a bug does.
    await page.keyboard.press("Enter");
    await sleep(300);
    await page.mouse.click(spot.x, spot.y, { delay: 60 });
    await sleep(300);
    await page.keyboard.type("Max", { delay: 40 });
    await sleep(300);
    const replaced = await page.evaluate((n) => window.bugSummer.fieldText(n), field);
    check("a new edit starts with the text selected: typing replaces it", replaced === "Max", JSON.stringify(replaced));
  }

  // ---- 7. a new player's language is the browser's -------------------------------------------
  for (const [languages, want] of [[["zh-CN", "en"], "ChineseSimplified"], [["fr-FR", "en-GB"], "French"],
    [["tlh", "en-US"], "English"]]) {
    const context = await browser.createBrowserContext();  // a profile of its own: no stored choice
    const fresh = await context.newPage();
    fresh.on("console", (m) => {
      if (m.type() === "error") problems.push("console error: " + m.text());
    });
    await fresh.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, "languages", { get: () => list });
      Object.defineProperty(navigator, "language", { get: () => list[0] });
    }, languages);
    await fresh.goto(base + "?seed=1", { waitUntil: "load" });
    const shown = await waitFor("the game to start", () => fresh.evaluate(() =>
      window.bugSummer && window.bugSummer.ready && window.bugSummer.scene === "Menu - Main" && window.bugSummer.language()), 30000)
      .catch(() => "");
    check(`browser languages ${languages.join(",")}: the game starts in ${want}`, shown === want, shown);
    await context.close();
  }

  // ---- 8. a phone, under the browser's own autoplay policy ------------------------------------
  await phoneChecks();
} catch (e) {
  check("the run", false, e.message);
}

check("no console error, page error or failed request", problems.length === 0, problems.slice(0, 5).join(" | "));
if (timings.firstMenuFrameMs !== undefined)
  console.log(`timing: first main-menu frame ${timings.firstMenuFrameMs.toFixed(0)} ms after navigation`);
if (timings.fight) {
  const f = timings.fight;
  const sorted = (f.samples || []).slice().sort((a, b) => a - b);
  const at = (q) => (sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : 0);
  console.log(`timing: fight frame CPU ${(f.totalMs / f.frames).toFixed(2)} ms mean, ${at(0.5).toFixed(2)} ms median, ` +
    `${at(0.95).toFixed(2)} ms 95th percentile, ${f.maxMs.toFixed(2)} ms max over ${f.frames} frames`);
}
console.log(`screenshots: ${shots}`);
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
