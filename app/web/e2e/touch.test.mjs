// A child on a phone plays with a finger on the touchscreen from the consent screen to the dough.

import { after, before, test } from "node:test";
import * as kitchen from "./kitchen.mjs";

let site;
let browser;
before(async () => {
  site = await kitchen.startSite();
  browser = await kitchen.openBrowser(kitchen.phone);
});
after(async () => {
  await browser?.close();
  await kitchen.stopSite(site);
});

test("phone, 844×390 landscape, touch: plays from the consent screen to the dough", async (t) => {
  const page = await kitchen.openGame(browser.context, site.url);
  const steps = await kitchen.playToDough(await kitchen.fingerFor(page, { touch: true }), "web-844x390.png");
  t.diagnostic(`the shop: ${steps.join(", ")}`);
});
