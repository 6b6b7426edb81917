// The run taken out as files: the step shown as VTK image data, and the
// steps of a range in a zip with their ParaView collection, made a step at a
// time so that the page stays responsive, with progress and Stop.

import { Zip, ZipDeflate } from "fflate";

import { byId } from "./dom.js";
import { download } from "./saving.js";

/** @typedef {import("./bridge.js").Program} Program */

export const saveDataButton = byId("save-data", HTMLButtonElement);
export const saveRunDataButton = byId("save-run-data", HTMLButtonElement);
export const stopButton = byId("stop-video", HTMLButtonElement);
const fromInput = byId("video-from", HTMLInputElement);
const toInput = byId("video-to", HTMLInputElement);
const progress = byId("video-progress", HTMLProgressElement);
const message = byId("video-message", HTMLParagraphElement);

let furthest = 0;
// The range's end follows the furthest step until it is typed.
let toFollows = true;
toInput.addEventListener("input", () => { toFollows = toInput.value === String(furthest); });

/** @typedef {Uint8Array<ArrayBuffer>} Bytes */
/** @type {(name: string, data: Bytes) => void} */
let receiver = () => {};
/**
 * A file the program hands over, a view of its memory: each receiver uses it
 * up, or copies it, at once.
 * @param {string} name @param {Bytes} data
 */
export const takeFile = (name, data) => receiver(name, data);

/** The program's files, each handed to `take`, while `ask` runs. */
function filesFrom(/** @type {() => void} */ ask, /** @type {typeof receiver} */ take) {
  receiver = take;
  try {
    ask();
  } finally {
    receiver = () => {};
  }
}

/** A new furthest step. @param {number} step */
export function showReached(step) {
  furthest = step;
  for (const input of [fromInput, toInput]) input.max = String(step);
  if (toFollows) toInput.value = String(step);
}

/**
 * The steps the range holds, from first to last, or why it cannot be used.
 * @returns {{ first: number, last: number } | string}
 */
export function chosenRange() {
  const [first, last] = [fromInput, toInput].map((input) =>
    (/^\d+$/.test(input.value.trim()) ? Number(input.value) : NaN));
  if (Number.isNaN(first) || Number.isNaN(last)) return "The steps from and to must be whole numbers.";
  if (first > last) return `The steps run from ${first} to ${last}: from must not come after to.`;
  if (last > furthest) {
    return `Step ${last} is not reached yet: the furthest is ${furthest}.`;
  }
  return { first, last };
}

/** Save data: the step shown. @param {Program} program @param {number} step */
export function saveData(program, step) {
  filesFrom(() => program.requestStepData(step),
            (name, data) => download(new Blob([data], { type: "application/octet-stream" }), name));
}

/** Whether a file is being made; set while one is, for Stop. */
export const making = { now: false, stopped: false };

/**
 * Shows what making a file has come to: a share done, or none when it is
 * over, and what to say.
 * @param {number | null} done @param {string} [text]
 */
export function showMaking(done, text = "") {
  progress.hidden = done === null;
  stopButton.hidden = done === null;
  if (done !== null) progress.value = done;
  message.textContent = text;
}

/** Yields to the page between steps: a frame's input is handled meanwhile. */
export const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

/** Save the run's data: the range's steps and world.pvd, in a zip. @param {Program} program */
export async function saveRunData(program) {
  const range = chosenRange();
  if (typeof range === "string") {
    showMaking(null, range);
    return;
  }
  const { first, last } = range;
  making.now = true;
  making.stopped = false;
  showMaking(0);
  /** @type {Bytes[]} */
  const parts = [];
  /** @type {Error | null} */
  let failure = null;
  const zip = new Zip((error, chunk) => {
    if (error) failure = error;
    // fflate's chunks are its own, never shared memory.
    else parts.push(/** @type {Bytes} */ (chunk));
  });
  // Compressed as it is pushed, with no copy kept of the step's bytes.
  /** @param {string} name @param {Bytes} data */
  const add = (name, data) => {
    const file = new ZipDeflate(name, { level: 1 });
    zip.add(file);
    file.push(data, true);
  };
  try {
    for (let step = first; step <= last && !making.stopped && !failure; step++) {
      filesFrom(() => program.requestStepData(step), add);
      showMaking((step - first + 1) / (last - first + 2));
      await nextTask();
    }
    if (making.stopped || failure) {
      zip.terminate();
      showMaking(null, failure ? `The zip could not be made: ${failure}` :
        "Stopped: nothing was saved.");
      return;
    }
    filesFrom(() => program.requestCollection(first, last), add);
    zip.end();
    download(new Blob(parts, { type: "application/zip" }), `world-steps-${first}-${last}.zip`);
    showMaking(null);
  } finally {
    making.now = false;
  }
}
