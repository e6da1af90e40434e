// The game kept like an app on a phone's home screen:
// - the manifest parses and names icons that exist, at their sizes;
// - after a first visit the page loads again with the network cut off and
//   reaches the day map with the saved progress;
// - a second build's worker takes over at a following start, progress kept;
// - held upright, a phone shows the notice and the day pauses; turned, both go.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { check, command, openBrowser, openGame, run, serve, webDir } from "./browser.mjs";

const MONEY = 777;

function pngSize(file) {
  const b = readFileSync(file);
  check(b.toString("latin1", 1, 4) === "PNG", file + " is no PNG");
  return `${b.readUInt32BE(16)}x${b.readUInt32BE(20)}`;
}

function manifestNamesItsIcons(folder) {
  const manifest = JSON.parse(readFileSync(path.join(folder, "manifest.webmanifest"), "utf8"));
  check(manifest.name && manifest.short_name && manifest.start_url === "./" && manifest.scope === "./", "manifest's names or addresses");
  check(manifest.display === "fullscreen" && manifest.orientation === "landscape", "manifest's display or orientation");
  const purposes = new Set();
  for (const icon of manifest.icons) {
    check(pngSize(path.join(folder, icon.src)) === icon.sizes, `${icon.src} is not ${icon.sizes}`);
    purposes.add(icon.purpose);
  }
  check(["192x192", "512x512"].every((s) => manifest.icons.some((i) => i.sizes === s)) && purposes.has("maskable"),
    "the manifest lacks a 192 px, a 512 px or a maskable icon");
  const page = readFileSync(path.join(folder, "index.html"), "utf8");
  check(page.includes('rel="manifest"') && page.includes('rel="apple-touch-icon"'), "the page does not link the manifest and touch icon");
}

// Polls an async test in the page (waitForFunction takes only plain ones).
async function until(page, test, what, ms = 60000) {
  for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(250)) {
    if (await page.evaluate(test)) return;
  }
  throw new Error("timed out waiting for " + what);
}

// The worker controls the page once it has cached the whole build.
async function offlineCopyReady(page) {
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 60000, polling: 200 });
}

async function toDayMap(page) {
  for (const [tap, frames] of [["Preloader/bPlay", 200], ["MainMenu/bPlay", 40]]) {
    check((await command(page, { cmd: "step", frames })).ok, "step");
    check((await command(page, { cmd: "tap", path: tap })).ok, "tap " + tap);
  }
  await command(page, { cmd: "step", frames: 40 });
  const game = await command(page, { cmd: "game" });
  check(game.windows.includes("windowTask"), "the day map is not shown: " + JSON.stringify(game.windows));
}

async function storedMoney(page) {
  return (await command(page, { cmd: "record", stored: true })).record.totalUang;
}

async function offlineAndUpdate() {
  const first = await serve();
  const browser = await openBrowser();
  const copy = mkdtempSync(path.join(tmpdir(), "salon-build2-"));
  let second = null;
  try {
    const page = await openGame(browser.context, first.url, "?automation=1&day=1-1");
    await page.evaluate(async (money) => {
      const record = JSON.parse(FS.readFile("/save/WenaSalonSO.json", { encoding: "utf8" }));
      record.totalUang = money;
      FS.writeFile("/save/WenaSalonSO.json", JSON.stringify(record));
      await new Promise((done, fail) => FS.syncfs(false, (e) => (e ? fail(e) : done())));
    }, MONEY);
    await offlineCopyReady(page);

    await browser.context.setOffline(true);
    await page.goto(first.url + "?automation=1");
    await page.waitForFunction(() => window.salonReady === true, null, { timeout: 60000 });
    await toDayMap(page);
    check(await storedMoney(page) === MONEY, "offline, the saved progress is not there");
    await browser.context.setOffline(false);

    // Another build at the same address: a changed page and worker.
    first.stop();
    cpSync(webDir, copy, { recursive: true });
    const worker = readFileSync(path.join(copy, "sw.js"), "utf8").replace(/const BUILD = "([0-9a-f]+)"/, 'const BUILD = "$1b"');
    writeFileSync(path.join(copy, "sw.js"), worker);
    writeFileSync(path.join(copy, "salon-page.js"), readFileSync(path.join(copy, "salon-page.js"), "utf8") + "\nwindow.salonSecondBuild = true;\n");
    second = await serve(copy, first.port);
    let taken = false;
    for (let start = 0; start < 8 && !taken; start++) {
      // The page may load itself again at once (the new worker taking over):
      // only the navigation's start is waited for, then the game.
      // A start that meets the old worker handing over may be cut short:
      // it is a start like any other.
      try {
        await page.goto(second.url + "?automation=1", { waitUntil: "commit" });
      } catch (e) {
        if (!/ERR_ABORTED/.test(e.message)) throw e;
        await page.waitForTimeout(500);
        continue;
      }
      await page.waitForFunction(() => window.salonReady === true, null, { timeout: 60000 });
      taken = await page.evaluate(async () => window.salonSecondBuild === true &&
        (await caches.keys()).every((k) => k.endsWith("b")));
      // The new worker installs (caches the whole build) in the background;
      // the start after that takes it.
      if (!taken) {
        // Installed: its cache is there (it may even be active already).
        await until(page, async () => {
          const registration = await navigator.serviceWorker.getRegistration();
          return (await caches.keys()).some((k) => k.endsWith("b")) && !registration.installing;
        }, "the second build's worker to install");
      }
    }
    check(taken, "the second build's worker did not take over (or an old cache was left)");
    check(await storedMoney(page) === MONEY, "the update lost the saved progress");
  } finally {
    await browser.close();
    if (second) second.stop();
    first.stop();
    rmSync(copy, { recursive: true, force: true });
  }
}

async function uprightPhonePauses() {
  const server = await serve();
  const browser = await openBrowser({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  try {
    const page = await openGame(browser.context, server.url, "?automation=1&day=1-2");
    await command(page, { cmd: "step", frames: 40 });
    const playing = (await command(page, { cmd: "game" })).state;
    const shown = () => page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");
    check(!(await shown()), "the turn notice shows in landscape");
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForFunction(() => document.body.classList.contains("turn"));
    check(await shown(), "no turn notice in portrait");
    await command(page, { cmd: "step", frames: 2 });
    const upright = (await command(page, { cmd: "game" })).state;
    check(upright !== playing, "the day did not pause in portrait");
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => !document.body.classList.contains("turn"));
    await command(page, { cmd: "step", frames: 2 });
    check((await command(page, { cmd: "game" })).state === playing, "the day did not go on when turned back");
  } finally {
    await browser.close();
    server.stop();
  }
}

run(async () => {
  manifestNamesItsIcons(webDir);
  console.log("the manifest names its icons");
  await offlineAndUpdate();
  console.log("offline with the saved progress; a second build took over and kept it");
  await uprightPhonePauses();
  console.log("upright: the notice and a paused day; turned: both gone");
});
