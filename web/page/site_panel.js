// A site picked: its values at the step shown, in words, and its place in
// the inputs that pick one by typing; and the site of a line "Lattice i" of
// the lines panel, where one is clicked.

import { byId } from "./dom.js";

const report = byId("site", HTMLParagraphElement);
/** Column, row and plane. */
export const siteInputs = ["site-column", "site-row", "site-plane"]
  .map((id) => byId(id, HTMLInputElement));

const NONE_PICKED = "No site is picked: click or tap a point, type a column, row and plane " +
  "under Site, or click a line “Lattice i”.";
report.textContent = NONE_PICKED;

/**
 * The site picked, as the program says it; "" and -1s for none.
 * @param {string} text @param {number} column @param {number} row @param {number} plane
 */
export function showSite(text, column, row, plane) {
  report.textContent = text || NONE_PICKED;
  [column, row, plane].forEach((figure, i) => {
    siteInputs[i].value = figure < 0 ? "" : String(figure);
  });
}

/**
 * The site the inputs hold: [column, row, plane], each a whole number from
 * 0 to 49; -1s when all three are empty; null while they hold neither.
 * @returns {number[] | null}
 */
export function typedSite() {
  const texts = siteInputs.map((input) => input.value.trim());
  if (texts.every((text) => text === "")) return [-1, -1, -1];
  const figures = texts.map((text) => (/^\d{1,2}$/.test(text) ? Number(text) : NaN));
  return figures.every((figure) => figure <= 49) ? figures : null;
}

/** The number i of a line "Lattice i: …", or null for any other. @param {string} line */
export function latticeLine(line) {
  const found = /^Lattice (\d+):/.exec(line);
  return found ? Number(found[1]) : null;
}

/**
 * The text of the line of the panel at a point of the page, or null: read
 * off the text under it, as the browser lays it out.
 * @param {number} x @param {number} y
 */
export function lineAtPoint(x, y) {
  /** @type {Node | null | undefined} */
  let node = null;
  let offset = 0;
  const doc = /** @type {any} */ (document);
  if (doc.caretPositionFromPoint) {
    const position = doc.caretPositionFromPoint(x, y);
    node = position?.offsetNode;
    offset = position?.offset ?? 0;
  } else if (document.caretRangeFromPoint) {
    const range = document.caretRangeFromPoint(x, y);
    node = range?.startContainer;
    offset = range?.startOffset ?? 0;
  }
  if (!(node instanceof Text)) return null;
  const text = node.data;
  const start = text.lastIndexOf("\n", offset - 1) + 1;
  const end = text.indexOf("\n", offset);
  return text.slice(start, end < 0 ? text.length : end);
}
