// The browser build behind the desktop's command line for automation: reads
// protocol lines on standard input and answers each on standard output, as
// `salon --headless` does, by calling the page's protocol function. So the
// same outside scripts (tools/checks/autoplay.py) drive the game in Chromium.
//
//   node tests/web/relay.mjs --headless --data-dir DIR [--seed N] [--day S-D]
//
// DIR holds the browser's profile (its IndexedDB is the game's data folder):
// a second run with the same DIR is the page loaded again. At the end of
// input the page is left as a player leaves it ("exiting", so the record is
// stored) and the relay waits for the store to reach IndexedDB.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import readline from "node:readline";
import { openBrowser, openGame, run, serve } from "./browser.mjs";

function option(name) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : undefined;
}

run(async () => {
  const dataDir = option("--data-dir");
  if (!dataDir) throw new Error("--data-dir is needed: the browser's profile is kept there");
  mkdirSync(dataDir, { recursive: true });
  const query = new URLSearchParams({ automation: "1", seed: option("--seed") || "1" });
  if (option("--day")) query.set("day", option("--day"));
  // The page's storage belongs to its address, port and all: a profile is
  // served on the port it was first served on.
  const portFile = path.join(dataDir, "browser-port");
  const port = existsSync(portFile) ? Number(readFileSync(portFile, "utf8")) : 0;
  const server = await serve(undefined, port);
  writeFileSync(portFile, String(server.port));
  const browser = await openBrowser({ profile: path.join(path.resolve(dataDir), "browser-profile") });
  try {
    const page = await openGame(browser.context, server.url, "?" + query);
    const lines = readline.createInterface({ input: process.stdin, terminal: false });
    for await (const line of lines) {
      const reply = await page.evaluate((l) => window.salon.command(l), line);
      process.stdout.write(reply + "\n");
      // As the game's own run ends on quit.
      if (/"cmd"\s*:\s*"quit"/.test(line)) break;
    }
    await page.evaluate(() => Module.ccall("salon_page_event", null, ["number"], [2]));
    await page.waitForFunction(() => !Module.salonSyncing, null, { timeout: 30000 });
  } finally {
    await browser.close();
    server.stop();
  }
});
