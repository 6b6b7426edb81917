// The picture's choices, the colouring and the plane, and the colour bar
// drawn from the very map the points are coloured by.

import { byId } from "./dom.js";

export const colourChoice = byId("colour", HTMLSelectElement);
export const planeChoice = byId("plane", HTMLSelectElement);
const colourBar = byId("colour-bar", HTMLElement);

/** The bar shows in magnitude only. */
export const showColourBar = () => { colourBar.hidden = colourChoice.value !== "magnitude"; };

/**
 * The colour bar, an entry a column of its canvas, labelled in decades, and
 * a choice for every plane.
 * @param {number[][]} colourMap @param {number[]} infinite
 * @param {number} lowDecade @param {number} highDecade @param {number} planes
 */
export function showColourMap(colourMap, infinite, lowDecade, highDecade, planes) {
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
  // labels room.
  const decades = byId("decades", HTMLDivElement);
  /** @param {number} decade @param {string} text */
  const label = (decade, text) => {
    const span = document.createElement("span");
    span.style.left = (100 * (decade - lowDecade) / (highDecade - lowDecade)) + "%";
    span.textContent = text;
    decades.append(span);
  };
  label(lowDecade, "1e" + lowDecade);
  for (let decade = Math.ceil(lowDecade / 10) * 10; decade < highDecade - 10; decade += 10) {
    if (decade - lowDecade >= 5) label(decade, decade === 0 ? "1" : "1e" + decade);
  }
  label(highDecade, Math.pow(10, highDecade).toPrecision(2).replace("+", ""));
  // A mark at every decade.
  decades.style.background = "repeating-linear-gradient(to right, #888 0 1px, " +
    "transparent 1px " + (100 / (highDecade - lowDecade)) + "%) top / 100% 4px no-repeat";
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
