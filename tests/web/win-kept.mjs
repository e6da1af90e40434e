// Day 1-1 played to a win in the browser by the desktop's own player script
// (tools/checks/autoplay.py through the relay), then the page loaded again in the
// same browser profile: the win is still there.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { check, repo, run } from "./browser.mjs";

const relay = path.join(repo, "tests/web/salon-browser");

run(async () => {
  const data = mkdtempSync(path.join(tmpdir(), "salon-win-"));
  try {
    const played = spawnSync("python3", ["-m", "tools.checks.autoplay", "--salon", relay, "--stage", "1", "--level", "1",
      "--data-dir", data, "--from-start", "--expect", "win"], { cwd: repo, encoding: "utf8" });
    check(played.status === 0, "the day was not won in the browser:\n" + played.stdout + played.stderr);
    const result = JSON.parse(played.stdout.trim().split("\n").pop());
    const money = result.record.moneyLvl[1];
    check(money > 0, "the win's takings are not in the record");

    // Loaded again: what the page stored in IndexedDB.
    const again = spawnSync(relay, ["--headless", "--data-dir", data],
      { input: '{"cmd":"record","stored":true}\n{"cmd":"quit"}\n', encoding: "utf8" });
    check(again.status === 0, "the page did not load again: " + again.stderr);
    const stored = JSON.parse(again.stdout.split("\n")[0]);
    check(stored.ok, "record: " + again.stdout);
    check(stored.record.moneyLvl[1] === money, `after the reload day 1-1 holds ${stored.record.moneyLvl[1]}, not ${money}`);
    check(stored.record.levelBuka >= 1 && stored.record.totalUang === result.record.totalUang, "the reload lost the takings");
    console.log(`won with ${money}; kept after the reload`);
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
});
