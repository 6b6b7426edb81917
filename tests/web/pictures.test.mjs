// The page's pictures against the desktop program's, made with the same
// steps and drags, in every engine under one bound.
//
// Rasterizers may place a point one pixel apart, so every lit pixel must
// have a pixel of exactly its colour at most one pixel away in the other
// picture, and the two must light as many pixels to within one in a
// thousand. A point moved over can still uncover, or cover, a lone marker
// pixel in a gap that a tracer point too dim to light (drawn black) covers
// in the other picture: at most one pixel in ten thousand (53 of the 816 x 656
// picture) may lack its colour nearby. Seen so far: at most 26, in the orbit
// view at 800 x 600.

import assert from "node:assert/strict";
import { before } from "node:test";

import { assertWithinBound, litPixels } from "./picture_match.mjs";
import { desktopPicture, inEachEngine, openPage, views } from "./world_page.mjs";

const shotNames = views.runs.flat().filter((a) => a.shot).map((a) => a.shot);

inEachEngine((test, engine) => {
  const shots = {};
  before(async () => {
    const [width, height] = views.viewport;
    for (const actions of views.runs) {
      const world = await openPage(engine.browser, { width, height });
      await world.ready();
      const box = await world.canvasBox();
      assert.deepEqual([box.width, box.height], views.canvas,
                       "the canvas has the size the desktop's pictures were taken at");
      Object.assign(shots, await world.perform(actions));
      assert.deepEqual(await world.errors(), []);
      await world.close();
    }
  });

  for (const name of shotNames) {
    test(`${name} looks as on the desktop`, () => {
      const desktop = desktopPicture(name);
      assert.ok(litPixels(desktop) > 300, "the desktop's picture shows something");
      assertWithinBound(shots[name], desktop, `${name} [${engine.name}]`);
    });
  }
});
