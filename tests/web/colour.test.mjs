// Colour by order of magnitude and one plane at a time: the page's pictures
// against the tests' plain renderer's, the source's colour at the start, the
// colour bar against what is drawn, and the desktop's picture back once both
// choices are at their defaults again.

import assert from "node:assert/strict";

import { assertWithinBound } from "./picture_match.mjs";
import { desktopPicture, inEachEngine, openPage, views } from "./world_page.mjs";

// 0.42's entry of the map, as the map's native test pins it.
const ENTRY_OF_0_42 = 41;

const key = (r, g, b) => (r << 16) | (g << 8) | b;

// The picture's colours, with how many pixels have each.
function colours({ pixels }) {
  const found = new Map();
  for (let i = 0; i < pixels.length; i += 3) {
    const k = key(pixels[i], pixels[i + 1], pixels[i + 2]);
    found.set(k, (found.get(k) ?? 0) + 1);
  }
  return found;
}

// Lit by the scene's light: black, the shell's blue and the cube's faces.
const LIT = [[0, 0, 0], [20, 119, 198], [0, 198, 0], [198, 99, 0], [198, 0, 0], [198, 198, 0],
             [0, 0, 198], [198, 0, 198]].map((c) => key(...c));

inEachEngine((test, engine) => {
  test("magnitude and one plane draw as the plain renderer does; the bar has the colours drawn",
       async () => {
    const [width, height] = views.viewport;
    let world = await openPage(engine.browser, { width, height });
    await world.ready();
    // The bar's colours: its canvas holds the map, an entry a pixel.
    const [map, infinite] = await world.evaluate(() => {
      const { data } = document.getElementById("colour-map").getContext("2d")
        .getImageData(0, 0, 256, 1);
      const swatch = getComputedStyle(document.getElementById("infinite-swatch")).backgroundColor;
      const key = (r, g, b) => (r << 16) | (g << 8) | b;
      return [[...Array(256).keys()].map((i) => key(...data.slice(4 * i, 4 * i + 3))),
              key(...swatch.match(/\d+/g).map(Number))];
    });
    const barColours = new Set([...map, infinite]);
    const barShown = () => world.evaluate(() => !document.getElementById("colour-bar").hidden);
    // Every colour drawn is the bar's, or lit as in the desktop's picture.
    const assertColoursFromTheBar = (picture, what) => {
      const strays = [...colours(picture)].filter(([k]) => !barColours.has(k) && !LIT.includes(k));
      assert.deepEqual(strays, [], `${what}: colours neither on the bar nor lit`);
    };

    // The source alone, seen from above past the cube's edge: 0.42's colour.
    assert.equal(await barShown(), false);
    await world.choose("colour", "magnitude");
    assert.equal(await barShown(), true);
    await world.choose("plane", "25");
    await world.evaluate(() => document.getElementById("canvas").focus());
    const drawn = await world.framesDrawn();
    for (let i = 0; i < 21; i++) await world.press("ArrowUp");
    for (let i = 0; i < 13; i++) await world.press("ArrowLeft");
    await world.settle(drawn);
    const source = await world.picture();
    const sourceColours = colours(source);
    const sourceColour = map[ENTRY_OF_0_42];
    assert.ok(sourceColours.get(sourceColour) >= 3, "the source shows in 0.42's colour");
    assert.deepEqual(map.filter((k) => k !== sourceColour && sourceColours.has(k)), [],
                     "no other colour of the map shows");
    assertColoursFromTheBar(source, "the source from above");

    assert.deepEqual(await world.errors(), []);
    await world.close();

    // The whole cloud, then plane 25 alone, from the first camera.
    world = await openPage(engine.browser, { width, height });
    await world.ready();
    assert.deepEqual(await world.evaluate(() => ["colour", "plane"].map(
      (id) => document.getElementById(id).value)), ["brightness", "all"],
      "a new page starts with the desktop's picture");
    await world.step(45);
    await world.choose("colour", "magnitude");
    const cloud = await world.picture();
    assertWithinBound(cloud, desktopPicture("after-45-steps-magnitude"),
                      `45 steps, magnitude [${engine.name}]`);
    assertColoursFromTheBar(cloud, "the cloud after 45 steps");
    await world.step(9);
    await world.choose("colour", "brightness");
    const whole = await world.picture();
    await world.choose("plane", "25");
    assertWithinBound(await world.picture(), desktopPicture("plane-25-after-54-steps"),
                      `plane 25 [${engine.name}]`);
    await world.choose("colour", "magnitude");
    const plane = await world.picture();
    assertWithinBound(plane, desktopPicture("plane-25-after-54-steps-magnitude"),
                      `plane 25, magnitude [${engine.name}]`);
    assertColoursFromTheBar(plane, "plane 25 after 54 steps");
    assert.ok(colours(plane).get(infinite) > 100, "the ring of infinities shows");

    // Both back at their defaults: the picture as it was.
    await world.choose("colour", "brightness");
    await world.choose("plane", "all");
    assert.equal(await barShown(), false);
    assert.ok((await world.picture()).pixels.equals(whole.pixels), "the default picture again");
    // A page key in a list is the page's: b goes back and picks no "brightness".
    await world.choose("colour", "magnitude");
    await world.press("b");
    await world.settle();
    assert.deepEqual([await world.shown(), await world.evaluate(
      () => document.getElementById("colour").value)], [53, "magnitude"]);
    assert.deepEqual(await world.errors(), []);
    await world.close();
  });
});
