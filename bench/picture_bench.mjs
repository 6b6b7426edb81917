// What the picture's choices cost: the frame rate of an orbit drag after 45
// steps in the default picture, in each other colouring, and with plane 25
// alone, interleaved in each round (the order turned round by one each
// time), in each engine of WORLD_ENGINES.
//
//   scripts/web.sh --test && node bench/picture_bench.mjs [ROUNDS]
//
// Each figure is the minimum and the median of the rounds; a ratio is taken
// within a round, against the default picture's rate in that round.

import { engineNames, launchEngine } from "../tests/web/world_page.mjs";
import { median, pageDrag } from "./drag_rate.mjs";

const rounds = Number(process.argv[2] ?? 3);
const variants = {
  "default": [],
  "magnitude": [["colour", "magnitude"]],
  "density": [["colour", "density"]],
  "speed": [["colour", "speed"]],
  "plane 25": [["plane", "25"]],
};
const names = Object.keys(variants);

const figures = {};
for (const engine of engineNames) {
  const browser = await launchEngine(engine);
  const fps = Object.fromEntries(names.map((name) => [name, []]));
  for (let round = 0; round < rounds; round++) {
    const order = names.map((_, i) => names[(i + round) % names.length]);
    for (const name of order) {
      const choose = async (world) => {
        for (const [id, value] of variants[name]) await world.choose(id, value);
      };
      fps[name].push((await pageDrag(browser, false, choose)).fps);
    }
    console.error(`${engine}, round ${round + 1}: ` +
                  names.map((name) => `${name} ${fps[name][round].toFixed(1)}`).join(", "));
  }
  await browser.close();
  figures[engine] = { renderer: browser.renderer, fps };
}

const row = (label, values, digits) =>
  console.log(`  ${label.padEnd(38)} min ${Math.min(...values).toFixed(digits).padStart(6)}` +
              `   median ${median(values).toFixed(digits).padStart(6)}`);
console.log(`${rounds} rounds, interleaved; frames per second of a drag after 45 steps`);
for (const [engine, { renderer, fps }] of Object.entries(figures)) {
  console.log(`${engine}, drawing with ${renderer}:`);
  for (const name of names) {
    row(`${name}, frames/s`, fps[name], 1);
    if (name !== "default") {
      row(`  / default`, fps[name].map((value, i) => value / fps.default[i]), 2);
    }
  }
}
