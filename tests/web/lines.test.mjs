// What the page prints as Run and Step go on: the lines panel holds exactly
// what the desktop program writes to its standard output. Save, and the
// panel as the page moves in time: time.test.mjs.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { desktopLines, inEachEngine, openPage, root } from "./world_page.mjs";

const reference = readFileSync(join(root, "tests", "data", "stdout-30-steps.txt"), "utf8");

inEachEngine((test, engine) => {
  test("Run steps at its speed until Pause, and the count follows", async () => {
    const world = await openPage(engine.browser);
    await world.ready();
    const count = () => world.evaluate(() => Number(document.getElementById("step-count").textContent));
    const label = () => world.evaluate(() => document.getElementById("run").textContent);
    await world.click("#run");
    assert.equal(await label(), "Pause");
    await world.waitFor(() => Number(document.getElementById("step-count").textContent) >= 10);
    await world.click("#run");
    assert.equal(await label(), "Run");
    await world.settle();
    const steps = await count();
    await world.settle();
    assert.equal(await count(), steps, "paused");
    const lines = await world.lines();
    assert.equal(lines.split("\n").length - 1, 11 * steps);
    assert.ok(steps <= 60, `${steps} steps`);
    assert.equal(lines, desktopLines("60-steps").slice(0, lines.length));
    await world.close();
  });

  test("the Step button steps as f does, and the panel follows the last line", async () => {
    const world = await openPage(engine.browser);
    await world.ready();
    for (let i = 0; i < 40; i++) await world.click("#step");
    await world.settle();
    assert.equal((await world.lines()).slice(0, reference.length), reference);
    assert.equal(await world.lineCount(), 40 * 11);
    const below = await world.evaluate(() => {
      const panel = document.getElementById("lines");
      return panel.scrollHeight - panel.scrollTop - panel.clientHeight;
    });
    assert.ok(below <= 1, `${below} px below the view`);
    await world.close();
  });
});
