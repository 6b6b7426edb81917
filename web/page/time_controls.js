// Back, Step, Run with its speed, the timeline and the step's count: what
// they show, as the program says it.

import { byId } from "./dom.js";

export const backButton = byId("back", HTMLButtonElement);
export const stepButton = byId("step", HTMLButtonElement);
export const runButton = byId("run", HTMLButtonElement);
export const speed = byId("speed", HTMLSelectElement);
export const timeline = byId("timeline", HTMLInputElement);
const stepCount = byId("step-count", HTMLOutputElement);
const furthestCount = byId("furthest", HTMLOutputElement);
const summary = byId("summary", HTMLParagraphElement);

/**
 * The step shown, the furthest reached and what the step did in words.
 * @param {number} shown @param {number} furthest @param {string} words
 */
export function showStep(shown, furthest, words) {
  stepCount.textContent = String(shown);
  furthestCount.textContent = String(furthest);
  timeline.max = String(furthest);
  timeline.value = String(shown);
  summary.textContent = words;
}

/** @param {boolean} running */
export function showRunning(running) {
  runButton.textContent = running ? "Pause" : "Run";
  runButton.setAttribute("aria-pressed", String(running));
}

/** Run's speed as chosen, in steps a second; 0 for as fast as it can. */
export const stepsPerSecond = () => Number(speed.value);
