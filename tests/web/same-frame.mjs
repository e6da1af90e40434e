// The same frame of the same seed, drawn by the browser build (its canvas,
// through WebGL) and by the desktop build (its screenshot), differs by no
// more than a small tolerance per pixel.
//
//   node same-frame.mjs NATIVE_SALON
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { check, command, openBrowser, openGame, run, serve } from "./browser.mjs";

const SEED = 5;
const STEPS = [
  { cmd: "show", window: "GameStep3", stage: 1, level: 2 },
  { cmd: "step", frames: 160 },
];
// Smoothing and blending round differently on a GPU: a channel may differ by
// this much, and a few pixels on the figures' edges by more.
const TOLERANCE = 40;
const MAX_FAR_SHARE = 0.015;
const MAX_MEAN = 2;

run(async () => {
  const native = process.argv[2];
  check(native, "give the desktop build's salon binary");
  const work = mkdtempSync(path.join(tmpdir(), "salon-frame-"));
  try {
    const nativePng = path.join(work, "native.png");
    const script = [...STEPS, { cmd: "screenshot", file: nativePng }, { cmd: "quit" }].map((c) => JSON.stringify(c)).join("\n");
    const ran = spawnSync(native, ["--headless", "--seed", String(SEED), "--data-dir", path.join(work, "data")],
      { input: script + "\n", encoding: "utf8", env: { ...process.env, SDL_AUDIODRIVER: "dummy" } });
    check(ran.status === 0, "the desktop build failed: " + ran.stderr);
    for (const line of ran.stdout.trim().split("\n")) check(JSON.parse(line).ok, "desktop: " + line);

    const server = await serve();
    const browser = await openBrowser();
    try {
      const page = await openGame(browser.context, server.url, `?automation=1&seed=${SEED}`);
      for (const c of STEPS) check((await command(page, c)).ok, "browser: " + JSON.stringify(c));
      // The driven page draws a few times a second: wait for a new picture,
      // without the page's own buttons over it.
      await page.evaluate(() => { document.getElementById("tools").style.display = "none"; });
      await page.waitForTimeout(800);
      const webPng = await page.locator("#canvas").screenshot();
      if (process.env.SALON_WEB_KEEP) { (await import("node:fs")).writeFileSync(process.env.SALON_WEB_KEEP + "/web.png", webPng); (await import("node:fs")).copyFileSync(nativePng, process.env.SALON_WEB_KEEP + "/native.png"); }
      const result = await page.evaluate(async ([a, b, tolerance]) => {
        const pixels = async (b64) => {
          const img = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob());
          const c = new OffscreenCanvas(img.width, img.height);
          const g = c.getContext("2d");
          g.drawImage(img, 0, 0);
          return { w: img.width, h: img.height, d: g.getImageData(0, 0, img.width, img.height).data };
        };
        const x = await pixels(a), y = await pixels(b);
        if (x.w !== y.w || x.h !== y.h) return { size: `${x.w}x${x.h} against ${y.w}x${y.h}` };
        let far = 0, worst = 0, sum = 0;
        for (let i = 0; i < x.d.length; i += 4) {
          const d = Math.max(Math.abs(x.d[i] - y.d[i]), Math.abs(x.d[i + 1] - y.d[i + 1]), Math.abs(x.d[i + 2] - y.d[i + 2]));
          worst = Math.max(worst, d);
          sum += d;
          if (d > tolerance) far++;
        }
        return { far: far / (x.w * x.h), worst, mean: sum / (x.w * x.h) };
      }, [readFileSync(nativePng).toString("base64"), webPng.toString("base64"), TOLERANCE]);
      check(!result.size, "the pictures differ in size: " + result.size);
      console.log(`mean difference ${result.mean.toFixed(2)}, worst ${result.worst}, ` +
        `${(100 * result.far).toFixed(3)}% of pixels beyond ${TOLERANCE}`);
      check(result.far <= MAX_FAR_SHARE && result.mean <= MAX_MEAN, "the browser's frame differs from the desktop's");
    } finally {
      await browser.close();
      server.stop();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
