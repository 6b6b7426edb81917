// Any site's numbers: picked by pointer, from a line and by typing, they are
// those of the run computed plainly in the test; the picture marks the site;
// the address brings the pick back; plane 25 in speed and in density is the
// plain renderer's picture.

import assert from "node:assert/strict";
import { before } from "node:test";

import { plainRun } from "./plain_lattice.mjs";
import { assertWithinBound } from "./picture_match.mjs";
import { desktopPicture, inEachEngine, openPage, views } from "./world_page.mjs";

let plain;
before(() => { plain = plainRun([30, 54]); });

// Where the first camera, its eye at (100, 0, 2) looking down -x with z up
// and +y to the right, shows a site in a view width x height: the lattice
// is turned half round z, its planes along x.
function projected([column, row, plane], width, height) {
  const [x, y, z] = [24 - plane, 25 - column, row - 25];
  const tan = Math.tan(22.5 * Math.PI / 180) * (100 - x);
  return [(y / tan + 1) / 2 * width, (1 - (z - 2) / (tan * height / width)) / 2 * height];
}

const WORDS = /^Column (\d+), row (\d+), plane (\d+) at step (\d+): tracer (\S+), density (\S+), speed (\S+)$/;
const siteText = (world) => world.evaluate(() => document.getElementById("site").textContent);
const saysSite = (world, start) => world.waitFor(
  (start) => document.getElementById("site").textContent.startsWith(start), start);

// The page's words at the step shown read back as the plain run's floats.
async function assertPlainValues(world, site, step) {
  const text = await siteText(world);
  const found = WORDS.exec(text);
  assert.ok(found, `not a site's words: ${text}`);
  assert.deepEqual(found.slice(1, 5).map(Number), [...site, step], text);
  const expected = plain.at(step, ...site);
  ["tracer", "density", "speed"].forEach((name, i) => {
    const word = found[5 + i];
    const value = Math.fround(word === "infinity" ? Infinity : Number(word));
    assert.ok(Object.is(value, expected[name]), `${name}: ${word}, plainly ${expected[name]}`);
  });
}

inEachEngine((test, engine) => {
  test("a site picked by pointer, line and typing has the plain run's values; its address " +
       "brings it back", async () => {
    const [width, height] = views.viewport;
    const world = await openPage(engine.browser, { width, height });
    await world.ready();
    await world.step(30);
    await world.choose("colour", "speed");
    await world.choose("plane", "25");
    const unmarked = await world.picture();
    assertWithinBound(unmarked, desktopPicture("plane-25-after-30-steps-speed"),
                      `plane 25 after 30 steps, speed [${engine.name}]`);

    // A click on the site's point picks it, and marks it there alone.
    const box = await world.canvasBox();
    const [x, y] = projected([30, 20, 25], box.width, box.height);
    await world.drag(1, [[x, y], [x, y]]);
    await assertPlainValues(world, [30, 20, 25], 30);
    assert.deepEqual(await world.evaluate(() => ["site-column", "site-row", "site-plane"]
      .map((id) => document.getElementById(id).value)), ["30", "20", "25"]);
    const marked = await world.picture();
    let changed = 0;
    for (let i = 0; i < marked.pixels.length; i += 3) {
      if (marked.pixels.compare(unmarked.pixels, i, i + 3, i, i + 3) === 0) continue;
      const [px, py] = [(i / 3) % marked.width, Math.floor(i / 3 / marked.width)];
      assert.ok(Math.hypot(px - x, py - y) <= 16, `a change at (${px}, ${py}), off the site`);
      changed++;
    }
    assert.ok(changed >= 20, `the marker changed ${changed} pixels`);
    // A drag from a point turns the view and picks nothing.
    await world.drag(1, [[x + 60, y], [x + 140, y + 20]]);
    await assertPlainValues(world, [30, 20, 25], 30);
    const made = await world.picture();
    // Copy link gives the address as it stands, even if still to be written.
    await world.evaluate(() => {
      Object.defineProperty(navigator, "clipboard", { configurable: true, value: {
        writeText: (text) => Promise.resolve(window.copied = text),
      } });
    });
    await world.click("#copy-link");
    await world.waitFor(() => window.copied);
    const address = (await world.evaluate(() => window.copied)).replace(/^[^#]*/, "");
    assert.match(address, /&site=30,20,25$/);
    assert.deepEqual(await world.errors(), []);
    await world.close();

    // The address opens as the same picture and numbers, which then follow
    // the step shown.
    const again = await openPage(engine.browser, { width, height, hash: address });
    await again.ready();
    await again.waitFor(() => document.getElementById("step-count").textContent === "30");
    assert.ok((await again.picture()).pixels.equals(made.pixels), "the address's picture");
    await assertPlainValues(again, [30, 20, 25], 30);
    await again.step(24);
    await assertPlainValues(again, [30, 20, 25], 54);
    // A click where no point is near lets the site go.
    await again.drag(1, [[3, 3], [3, 3]]);
    await saysSite(again, "No site");
    await again.waitFor(() => !location.hash.includes("site="));
    await again.evaluate(() => { location.hash = "#step=54&colour=density&plane=25"; });
    await again.waitFor(() => location.hash === "#step=54&colour=density&plane=25");
    assertWithinBound(await again.picture(), desktopPicture("plane-25-after-54-steps-density"),
                      `plane 25 after 54 steps, density [${engine.name}]`);

    // A line "Lattice 3" picks column 3 of row 9 in plane 25; typing picks
    // any site; Escape lets it go.
    await again.click('#lines .site-line[data-line="3"]');
    await saysSite(again, "Column 3,");
    await assertPlainValues(again, [3, 9, 25], 54);
    for (const [id, figure] of [["site-column", "30"], ["site-row", "20"], ["site-plane", "25"]]) {
      await again.evaluate((id) => document.getElementById(id).select(), id);
      for (const digit of figure) await again.press(digit);
      await again.press("Tab");
    }
    await saysSite(again, "Column 30,");
    await assertPlainValues(again, [30, 20, 25], 54);
    await again.press("Escape");
    await saysSite(again, "No site");
    assert.deepEqual(await again.errors(), []);
    await again.close();
  });
});
