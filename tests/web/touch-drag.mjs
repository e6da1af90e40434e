// A finger drags a waiting customer to a station: touch events (no mouse)
// act as the desktop's mouse, and a second finger put down meanwhile is
// ignored.
import { check, command, openBrowser, openGame, run, serve } from "./browser.mjs";

const KINDS = { Bath: 1, Cut: 3, Blow: 5, Cream: 7, Mani: 9 };

async function get(page, p, ...props) {
  const r = await command(page, { cmd: "get", path: p, props });
  check(r.ok, "get " + p + ": " + r.error);
  return r.values;
}

run(async () => {
  const server = await serve();
  const browser = await openBrowser({ hasTouch: true, isMobile: false });
  try {
    const page = await openGame(browser.context, server.url, "?automation=1&seed=3");
    check((await command(page, { cmd: "show", window: "GameStep3", stage: 1, level: 2 })).ok, "no day 1-2");
    // The first customer to sit down and ask for a service.
    let customer = null, kind = null;
    for (let i = 0; i < 200 && !customer; i++) {
      await command(page, { cmd: "step", frames: 5 });
      for (const c of (await command(page, { cmd: "customers" })).customers) {
        if (!c.fields.draggable) continue;
        const balloon = await get(page, c.path + "/oBalon", "currentLabel", "visible");
        if (balloon.visible && KINDS[balloon.currentLabel]) {
          customer = c.path;
          kind = balloon.currentLabel;
          break;
        }
      }
    }
    check(customer, "no customer waited to be served");
    const figure = await get(page, customer, "x", "y", "height");
    const station = await get(page, `GameStep3/oStation${KINDS[kind]}`, "x", "y", "width", "height");
    const from = { x: figure.x, y: figure.y - figure.height / 2 };
    const to = { x: station.x + station.width / 2, y: station.y + station.height };

    const cdp = await browser.context.newCDPSession(page);
    // Each touch reaches the game at the page's next frame and the day's next tick.
    const touch = async (type, points) => {
      await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      check((await command(page, { cmd: "step", frames: 1 })).ok, "step");
    };
    const finger = (p, id = 0) => ({ x: p.x, y: p.y, id });
    const stray = { x: 700, y: 420 };
    await touch("touchStart", [finger(from)]);
    const steps = 10;
    for (let i = 1; i <= steps; i++) {
      const at = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
      // Halfway, a second finger comes down elsewhere and stays.
      const second = i >= steps / 2;
      if (i === steps / 2) await touch("touchStart", [finger(at), finger(stray, 1)]);
      await touch("touchMove", second ? [finger(at), finger(stray, 1)] : [finger(at)]);
    }
    await touch("touchEnd", []);
    await command(page, { cmd: "step", frames: 2 });
    const served = (await command(page, { cmd: "customers" })).customers.find((c) => c.path === customer);
    check(served && served.fields.tempatCust === `${kind}${KINDS[kind]}`,
      `the customer is at ${served && served.fields.tempatCust}, not at ${kind}${KINDS[kind]}`);
    console.log(`${customer} dragged by a finger to ${served.fields.tempatCust}`);
  } finally {
    await browser.close();
    server.stop();
  }
});
