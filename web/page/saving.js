// Files the page hands to the browser to keep.

import { world } from "./bridge.js";

/** Hands the browser a file to keep. @param {Blob} blob @param {string} name */
export function download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

/**
 * Byte for byte what `world > steps.txt` writes after as many presses of f
 * as the steps whose lines are given.
 * @param {string[]} stepLines
 */
export function saveLines(stepLines) {
  download(new Blob(stepLines, { type: "text/plain" }), "steps.txt");
}

/** The canvas as drawn, named after the step shown. @param {number} step */
export function saveCanvas(step) {
  world.canvas.toBlob((blob) => {
    if (blob) download(blob, `world-step-${step}.png`);
  }, "image/png");
}
