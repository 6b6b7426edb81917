// The run's data taken out: Save data of steps 30 and 54 and Save the run's
// data, read back by VTK's own reader, against the run computed plainly in
// the test; a bad range refused; Stop leaving no file and a usable page.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { before } from "node:test";

import { plainRun } from "./plain_lattice.mjs";
import { inEachEngine, openPage } from "./world_page.mjs";

let plain;
before(() => { plain = plainRun([30, 54]); });

const folder = mkdtempSync(join(tmpdir(), "world-data-"));
// Debian's python, which has VTK.
const readByVtk = ({ name, data }) => {
  const path = join(folder, name);
  writeFileSync(path, data);
  return JSON.parse(execFileSync("/usr/bin/python3", [join(import.meta.dirname,
    "read_run_data.py"), path], { maxBuffer: 64 << 20 }).toString());
};

// Bit for bit, but any NaN for a NaN: its payload is the processor's.
function assertSameFloats(bytes, expected, what) {
  const got = new Float32Array(bytes.buffer, bytes.byteOffset, bytes.length / 4);
  assert.equal(got.length, expected.length, what);
  const bits = [new Uint32Array(got.buffer, got.byteOffset, got.length),
                new Uint32Array(expected.buffer, expected.byteOffset, expected.length)];
  for (let i = 0; i < got.length; i++) {
    if (bits[0][i] === bits[1][i] || (Number.isNaN(got[i]) && Number.isNaN(expected[i]))) continue;
    assert.fail(`${what}: site ${i} is ${got[i]}, plainly ${expected[i]}`);
  }
}

const message = (world) => world.evaluate(
  () => document.getElementById("video-message").textContent);
const setRange = (world, from, to) => world.evaluate(([from, to]) => {
  document.getElementById("video-from").value = from;
  document.getElementById("video-to").value = to;
}, [from, to]);

inEachEngine((test, engine) => {
  test("Save data and Save the run's data read back by VTK as the plain run", async () => {
    const world = await openPage(engine.browser, { width: 1200, height: 800 });
    await world.ready();
    await world.step(30);
    // Refused: a range that runs backwards, or past the furthest step.
    await setRange(world, 10, 5);
    await world.click("#save-run-data");
    assert.match(await message(world), /from must not come after to/);
    await setRange(world, 0, 99);
    await world.click("#save-run-data");
    assert.equal(await message(world), "Step 99 is not reached yet: the furthest is 30.");
    // Stop: no file, and the page goes on.
    await setRange(world, 0, 30);
    await world.evaluate(() => {
      document.getElementById("save-run-data").click();
      document.getElementById("stop-video").click();
    });
    await world.waitFor(() => document.getElementById("video-message").textContent !== "");
    assert.equal(await message(world), "Stopped: nothing was saved.");
    assert.equal(await world.evaluate(() => document.getElementById("stop-video").hidden), true);
    await world.step(24);
    assert.equal(await world.evaluate(() => document.getElementById("video-to").value), "54");
    for (const step of [30, 54]) {
      await world.evaluate((step) => {
        const timeline = document.getElementById("timeline");
        timeline.value = step;
        timeline.dispatchEvent(new Event("input"));
      }, step);
      const saved = await world.download("#save-data");
      assert.equal(saved.name, `world-step-${step}.vti`);
      const read = readByVtk(saved);
      assert.deepEqual([read.dimensions, read.spacing, read.origin],
                       [[50, 50, 50], [1, 1, 1], [0, 0, 0]]);
      for (const name of ["tracer", "density", "speed"]) {
        assert.equal(read.arrays[name].type, "float32");
        assertSameFloats(Buffer.from(read.arrays[name].base64, "base64"),
                         plain.fields(step)[name], `${name} at step ${step}`);
      }
    }
    await setRange(world, 50, 54);
    const run = readByVtk(await world.download("#save-run-data"));
    const files = [50, 51, 52, 53, 54].map((step) => `world-step-${step}.vti`);
    assert.deepEqual(run.steps, files.map((file, i) => ({ timestep: 50 + i, file })));
    assert.deepEqual(run.names.sort(), [...files, "world.pvd"].sort());
    for (const file of files) assert.deepEqual(run.grids[file].dimensions, [50, 50, 50]);
    assert.deepEqual(await world.errors(), []);
    await world.close();
  });
});
