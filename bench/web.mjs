// The browser build beside the desktop build, in one run (headless Chromium,
// software WebGL as on a machine without a GPU):
// - first frame: from the start of the page's loading, cold cache and a new
//   profile, to the first picture of the game drawn;
// - download: what a player fetches (page, program, data), compressed as a
//   web server sends it (gzip; brotli beside it);
// - the busiest salon-3 day (3-15, every station, chair and employee):
//   a logic tick and a whole frame's drawing in the browser against the
//   desktop build's own benchmark of the same day (build/bench/salon_day);
// - the page's memory after that whole day.
//
//   node bench/web.mjs      (after sh tools/build.sh and sh tools/web.sh --build-only)
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { openBrowser, openGame, repo, serve, webDir } from "../tests/web/browser.mjs";

const FILES = ["index.html", "salon-page.js", "salon.css", "salon.js", "salon.wasm", "salon.data", "icon.png"];
const MB = 1024 * 1024;

function download() {
  let raw = 0, gzip = 0, brotli = 0;
  const rows = FILES.map((f) => {
    const data = readFileSync(path.join(webDir, f));
    const g = zlib.gzipSync(data, { level: 6 }).length;
    const b = zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9 } }).length;
    raw += data.length, gzip += g, brotli += b;
    return `  ${f.padEnd(14)} ${(data.length / MB).toFixed(2).padStart(7)} MB  gzip ${(g / MB).toFixed(2).padStart(7)} MB  brotli ${(b / MB).toFixed(2).padStart(7)} MB`;
  });
  return { raw, gzip, brotli, rows };
}

function nativeDay() {
  const bench = path.join(repo, "build/bench/salon_day");
  const ran = spawnSync(bench, ["--benchmark_format=json"], { encoding: "utf8", env: { ...process.env, SDL_AUDIODRIVER: "dummy", SDL_VIDEODRIVER: "dummy" } });
  if (ran.status !== 0) throw new Error("build/bench/salon_day failed: " + ran.stderr);
  const runs = JSON.parse(ran.stdout).benchmarks;
  const ticks = runs.find((r) => r.name.startsWith("BM_WholeSalon3DayTicks"));
  const render = runs.find((r) => r.name.startsWith("BM_BusySalon3FrameSoftwareRender"));
  return { tickMs: 1000 / ticks.ticks_per_second, ticksPerDay: Math.round(ticks.ticks_per_day), renderMs: render.real_time, peakMB: ticks.peak_MB };
}

async function firstFrame(url) {
  const browser = await openBrowser();
  try {
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    await page.goto(url);
    await page.waitForFunction(() => typeof Module !== "undefined" && Module.salonFirstFrameMs > 0, null, { timeout: 120000, polling: 50 });
    return await page.evaluate(() => Module.salonFirstFrameMs);
  } finally {
    await browser.close();
  }
}

// The same owned salon as the desktop's benchmark: every station upgraded,
// every chair, every employee.
function busyRecord(record) {
  for (let s = 1; s <= 10; ++s) {
    record.equip[s] = true;
    for (const salon of [1, 2, 3]) record["upgrade" + salon][s] = 3;
  }
  for (let k = 0; k <= 3; ++k) record.equipKursi[k] = true;
  for (let e = 1; e <= 4; ++e) record.clerk[e] = true;
  return record;
}

async function busyDay(url, ticks) {
  const browser = await openBrowser();
  try {
    let page = await openGame(browser.context, url, "?automation=1&day=1-1");
    await page.evaluate(async (text) => {
      FS.writeFile("/save/WenaSalonSO.json", text);
      await new Promise((done, fail) => FS.syncfs(false, (e) => (e ? fail(e) : done())));
    }, JSON.stringify(busyRecord(JSON.parse(await page.evaluate(() => FS.readFile("/save/WenaSalonSO.json", { encoding: "utf8" }))))));
    await page.goto(url + "?automation=1&seed=1&day=3-15");
    await page.waitForFunction(() => window.salonReady === true, null, { timeout: 120000 });
    // A day's ticks at once, then a busy frame drawn whole 30 times.
    const day = JSON.parse(await page.evaluate((n) => Module.ccall("salon_bench", "string", ["number", "number"], [n, 30]), ticks));
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send("Performance.enable");
    const metrics = Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
    const wasm = await page.evaluate(() => (Module.HEAP8 ? Module.HEAP8.length : 0));
    return { ...day, wasmMB: wasm / MB, jsMB: metrics.JSHeapUsedSize / MB };
  } finally {
    await browser.close();
  }
}

const server = await serve();
try {
  const d = download();
  console.log("What a player downloads:");
  d.rows.forEach((r) => console.log(r));
  console.log(`  all            ${(d.raw / MB).toFixed(2).padStart(7)} MB  gzip ${(d.gzip / MB).toFixed(2).padStart(7)} MB  brotli ${(d.brotli / MB).toFixed(2).padStart(7)} MB   (goal: under 20 MB)`);
  const frames = [];
  for (let i = 0; i < 3; i++) frames.push(await firstFrame(server.url));
  frames.sort((a, b) => a - b);
  console.log(`First frame, cold cache (3 runs): ${frames.map((f) => (f / 1000).toFixed(2)).join(" / ")} s, median ${(frames[1] / 1000).toFixed(2)} s   (goal: under 3 s)`);
  const native = nativeDay();
  const web = await busyDay(server.url, native.ticksPerDay);
  const nativeFrame = native.tickMs + native.renderMs, webFrame = web.tickMs + web.renderMs;
  console.log(`Busiest salon-3 day (3-15), ${web.ticks} ticks:`);
  console.log(`  desktop: tick ${native.tickMs.toFixed(3)} ms + software frame ${native.renderMs.toFixed(2)} ms = ${nativeFrame.toFixed(2)} ms`);
  console.log(`  browser: tick ${web.tickMs.toFixed(3)} ms + WebGL frame ${web.renderMs.toFixed(2)} ms = ${webFrame.toFixed(2)} ms`);
  console.log(`  ratio browser / desktop: ${(webFrame / nativeFrame).toFixed(2)}x (ticks alone ${(web.tickMs / native.tickMs).toFixed(2)}x)   (goal: at most 3x)`);
  console.log(`Page memory after the day: wasm heap ${web.wasmMB.toFixed(1)} MB, JavaScript heap ${web.jsMB.toFixed(1)} MB (desktop peak ${native.peakMB.toFixed(1)} MB)`);
} finally {
  server.stop();
}
process.exit(0);
