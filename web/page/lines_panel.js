// The lines each step prints: every one kept, for Save the lines, and a
// bounded window of steps about the one shown in the panel, that step marked.

import { byId } from "./dom.js";
import { latticeLine } from "./site_panel.js";

const panel = byId("lines", HTMLElement);
const heldNote = byId("lines-held", HTMLParagraphElement);

// stepLines[s - 1] holds the lines that step s printed, as one flat string:
// pieces added one by one would be kept as a tree of them, ten times the
// size.
/** @type {string[]} */
const stepLines = [];
/** @type {string[]} the lines of the step under way */
let printing = [];

// What the program last said: the step shown, the furthest, and the steps
// whose lines the panel is to hold.
let shown = 0;
let furthest = 0;
let span = { first: 1, last: 0 };
let shownMoved = false;

// The panel holds its window in three pieces: the steps before the one
// shown, the one shown, marked, and those after. A piece that only grows at
// its end is appended to, so that a run going on changes little of the
// panel. In the step shown, each line "Lattice i" is a site to pick, that
// the keys reach too.
const mark = document.createElement("mark");
/** The pieces' text, but for the step shown's, laid out in the mark. */
const pieces = [document.createTextNode(""), null, document.createTextNode("")];
panel.append(pieces[0] ?? "", mark, pieces[2] ?? "");

/** Lays out the step shown's lines in the mark. @param {string} text */
function markShown(text) {
  mark.replaceChildren(...text.split(/(?<=\n)/).map((line) => {
    const i = latticeLine(line);
    if (i === null) return line;
    const site = document.createElement("span");
    site.className = "site-line";
    site.tabIndex = 0;
    site.dataset.line = String(i);
    site.textContent = line.replace(/\n$/, "");
    return line.endsWith("\n") ? [site, "\n"] : [site];
  }).flat());
}
const pieceSteps = [0, 1, 2].map(() => ({ from: 1, to: 0 }));

/** @param {number} from @param {number} to */
const linesOf = (from, to) => stepLines.slice(from - 1, to).join("");

/** A line the program printed. @param {string} line */
export function print(line) {
  printing.push(line);
}

/** The step's lines are all printed; step 0 prints none. @param {number} step */
export function endStep(step) {
  if (step > 0) stepLines.push(printing.concat("").join("\n"));
  printing = [];
}

/** Every line printed so far, a step a string. */
export const allLines = () => stepLines;

/**
 * The step shown, the furthest and the window of steps to hold, first to
 * last, as the program said them.
 * @param {number} step @param {number} reached @param {number} first @param {number} last
 */
export function showWindow(step, reached, first, last) {
  shownMoved = shownMoved || step !== shown || reached !== furthest;
  shown = step;
  furthest = reached;
  span = { first, last };
}

/** @param {number} i @param {number} from @param {number} to */
function fill(i, from, to) {
  if (to < from) [from, to] = [1, 0];
  const was = pieceSteps[i];
  if (was.from === from && was.to === to) return;
  const text = pieces[i];
  if (!text) {
    markShown(linesOf(from, to));
  } else if (was.from === from && was.to >= from && to > was.to) {
    text.appendData(linesOf(was.to + 1, to));
  } else {
    text.data = linesOf(from, to);
  }
  pieceSteps[i] = { from, to };
}

// The step shown in view: at the panel's end while a run goes on.
function scrollToShown() {
  if (shown === 0) {
    panel.scrollTop = 0;
  } else if (shown === span.last) {
    panel.scrollTop = panel.scrollHeight;
  } else {
    const box = panel.getBoundingClientRect();
    const marked = mark.getBoundingClientRect();
    // Measured from the panel's box, kept clear of its padding.
    const padding = parseFloat(getComputedStyle(panel).paddingTop) || 0;
    const top = marked.top - box.top + panel.scrollTop - padding;
    const bottom = marked.bottom - box.top + panel.scrollTop + padding;
    if (top < panel.scrollTop || bottom - top > panel.clientHeight) panel.scrollTop = top;
    else if (bottom > panel.scrollTop + panel.clientHeight) {
      panel.scrollTop = bottom - panel.clientHeight;
    }
  }
}

/** Brings the panel to what the program last said. */
export function updateLines() {
  fill(0, span.first, Math.min(shown - 1, span.last));
  fill(1, Math.max(shown, 1), shown);
  fill(2, Math.max(shown + 1, span.first), span.last);
  const all = span.first === 1 && span.last === furthest;
  heldNote.hidden = all;
  if (!all) {
    heldNote.textContent = "The lines of steps " + span.first.toLocaleString("en") +
      " to " + span.last.toLocaleString("en") + " of " + furthest.toLocaleString("en") +
      "; Save the lines keeps them all.";
  }
  if (shownMoved) scrollToShown();
  shownMoved = false;
}
