// Any site's numbers: picked by pointer, from a line and by typing, they are
// those of the run computed plainly in the test; the picture marks the site;
// the address brings the pick back; plane 25 in speed and in density is the
// plain renderer's picture.

import assert from "node:assert/strict";
import { before } from "node:test";

import { PlainLattice } from "./plain_lattice.mjs";
import { assertWithinBound } from "./picture_match.mjs";
import { desktopPicture, inEachEngine, openPage, views } from "./world_page.mjs";

// The run's values at steps 30 and 54, by site, computed once for every
// engine.
const plain = {};
before(() => {
  const lattice = new PlainLattice();
  for (let step = 1; step <= 54; step++) {
    lattice.step();
    if (step === 30 || step === 54) plain[step] = lattice.copy();
  }
});

// Where the first camera (elevation 0, azimuth 0, distance 100, looking at
// (0, 0, 2)) shows a site, in the pixels of a view width x height: the
// lattice is turned half round z, its planes along x.
function projected([column, row, plane], width, height) {
  const [x, y, z] = [24 - plane, 25 - column, row - 25];
  // The eye at (100, 0, 2) looks down -x, z up: right is +y.
  const depth = 100 - x;
  const tan = Math.tan(22.5 * Math.PI / 180);
  const ndcX = y / (depth * tan);
  const ndcY = (z - 2) / (depth * tan * height / width);
  return [(ndcX + 1) / 2 * width, (1 - ndcY) / 2 * height];
}

const NONE = /^No site is picked/;

// The page's words for a site, read back: the site, the step and the three
// values as floats.
function readSite(text) {
  const found = /^Column (\d+), row (\d+), plane (\d+) at step (\d+): tracer (\S+), density (\S+), speed (\S+)$/.exec(text);
  assert.ok(found, `not a site's words: ${text}`);
  const value = (word) => Math.fround(word === "infinity" ? Infinity : word === "-infinity"
    ? -Infinity : Number(word));
  const [column, row, plane, step] = found.slice(1, 5).map(Number);
  const [tracer, density, speed] = found.slice(5).map(value);
  return { site: [column, row, plane], step, values: { tracer, density, speed } };
}

/** The words at `step` say the plain run's values of the site. */
function assertPlainValues(text, site, step) {
  const read = readSite(text);
  assert.deepEqual([read.site, read.step], [site, step], text);
  const expected = plain[step].at(...site);
  for (const name of ["tracer", "density", "speed"]) {
    assert.ok(Object.is(read.values[name], expected[name]),
              `${name} at step ${step}: the page says ${read.values[name]}, ` +
              `the plain run ${expected[name]}`);
  }
}

const siteText = (world) => world.evaluate(() => document.getElementById("site").textContent);

inEachEngine((test, engine) => {
  test("a site picked by pointer, line and typing has the plain run's values; its address " +
       "brings it back", async () => {
    const [width, height] = views.viewport;
    const world = await openPage(engine.browser, { width, height });
    await world.ready();
    assert.match(await siteText(world), NONE);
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
    assertPlainValues(await siteText(world), [30, 20, 25], 30);
    assert.deepEqual(await world.evaluate(() => ["site-column", "site-row", "site-plane"]
      .map((id) => document.getElementById(id).value)), ["30", "20", "25"]);
    const marked = await world.picture();
    let changed = 0;
    for (let i = 0; i < marked.pixels.length; i += 3) {
      if (marked.pixels.compare(unmarked.pixels, i, i + 3, i, i + 3) === 0) continue;
      const [px, py] = [(i / 3) % marked.width, Math.floor(i / 3 / marked.width)];
      assert.ok(Math.abs(px - x) <= 12 && Math.abs(py - y) <= 12,
                `the picture changed at (${px}, ${py}), away from the site at (${x}, ${y})`);
      changed++;
    }
    assert.ok(changed >= 20, `the marker changed ${changed} pixels`);
    // A drag from a point turns the view and picks nothing.
    await world.drag(1, [[x + 60, y], [x + 140, y + 20]]);
    assertPlainValues(await siteText(world), [30, 20, 25], 30);
    const made = await world.picture();
    // Copy link, the address as it stands, even if still to be written.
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

    // The address opens as the same picture and numbers.
    const again = await openPage(engine.browser, { width, height, hash: address });
    await again.ready();
    await again.waitFor(() => document.getElementById("step-count").textContent === "30");
    assert.ok((await again.picture()).pixels.equals(made.pixels), "the address's picture");
    assertPlainValues(await siteText(again), [30, 20, 25], 30);

    // The words follow the step shown; a click where no point is near lets
    // the site go.
    await again.step(24);
    assertPlainValues(await siteText(again), [30, 20, 25], 54);
    await again.drag(1, [[3, 3], [3, 3]]);
    assert.match(await siteText(again), NONE);
    await again.waitFor(() => !location.hash.includes("site="));
    // The plain renderer's camera is the first one.
    await again.evaluate(() => { location.hash = "#step=54&colour=density&plane=25"; });
    await again.waitFor(() => location.hash === "#step=54&colour=density&plane=25");
    assertWithinBound(await again.picture(), desktopPicture("plane-25-after-54-steps-density"),
                      `plane 25 after 54 steps, density [${engine.name}]`);

    // A line "Lattice 3" picks column 3 of row 9 in plane 25; typing picks
    // any site; Escape lets it go.
    await again.click('#lines .site-line[data-line="3"]');
    await again.waitFor(() => document.getElementById("site").textContent.startsWith("Column 3,"));
    assertPlainValues(await siteText(again), [3, 9, 25], 54);
    for (const [id, figure] of [["site-column", "30"], ["site-row", "20"], ["site-plane", "25"]]) {
      await again.evaluate((id) => document.getElementById(id).select(), id);
      for (const digit of figure) await again.press(digit);
      await again.press("Tab");
    }
    await again.waitFor(() => document.getElementById("site").textContent.startsWith("Column 30,"));
    assertPlainValues(await siteText(again), [30, 20, 25], 54);
    await again.press("Escape");
    await again.waitFor(() => document.getElementById("site").textContent.startsWith("No site"));
    assert.deepEqual(await again.errors(), []);
    await again.close();
  });
});
