// The picture's choices, the colouring and the plane, and the colour bar
// drawn from the very map the points are coloured by.

import { byId } from "./dom.js";

export const colourChoice = byId("colour", HTMLSelectElement);
export const planeChoice = byId("plane", HTMLSelectElement);
const colourBar = byId("colour-bar", HTMLElement);
const decades = byId("decades", HTMLDivElement);
const speeds = byId("speeds", HTMLDivElement);
const infiniteKey = byId("infinite-key", HTMLSpanElement);
const caption = byId("colour-caption", HTMLElement);

// What the bar's colours mean in each colouring drawn on it.
/** @type {Record<string, string>} */
const captions = {
  magnitude: "The tracer's order of magnitude; white: infinite; a NaN shows no point.",
  density: "The density's order of magnitude, as the step's collision found it; white: " +
    "infinite; a density of 0 or NaN shows no point.",
  speed: "The speed, the mean length of a site's links weighted by their populations, as " +
    "the step's collision found it; drawn where the density is finite and above 0.",
};

/** The bar shows in the colourings of the map, with their own range. */
export function showColourBar() {
  const colouring = colourChoice.value;
  colourBar.hidden = !(colouring in captions);
  caption.textContent = captions[colouring] ?? "";
  speeds.hidden = colouring !== "speed";
  decades.hidden = !speeds.hidden;
  infiniteKey.hidden = !speeds.hidden;
}

/**
 * Labels along the bar, each at its share of the range.
 * @param {HTMLElement} ticks @param {number} low @param {number} high
 * @param {[number, string][]} labels  values, and what each is written as
 * @param {number} step  the value between two marks
 */
function label(ticks, low, high, labels, step) {
  for (const [value, text] of labels) {
    const span = document.createElement("span");
    span.style.left = (100 * (value - low) / (high - low)) + "%";
    span.textContent = text;
    ticks.append(span);
  }
  ticks.style.background = "repeating-linear-gradient(to right, #888 0 1px, " +
    "transparent 1px " + (100 * step / (high - low)) + "%) top / 100% 4px no-repeat";
}

/**
 * The colour bar, an entry a column of its canvas, labelled in decades or in
 * speeds, and a choice for every plane.
 * @param {number[][]} colourMap @param {number[]} infinite
 * @param {number} lowDecade @param {number} highDecade
 * @param {number} slowest @param {number} fastest @param {number} planes
 */
export function showColourMap(colourMap, infinite, lowDecade, highDecade, slowest, fastest,
                              planes) {
  for (let plane = 0; plane < planes; plane++) {
    planeChoice.add(new Option(String(plane), String(plane)));
  }
  const map = byId("colour-map", HTMLCanvasElement);
  map.width = colourMap.length;
  map.height = 1;
  const row = new ImageData(colourMap.length, 1);
  colourMap.forEach((rgb, i) => row.data.set([...rgb, 255], 4 * i));
  map.getContext("2d")?.putImageData(row, 0, 0);
  byId("infinite-swatch", HTMLSpanElement).style.background = `rgb(${infinite.join(",")})`;
  // The range's ends, and every tenth decade between that leaves the ends'
  // labels room; a mark at every decade.
  /** @type {[number, string][]} */
  const decadeLabels = [[lowDecade, "1e" + lowDecade]];
  for (let decade = Math.ceil(lowDecade / 10) * 10; decade < highDecade - 10; decade += 10) {
    if (decade - lowDecade >= 5) decadeLabels.push([decade, decade === 0 ? "1" : "1e" + decade]);
  }
  decadeLabels.push([highDecade, Math.pow(10, highDecade).toPrecision(2).replace("+", "")]);
  label(decades, lowDecade, highDecade, decadeLabels, 1);
  // Every twentieth from the slowest; a mark at every hundredth.
  /** @type {[number, string][]} */
  const speedLabels = [];
  for (let i = 0; slowest + i * 0.05 <= fastest; i++) {
    const speed = slowest + i * 0.05;
    speedLabels.push([speed, speed.toFixed(2).replace(/0$/, "")]);
  }
  label(speeds, slowest, fastest, speedLabels, 0.01);
}

/** The choices as made: the colouring's name, and the plane or -1 for all. */
export function chosenPicture() {
  return {
    colouring: colourChoice.value,
    plane: planeChoice.value === "all" ? -1 : Number(planeChoice.value),
  };
}

/**
 * The choices as an address made them.
 * @param {string} colouring @param {number} plane
 */
export function showChoice(colouring, plane) {
  colourChoice.value = colouring;
  planeChoice.value = plane < 0 ? "all" : String(plane);
  showColourBar();
}
