// The run as a whole: starting, drawing, ended with q or failed, said over
// the picture.

import { world } from "./bridge.js";
import { byId } from "./dom.js";

const starting = byId("starting", HTMLParagraphElement);
const notice = byId("notice", HTMLDivElement);
const status = byId("status", HTMLParagraphElement);
export const restartButton = byId("restart", HTMLButtonElement);

/**
 * The frames drawn, and whether another is due; true when the first one
 * ends the start-up.
 * @param {number} drawn @param {boolean} due
 */
export function showFrames(drawn, due) {
  world.framesDrawn = drawn;
  world.frameDue = Boolean(due);
  if (drawn === 0 || starting.hidden || world.drawingEnded) return false;
  starting.hidden = true;
  return true;
}

/** @param {string} message */
function finish(message) {
  if (world.drawingEnded) return;
  world.drawingEnded = true;
  starting.hidden = true;
  status.textContent = message;
  notice.hidden = false;
}

export function showEnd() {
  finish("This run has ended: q stops World. Start again for a fresh run; " +
         "you can still save the lines.");
  restartButton.hidden = false;
  restartButton.focus();
}

/** @param {string} message */
export function showFailure(message) {
  finish(message);
  world.canvas.hidden = true;
}
