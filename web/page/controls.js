// Every control of the page, wired to the program in this one place.

import { copyLink, copyLinkButton, startAgain, stopReplayButton } from "./address.js";
import { world } from "./bridge.js";
import { byId } from "./dom.js";
import { allLines } from "./lines_panel.js";
import { chosenPicture, colourChoice, planeChoice, showColourBar } from "./picture_controls.js";
import * as runExport from "./run_export.js";
import * as video from "./video.js";
import { saveLines } from "./saving.js";
import { latticeLine, lineAtPoint, siteInputs, typedSite } from "./site_panel.js";
import { restartButton } from "./status.js";
import {
  backButton, runButton, speed, stepButton, stepsPerSecond, timeline,
} from "./time_controls.js";

/** @typedef {import("./bridge.js").Program} Program */

const saveLinesButton = byId("save", HTMLButtonElement);
const linesPanel = byId("lines", HTMLElement);
const savePictureButton = byId("save-picture", HTMLButtonElement);
// They wait for the first frame, and stop with the run.
const withTheRun = [backButton, stepButton, runButton, speed, timeline, savePictureButton,
                    runExport.saveDataButton, runExport.saveRunDataButton];

/** @param {boolean} on */
export function enableControls(on) {
  for (const control of withTheRun) control.disabled = !on;
  // Save video waits on what the browser can encode as well.
  if (!on) video.saveVideoButton.disabled = true;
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

  // A site typed in full, or all three emptied for none.
  for (const input of siteInputs) {
    input.addEventListener("change", () => {
      const site = typedSite();
      if (site) program.pickSite(site[0], site[1], site[2]);
    });
  }
  // A line "Lattice i": the step shown's are elements of their own, which
  // the keys reach; the others are found under the pointer.
  linesPanel.addEventListener("click", (event) => {
    if (window.getSelection()?.toString()) return;
    const target = event.target instanceof Element ? event.target.closest(".site-line") : null;
    const line = target instanceof HTMLElement ? Number(target.dataset.line)
      : latticeLine(lineAtPoint(event.clientX, event.clientY) ?? "");
    if (line !== null) program.pickLine(line);
  });
  linesPanel.addEventListener("keydown", (event) => {
    const target = event.target instanceof HTMLElement ? event.target : null;
    if (event.key !== "Enter" || !target?.classList.contains("site-line")) return;
    event.preventDefault();
    program.pickLine(Number(target.dataset.line));
  });

  copyLinkButton.addEventListener("click", copyLink);
  savePictureButton.addEventListener("click", () => program.savePicture());
  runExport.saveDataButton.addEventListener(
    "click", () => runExport.saveData(program, Number(timeline.value)));
  runExport.saveRunDataButton.addEventListener("click", () => {
    if (!runExport.making.now) runExport.saveRunData(program);
  });
  video.saveVideoButton.addEventListener("click", () => {
    if (!runExport.making.now) video.saveVideo(program, world.canvas);
  });
  runExport.stopButton.addEventListener("click", () => { runExport.making.stopped = true; });
  stopReplayButton.addEventListener("click", () => program.stopReplay());
  restartButton.addEventListener("click", startAgain);

  program.setSpeed(stepsPerSecond());
  choose();
}
