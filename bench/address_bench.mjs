// The time from opening an address to its picture: the page loaded, the
// steps it asks for computed, and the view drawn, for step=53 and for
// step=1000, interleaved in each round, in each engine of WORLD_ENGINES.
//
//   scripts/web.sh --test && node bench/address_bench.mjs [ROUNDS]
//
// Each figure is the minimum and the median of the rounds, in milliseconds
// from the start of the page's navigation to the page's mark of the
// address's view drawn.

import { engineNames, launchEngine, openPage } from "../tests/web/world_page.mjs";
import { median } from "./drag_rate.mjs";

const rounds = Number(process.argv[2] ?? 5);
const addresses = ["#step=53&azimuth=30&elevation=20", "#step=1000&azimuth=30&elevation=20"];

async function timeToPicture(browser, hash) {
  const world = await openPage(browser, { hash });
  await world.waitFor(() => performance.getEntriesByName("world: the address's view drawn").length,
                      undefined, 300000);
  const ms = await world.evaluate(
    () => performance.getEntriesByName("world: the address's view drawn")[0].startTime);
  await world.close();
  return ms;
}

console.log(`${rounds} rounds, interleaved; ms from opening the address to its picture`);
for (const engine of engineNames) {
  const browser = await launchEngine(engine);
  const times = Object.fromEntries(addresses.map((hash) => [hash, []]));
  for (let round = 0; round < rounds; round++) {
    const order = round % 2 ? [...addresses].reverse() : addresses;
    for (const hash of order) times[hash].push(await timeToPicture(browser, hash));
  }
  await browser.close();
  console.log(`${engine}, drawing with ${browser.renderer}:`);
  for (const hash of addresses) {
    console.log(`  ${hash.padEnd(36)} min ${Math.min(...times[hash]).toFixed(0).padStart(6)}` +
                `   median ${median(times[hash]).toFixed(0).padStart(6)}`);
  }
}
