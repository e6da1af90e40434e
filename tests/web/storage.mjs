// The saved record in the browser's storage:
// - a damaged stored record is set aside as it is, never deleted, and the
//   backup loads, as on the desktop;
// - a browser that refuses storage (as a private window may) plays on and
//   shows the save notice.
import { check, command, openBrowser, openGame, run, serve } from "./browser.mjs";

function findNamed(node, name) {
  if (!node) return null;
  if (node.name === name) return node;
  for (const c of node.children || []) {
    const found = findNamed(c, name);
    if (found) return found;
  }
  return null;
}

async function saveNoticeShown(page) {
  const tree = await command(page, { cmd: "tree", path: "", depth: 4 });
  const notice = findNamed(tree.tree, "saveNotice");
  return !!notice && notice.visible !== false;
}

async function damagedRecordIsSetAside(url) {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, url, "?automation=1&day=1-1");
    check((await command(page, { cmd: "step", frames: 5 })).ok, "the day did not start");
    // A backup worth loading, and a record the game cannot read.
    await page.evaluate(async () => {
      const record = JSON.parse(FS.readFile("/save/WenaSalonSO.json", { encoding: "utf8" }));
      record.totalUang = 4321;
      FS.writeFile("/save/WenaSalonSO.json.bak", JSON.stringify(record));
      FS.writeFile("/save/WenaSalonSO.json", '{"totalUang": 12, damaged');
      await new Promise((done, fail) => FS.syncfs(false, (e) => (e ? fail(e) : done())));
    });
    await page.reload();
    await page.waitForFunction(() => window.salonReady === true, null, { timeout: 120000 });
    check((await command(page, { cmd: "step", frames: 5 })).ok, "the day did not start after the reload");
    const record = (await command(page, { cmd: "record" })).record;
    check(record.totalUang === 4321, `the backup did not load (totalUang ${record.totalUang})`);
    const aside = await page.evaluate(() => FS.readdir("/save")
      .filter((n) => n.startsWith("WenaSalonSO.json.broken-"))
      .map((n) => FS.readFile("/save/" + n, { encoding: "utf8" })));
    check(aside.length === 1 && aside[0].includes("damaged"), "the damaged record was not set aside as it was");
  } finally {
    await browser.close();
  }
}

async function refusedStoragePlaysOn(url) {
  const browser = await openBrowser();
  try {
    await browser.context.addInitScript(() => {
      indexedDB.open = () => { throw new DOMException("The user denied permission to access the database.", "SecurityError"); };
    });
    const page = await openGame(browser.context, url, "?automation=1&day=1-1");
    // The store of the day's start fails at its sync, a turn later.
    check((await command(page, { cmd: "step", frames: 2 })).ok, "the day did not start");
    await page.waitForFunction(() => !Module.salonSyncing);
    check((await command(page, { cmd: "step", frames: 20 })).ok, "the day stopped");
    check(await saveNoticeShown(page), "no save notice when the browser refuses storage");
    const game = await command(page, { cmd: "game" });
    check(game.windows.includes("windowGameStep3"), "the day is not playing on: " + JSON.stringify(game.windows));
  } finally {
    await browser.close();
  }
}

run(async () => {
  const server = await serve();
  try {
    await damagedRecordIsSetAside(server.url);
    console.log("a damaged record is set aside and the backup loads");
    await refusedStoragePlaysOn(server.url);
    console.log("refused storage: the day plays on and the save notice shows");
  } finally {
    server.stop();
  }
});
