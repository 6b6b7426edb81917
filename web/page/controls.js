// Every control of the page, wired to the program in this one place.

import { copyLink, copyLinkButton, startAgain, stopReplayButton } from "./address.js";
import { byId } from "./dom.js";
import { allLines } from "./lines_panel.js";
import { chosenPicture, colourChoice, planeChoice, showColourBar } from "./picture_controls.js";
import { saveLines } from "./saving.js";
import { restartButton } from "./status.js";
import {
  backButton, runButton, speed, stepButton, stepsPerSecond, timeline,
} from "./time_controls.js";

/** @typedef {import("./bridge.js").Program} Program */

const saveLinesButton = byId("save", HTMLButtonElement);
const savePictureButton = byId("save-picture", HTMLButtonElement);
// They wait for the first frame, and stop with the run.
const withTheRun = [backButton, stepButton, runButton, speed, timeline, savePictureButton];

/** @param {boolean} on */
export function enableControls(on) {
  for (const control of withTheRun) control.disabled = !on;
}

/** Save the lines, once there are lines to save. */
export function linesToSave() {
  saveLinesButton.disabled = allLines().length === 0;
}

/**
 * Sends the controls' messages to the program, and their settings as they
 * stand now.
 * @param {Program} program
 */
export function wireControls(program) {
  backButton.addEventListener("click", () => program.stepBack());
  stepButton.addEventListener("click", () => program.stepForward());
  runButton.addEventListener("click", () => program.toggleRun());
  speed.addEventListener("change", () => program.setSpeed(stepsPerSecond()));
  timeline.addEventListener("input", () => program.goTo(Number(timeline.value)));
  saveLinesButton.addEventListener("click", () => saveLines(allLines()));

  const choose = () => {
    showColourBar();
    const { colouring, plane } = chosenPicture();
    program.choosePicture(colouring, plane);
  };
  colourChoice.addEventListener("change", choose);
  planeChoice.addEventListener("change", choose);

  copyLinkButton.addEventListener("click", copyLink);
  savePictureButton.addEventListener("click", () => program.savePicture());
  stopReplayButton.addEventListener("click", () => program.stopReplay());
  restartButton.addEventListener("click", startAgain);

  program.setSpeed(stepsPerSecond());
  choose();
}
