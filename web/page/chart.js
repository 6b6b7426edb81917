// The chart of the run, drawn from what the program's history of it says:
// above, the shares of green, infinite and NaN sites; below, the largest
// finite tracer on a log scale; marks at the first infinite and the first
// NaN tracer, and a line at the step shown.

import { byId } from "./dom.js";

/** @typedef {import("./bridge.js").RunChart} RunChart */

export const chart = byId("chart", HTMLCanvasElement);

// The plot's left and right ends, in page pixels.
const LEFT = 46;
/** @param {number} width */
const rightOf = (width) => width - 8;

/** The columns the chart has for steps, or 0 while it is not shown. */
export function chartColumns() {
  const width = chart.clientWidth;
  if (width === 0 || chart.clientHeight === 0) return 0;
  return Math.max(1, Math.floor(rightOf(width) - LEFT));
}

/** @param {RunChart} run */
export function drawChart(run) {
  const ratio = devicePixelRatio || 1;
  const width = chart.clientWidth;
  const height = chart.clientHeight;
  if (width === 0 || height === 0) return;
  if (chart.width !== Math.round(width * ratio)) chart.width = Math.round(width * ratio);
  if (chart.height !== Math.round(height * ratio)) chart.height = Math.round(height * ratio);
  const g = chart.getContext("2d");
  if (!g) return;
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  g.fillStyle = "#111";
  g.fillRect(0, 0, width, height);
  const left = LEFT;
  const right = rightOf(width);
  const band = (height - 6 - 18 - 14) / 2;
  const shares = { top: 6, bottom: 6 + band };
  const logs = { top: 6 + band + 14, bottom: 6 + 2 * band + 14 };
  const furthest = run.steps[run.steps.length - 1] ?? 0;
  /** @param {number} step */
  const x = (step) => left + (furthest > 0 ? step / furthest : 0) * (right - left);

  g.font = "11px sans-serif";
  g.textBaseline = "middle";
  g.textAlign = "right";
  g.strokeStyle = "#444";
  g.lineWidth = 1;
  for (const y of [shares.top, shares.bottom, logs.top, logs.bottom]) {
    g.beginPath();
    g.moveTo(left, Math.round(y) + 0.5);
    g.lineTo(right, Math.round(y) + 0.5);
    g.stroke();
  }
  g.fillStyle = "#bbb";
  g.fillText(Math.round(run.shareTop * 100) + " %", left - 4, shares.top + 4);
  g.fillText("0", left - 4, shares.bottom - 4);
  /**
   * A series as a line, broken where it has no value.
   * @param {number[]} values @param {string} colour @param {(value: number) => number} y
   */
  const plot = (values, colour, y) => {
    g.strokeStyle = colour;
    g.lineWidth = 1.5;
    g.beginPath();
    let drawing = false;
    run.steps.forEach((step, i) => {
      const value = values[i];
      if (Number.isNaN(value)) {
        drawing = false;
        return;
      }
      if (drawing) g.lineTo(x(step), y(value));
      else g.moveTo(x(step), y(value));
      drawing = true;
    });
    g.stroke();
  };
  /** @param {number} share */
  const shareY = (share) => shares.bottom - share / run.shareTop * band;
  plot(run.green, "#0c0", shareY);
  plot(run.infinite, "#fb0", shareY);
  plot(run.nan, "#f5f", shareY);

  const { lowDecade: low, highDecade: high } = run;
  if (low <= high) {
    g.fillStyle = "#bbb";
    g.fillText("1e" + high, left - 4, logs.top + 4);
    g.fillText("1e" + low, left - 4, logs.bottom - 4);
    plot(run.largestDecade, "#8cf",
         (decade) => logs.bottom - (decade - low) / (high - low) * band);
  }

  /**
   * A vertical line at the step, and its label by it at the height y, on
   * its left where the right has no room.
   * @param {number} step @param {string} colour @param {boolean} dashed
   * @param {string} [label] @param {number} [y]
   */
  const line = (step, colour, dashed, label, y = 0) => {
    const at = Math.round(x(step)) + 0.5;
    g.strokeStyle = colour;
    g.lineWidth = 1;
    g.setLineDash(dashed ? [3, 3] : []);
    g.beginPath();
    g.moveTo(at, shares.top);
    g.lineTo(at, logs.bottom);
    g.stroke();
    g.setLineDash([]);
    if (!label) return;
    const labelWidth = g.measureText(label).width;
    g.fillStyle = colour;
    g.textAlign = "left";
    g.textBaseline = "top";
    g.fillText(label, at + 3 + labelWidth <= right ? at + 3 : at - 3 - labelWidth, y);
  };
  if (run.firstInfinite >= 0) {
    line(run.firstInfinite, "#fb0", true, "∞ " + run.firstInfinite, shares.top + 2);
  }
  if (run.firstNaN >= 0) line(run.firstNaN, "#f5f", true, "NaN " + run.firstNaN, logs.top + 2);
  line(run.shown, "#fff", false);
  g.fillStyle = "#bbb";
  g.textAlign = "left";
  g.textBaseline = "alphabetic";
  g.fillText("0", left, height - 3);
  g.textAlign = "right";
  g.fillText(String(furthest), right, height - 3);
}
