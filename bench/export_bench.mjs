// What taking the run out costs: Save video and Save the run's data of
// steps 0-86 at the default size (a 1200 x 700 page), in each engine of
// WORLD_ENGINES: the time from the click to the file, its size, and the
// page's peak memory meanwhile, the resident memory of the engine's page
// processes sampled every 20 ms, over what they held before the click.
//
//   scripts/web.sh --test && node bench/export_bench.mjs [ROUNDS]
//
// Each figure is the minimum and the median of the rounds.

import { readdirSync, readFileSync } from "node:fs";

import { engineNames, launchEngine, openPage } from "../tests/web/world_page.mjs";
import { median } from "./drag_rate.mjs";

const rounds = Number(process.argv[2] ?? 3);
// The processes that hold an engine's pages.
const pageProcess = {
  chromium: (command) => /chrom/.test(command) && command.includes("--type=renderer"),
  firefox: (command) => /firefox/.test(command) && command.includes("-contentproc"),
  webkit: (command) => /WebKitWebProcess/.test(command),
};

function residentMB(engine) {
  let pages = 0;
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, "utf8").replaceAll("\0", " ");
      if (!pageProcess[engine](command)) continue;
      pages += Number(readFileSync(`/proc/${pid}/statm`, "utf8").split(" ")[1]) * 4096;
    } catch {
      // Gone meanwhile.
    }
  }
  return pages / 2 ** 20;
}

async function timed(world, engine, selector) {
  const before = residentMB(engine);
  let peak = before;
  const sampler = setInterval(() => { peak = Math.max(peak, residentMB(engine)); }, 20);
  const start = performance.now();
  const file = await world.download(selector);
  const ms = performance.now() - start;
  clearInterval(sampler);
  return { ms, mb: file.data.length / 2 ** 20, peakMB: peak - before };
}

const both = (values, digits = 1) =>
  `min ${Math.min(...values).toFixed(digits)}, median ${median(values).toFixed(digits)}`;

for (const engine of engineNames) {
  const browser = await launchEngine(engine);
  const found = { video: [], zip: [] };
  for (let round = 0; round < rounds; round++) {
    const world = await openPage(browser, { width: 1200, height: 700 });
    await world.ready();
    await world.step(86);
    await world.waitFor(() => !document.getElementById("save-video").disabled);
    const order = round % 2 ? ["zip", "video"] : ["video", "zip"];
    for (const what of order) {
      found[what].push(await timed(world, engine,
                                   what === "video" ? "#save-video" : "#save-run-data"));
    }
    await world.close();
  }
  await browser.close();
  for (const what of ["video", "zip"]) {
    const f = found[what];
    console.log(`${engine}, ${what} of steps 0-86: ${both(f.map((r) => r.ms / 1000))} s, ` +
                `${both(f.map((r) => r.mb), 2)} MB, peak memory added ` +
                `${both(f.map((r) => r.peakMB))} MB`);
  }
}
