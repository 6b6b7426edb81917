// Makes the README's pictures of the page in headless Chromium at 1024 x
// 768, the desktop window's shape: docs/page.png, the steps and the drag of
// docs/world.png; docs/plane-25.png, plane 25 alone in magnitude colours at
// step 54. Run it after scripts/web.sh --test, which builds the page and
// installs what this needs.

import { execFileSync } from "node:child_process";
import { join } from "node:path";

import { launchEngine, openPage, root } from "../tests/web/world_page.mjs";

const [width, height] = [1024, 768];
const pictures = {
  "page.png": async (world) => {
    await world.step(14);
    await world.drag(1, [[400, 300], [340, 200]]);
  },
  "plane-25.png": async (world) => {
    await world.step(54);
    await world.choose("colour", "magnitude");
    await world.choose("plane", "25");
    // The focus off the control, so that no ring is drawn round it.
    await world.evaluate(() => document.activeElement.blur());
  },
};
const browser = await launchEngine("chromium");
try {
  for (const [name, make] of Object.entries(pictures)) {
    const world = await openPage(browser, { width, height });
    await world.ready();
    await make(world);
    await world.settle();
    const output = join(root, "docs", name);
    const shot = await world.tab.screenshot({ x: 0, y: 0, width, height });
    execFileSync("convert", ["png:-", "-strip", output], { input: shot });
    await world.close();
    console.log(`wrote ${output}`);
  }
} finally {
  await browser.close();
}
