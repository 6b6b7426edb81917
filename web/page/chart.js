// The charts of the run, drawn from what the program's history of it says.
// The run's: above, the shares of green, infinite and NaN sites; below, the
// largest finite tracer on a log scale. The picked site's: above, its
// tracer and density on a log scale; below, its speed. Both mark the first
// infinite and the first NaN tracer, and the step shown.

import { byId } from "./dom.js";

/** @typedef {import("./bridge.js").RunChart} RunChart */

export const chart = byId("chart", HTMLCanvasElement);
const siteChart = byId("site-chart", HTMLCanvasElement);
const siteChartKey = byId("site-chart-key", HTMLParagraphElement);

// The plots' left and right ends, in page pixels.
const LEFT = 46;
/** @param {number} width */
const rightOf = (width) => width - 8;

/** The columns the chart has for steps, or 0 while it is not shown. */
export function chartColumns() {
  const width = chart.clientWidth;
  if (width === 0 || chart.clientHeight === 0) return 0;
  return Math.max(1, Math.floor(rightOf(width) - LEFT));
}

/** The site's chart shows while a site is picked. @param {boolean} shown */
export function showSiteChart(shown) {
  siteChart.hidden = !shown;
  siteChartKey.hidden = !shown;
}

// The speeds' axis, the colour bar's range.
const speeds = { low: 0, high: 1 };

/** @param {number} slowest @param {number} fastest */
export function setSpeedRange(slowest, fastest) {
  speeds.low = slowest;
  speeds.high = fastest;
}

/**
 * Draws a chart of two bands over the run's steps: `draw` is given what it
 * needs to plot into them.
 * @param {HTMLCanvasElement} canvas @param {RunChart} run
 * @param {(plot: Plot, bands: { top: Band, bottom: Band }) => void} draw
 */
function drawBands(canvas, run, draw) {
  const ratio = devicePixelRatio || 1;
  const width = canvas.clientWidth;
  const height = canvas.clientHeight;
  if (width === 0 || height === 0) return;
  if (canvas.width !== Math.round(width * ratio)) canvas.width = Math.round(width * ratio);
  if (canvas.height !== Math.round(height * ratio)) canvas.height = Math.round(height * ratio);
  const g = canvas.getContext("2d");
  if (!g) return;
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  g.fillStyle = "#111";
  g.fillRect(0, 0, width, height);
  const left = LEFT;
  const right = rightOf(width);
  const band = (height - 6 - 18 - 14) / 2;
  const top = { top: 6, bottom: 6 + band };
  const bottom = { top: 6 + band + 14, bottom: 6 + 2 * band + 14 };
  const furthest = run.steps[run.steps.length - 1] ?? 0;
  /** @param {number} step */
  const x = (step) => left + (furthest > 0 ? step / furthest : 0) * (right - left);

  g.font = "11px sans-serif";
  g.textBaseline = "middle";
  g.textAlign = "right";
  g.strokeStyle = "#444";
  g.lineWidth = 1;
  for (const y of [top.top, top.bottom, bottom.top, bottom.bottom]) {
    g.beginPath();
    g.moveTo(left, Math.round(y) + 0.5);
    g.lineTo(right, Math.round(y) + 0.5);
    g.stroke();
  }
  /** @type {Plot} */
  const plot = {
    axis(within, high, low) {
      g.fillStyle = "#bbb";
      g.textAlign = "right";
      g.textBaseline = "middle";
      g.fillText(high, left - 4, within.top + 4);
      g.fillText(low, left - 4, within.bottom - 4);
    },
    series(values, colour, within, low, high) {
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
        const y = within.bottom - (value - low) / (high - low) * (within.bottom - within.top);
        if (drawing) g.lineTo(x(step), y);
        else g.moveTo(x(step), y);
        drawing = true;
      });
      g.stroke();
    },
  };
  draw(plot, { top, bottom });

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
    g.moveTo(at, top.top);
    g.lineTo(at, bottom.bottom);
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
    line(run.firstInfinite, "#fb0", true, "∞ " + run.firstInfinite, top.top + 2);
  }
  if (run.firstNaN >= 0) line(run.firstNaN, "#f5f", true, "NaN " + run.firstNaN, bottom.top + 2);
  line(run.shown, "#fff", false);
  g.fillStyle = "#bbb";
  g.textAlign = "left";
  g.textBaseline = "alphabetic";
  g.fillText("0", left, height - 3);
  g.textAlign = "right";
  g.fillText(String(furthest), right, height - 3);
}

/**
 * @typedef {{ top: number, bottom: number }} Band
 * @typedef {object} Plot
 * @property {(within: Band, high: string, low: string) => void} axis
 *   labels a band's ends
 * @property {(values: number[], colour: string, within: Band, low: number,
 *             high: number) => void} series
 *   a series over the steps drawn, from low to high, broken where it has no value
 */

/** Both charts, the site's while a site is picked. @param {RunChart} run */
export function drawChart(run) {
  drawBands(chart, run, (plot, { top, bottom }) => {
    plot.axis(top, Math.round(run.shareTop * 100) + " %", "0");
    plot.series(run.green, "#0c0", top, 0, run.shareTop);
    plot.series(run.infinite, "#fb0", top, 0, run.shareTop);
    plot.series(run.nan, "#f5f", top, 0, run.shareTop);
    const { lowDecade: low, highDecade: high } = run;
    if (low > high) return;
    plot.axis(bottom, "1e" + high, "1e" + low);
    plot.series(run.largestDecade, "#8cf", bottom, low, high);
  });
  const site = run.site;
  if (!site || siteChart.hidden) return;
  drawBands(siteChart, run, (plot, { top, bottom }) => {
    const { lowDecade: low, highDecade: high } = site;
    if (low <= high) {
      plot.axis(top, "1e" + high, "1e" + low);
      plot.series(site.tracerDecade, "#0c0", top, low, high);
      plot.series(site.densityDecade, "#8cf", top, low, high);
    }
    plot.axis(bottom, speeds.high.toFixed(2), String(speeds.low));
    plot.series(site.speed, "#fb0", bottom, speeds.low, speeds.high);
  });
}
