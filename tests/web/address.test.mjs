// The address holds the view: one made by steps, drags and choices opens in
// a fresh page as the same picture and lines; a hand-written camera gives
// the plain renderer's picture; Save picture is the canvas; bad addresses
// are said, cost nothing, and a long run to an address can be stopped.

import assert from "node:assert/strict";

import { assertWithinBound } from "./picture_match.mjs";
import {
  decodePng, desktopLines, desktopPicture, inEachEngine, linesOfSteps, openPage, views,
} from "./world_page.mjs";

const message =
  (world) => world.evaluate(() => document.getElementById("link-message").textContent);

inEachEngine((test, engine) => {
  const [width, height] = views.viewport;

  test("a view in the address opens as the same picture and lines; Save picture is the canvas",
       async () => {
    const world = await openPage(engine.browser, { width, height });
    await world.ready();
    await world.step(53);
    await world.drag(1, [[600, 300], [520, 280], [450, 250]]);
    await world.drag(2, [[400, 200], [400, 300]]);
    await world.drag(3, [[400, 300], [370, 280]]);
    await world.choose("colour", "magnitude");
    // Written a few times a second at most.
    await world.waitFor(() => /^#step=53&azimuth=.*&colour=magnitude$/.test(location.hash));
    const address = await world.evaluate(() => location.href);
    const seen = await world.picture();
    // The clipboard is the browser's: what the page gives it, and what it
    // does when refused.
    for (const refuse of [false, true]) {
      await world.evaluate((refuse) => {
        Object.defineProperty(navigator, "clipboard", { configurable: true, value: {
          writeText: (text) => (refuse ? Promise.reject(new Error("no")) :
            Promise.resolve(window.copied = text)),
        } });
      }, refuse);
      await world.click("#copy-link");
      await world.waitFor((refuse) => document.getElementById("link-text").hidden !== refuse,
                          refuse);
      const text = await world.evaluate((refuse) => {
        const text = document.getElementById("link-text");
        return refuse ? [text.value, text.selectionStart, text.selectionEnd] : window.copied;
      }, refuse);
      assert.deepEqual(text, refuse ? [address, 0, address.length] : address);
    }
    const saved = await world.download("#save-picture");
    assert.equal(saved.name, "world-step-53.png");
    assert.ok(decodePng(saved.data).pixels.equals((await world.picture(true)).pixels),
              "the saved picture is the canvas");
    await world.close();

    const opened = await openPage(engine.browser, { url: address, width, height });
    await opened.ready();
    assert.equal(await opened.shown(), 53);
    assert.ok((await opened.picture()).pixels.equals(seen.pixels), "the same picture");
    assert.equal(await opened.lines(), linesOfSteps(desktopLines("60-steps"), 1, 53));
    assert.equal(await message(opened), "");
    assert.equal(await opened.evaluate(() => location.href), address);
    await opened.close();
  });

  test("a camera written by hand is the plain renderer's picture", async () => {
    const world = await openPage(engine.browser, {
      width, height, hash: "#step=20&azimuth=30&elevation=20&distance=80&target=1.5,-2",
    });
    await world.ready();
    assertWithinBound(await world.picture(), desktopPicture("address-after-20-steps"),
                      `a camera by hand [${engine.name}]`);
    await world.close();
  });

  test("bad addresses are said and cost nothing; a long run to an address stops", async () => {
    const world = await openPage(engine.browser, {
      width, height,
      hash: "#step=-3&azimuth=1e30&colour=red&%00=1&plane=60&plane=3",
    });
    await world.ready();
    // Every problem is said, those after a NUL too; their words are the
    // address's native test's.
    const said = await message(world);
    assert.match(said, /^Not all of the address could be used\. /);
    for (const field of ["step=-3", "azimuth=1e30", "colour=red", "%00", "plane is given"]) {
      assert.ok(said.includes(field), `"${field}" in: ${said}`);
    }
    await world.step(3);
    assert.equal(await world.lines(), linesOfSteps(desktopLines("60-steps"), 1, 3));
    await world.waitFor(() => location.hash === "#step=3&azimuth=120");

    // Typed into the page's own tab: as if opened.
    const typed = async (fragment, words) => {
      await world.evaluate((f) => { location.hash = f; }, fragment);
      await world.waitFor((w) => document.getElementById("link-message").textContent.includes(w),
                          words);
    };
    await typed("step=2.5", "step=2.5");
    await typed("step=20000", "step=20000");
    await typed("step=" + "1".repeat(100 * 1024), "characters long");
    // Written back as the view shown, step 0 from the first camera. Each
    // address above was typed while the page's write of the one before it
    // could still be due.
    await world.waitFor(() => location.hash === "");
    await world.evaluate(() => { location.hash = "step=5&elevation=89"; });
    await world.waitFor(() => document.getElementById("step-count").textContent === "5");
    await world.settle();
    assert.equal(await message(world), "");
    assert.equal(await world.lines(), linesOfSteps(desktopLines("60-steps"), 1, 5));

    await world.evaluate(() => { location.hash = "step=10000"; });
    await world.waitFor(() => !document.getElementById("replay").hidden);
    await world.click("#stop-replay");
    await world.settle();
    const reached = await world.shown();
    assert.ok(reached > 5 && reached < 10000, `stopped at ${reached}`);
    assert.equal(await world.evaluate(() => document.getElementById("replay").hidden), true);
    await world.waitFor((n) => location.hash === `#step=${n}`, reached);
    assert.deepEqual(await world.errors(), []);
    await world.close();
  });
});
