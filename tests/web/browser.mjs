// What every browser test and the web benchmark share: Debian's Chromium
// found on PATH (or in SALON_CHROMIUM), driven by playwright-core, a fresh
// profile each run, and the web build served from 127.0.0.1.
import { spawn } from "node:child_process";
import { accessSync, constants, existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
// The browser build under test.
export const webDir = process.env.SALON_WEB_DIR || path.join(repo, "build/web");

export function findChromium() {
  if (process.env.SALON_CHROMIUM) return process.env.SALON_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "chromium-headless-shell"]) {
      const file = path.join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error("no chromium on PATH; install Debian's chromium or set SALON_CHROMIUM");
}

// The flags keep a closed network quiet and the run its own.
const FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];

// Serves folder on port (0: a free one); resolves to { url, port, stop }.
export function serve(folder = webDir, port = 0) {
  return new Promise((resolve, reject) => {
    if (!existsSync(path.join(folder, "salon.wasm"))) {
      reject(new Error(`no web build in ${folder}: make it with sh tools/web.sh --build-only`));
      return;
    }
    const server = spawn("python3", [path.join(repo, "tools/web_serve.py"), "--port", String(port), folder],
      { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", (chunk) => {
      const url = String(chunk).trim();
      resolve({ url, port: Number(new URL(url).port), stop: () => server.kill() });
    });
    server.on("exit", (code) => reject(new Error(`the page's server stopped (${code})`)));
  });
}

// A browser with a new, empty profile (removed by close()), or with the
// profile folder options.profile, kept.
export async function openBrowser(options = {}) {
  const kept = !!options.profile;
  const profile = options.profile || mkdtempSync(path.join(tmpdir(), "salon-web-"));
  // Chromium refuses to start as root with its sandbox on; nobody else needs it off.
  const asRoot = typeof process.getuid === "function" && process.getuid() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !asRoot,
    args: FLAGS,
    viewport: options.viewport || { width: 800, height: 480 },
    deviceScaleFactor: options.deviceScaleFactor || 1,
    hasTouch: !!options.hasTouch,
    isMobile: !!options.isMobile,
  });
  return {
    context,
    async close() {
      await context.close();
      if (!kept) rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the game at url + query and waits until it runs.
export async function openGame(context, url, query = "", timeout = 120000) {
  const page = context.pages()[0] || (await context.newPage());
  page.on("console", (m) => { if (process.env.SALON_WEB_VERBOSE) console.log("page:", m.text()); });
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await page.goto(url + query);
  await page.waitForFunction(() => window.salonReady === true, null, { timeout });
  return page;
}

// One protocol line through the page; the reply as an object.
export async function command(page, cmd) {
  const line = typeof cmd === "string" ? cmd : JSON.stringify(cmd);
  return JSON.parse(await page.evaluate((l) => window.salon.command(l), line));
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Runs main, reporting a failure with its message and a non-zero exit.
export async function run(main) {
  try {
    await main();
  } catch (e) {
    console.error(e.stack || String(e));
    process.exit(1);
  }
  process.exit(0);
}
