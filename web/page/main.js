// The page's script: the program's messages handed to the modules that show
// them, and the page's controls wired to the program once it connects.

import * as address from "./address.js";
import { handleMessages, Program, world } from "./bridge.js";
import { followLayout } from "./canvas_fit.js";
import { chart, chartColumns, drawChart, setSpeedRange, showSiteChart } from "./chart.js";
import { enableControls, linesToSave, wireControls } from "./controls.js";
import { onNextFrame } from "./dom.js";
import * as lines from "./lines_panel.js";
import { showChoice, showColourMap } from "./picture_controls.js";
import * as runExport from "./run_export.js";
import { saveCanvas } from "./saving.js";
import { showSite } from "./site_panel.js";
import * as status from "./status.js";
import { showRunning, showStep } from "./time_controls.js";
import * as video from "./video.js";

/** @type {Program | null} */
let program = null;

// The panel and the chart change at once on the next frame: one change and
// one layout a frame, however many steps came.
const refresh = onNextFrame(() => {
  lines.updateLines();
  const columns = chartColumns();
  if (program && columns > 0) program.requestChart(columns);
});

/** @type {import("./bridge.js").PageHandlers} */
const handlers = {
  connectPage(page) {
    program = new Program(page);
    wireControls(program);
    window.addEventListener("hashchange", () => {
      address.addressChanged();
      program?.openAddress();
    });
  },
  showColourMap(map, infinite, lowDecade, highDecade, slowest, fastest, planes) {
    showColourMap(map, infinite, lowDecade, highDecade, slowest, fastest, planes);
    setSpeedRange(slowest, fastest);
  },
  showReached(step) {
    lines.endStep(step);
    linesToSave();
    runExport.showReached(step);
  },
  showStep(shown, furthest, summary, first, last) {
    showStep(shown, furthest, summary);
    lines.showWindow(shown, furthest, first, last);
    refresh();
  },
  showRunning,
  showChoice,
  showAddress: address.showAddress,
  showAddressProblems: address.showAddressProblems,
  showReplay: address.showReplay,
  showChart: drawChart,
  showSite(text, column, row, plane) {
    showSite(text, column, row, plane);
    showSiteChart(column >= 0);
    refresh();
  },
  takeFile: runExport.takeFile,
  takeFrame: video.takeFrame,
  saveCanvas,
  showFrames(drawn, due) {
    if (status.showFrames(drawn, due)) {
      enableControls(true);
      video.checkVideo().then((offered) => { video.saveVideoButton.disabled = !offered; });
    }
  },
  showEnd() {
    status.showEnd();
    enableControls(false);
  },
  showFailure(text) {
    status.showFailure(text);
    enableControls(false);
  },
};
handleMessages(handlers);
world.print = lines.print;
world.onAbort = (what) => handlers.showFailure(`World could not start: ${what}`);

world.canvas.addEventListener("contextmenu", (event) => event.preventDefault());
followLayout(refresh);
if (window.ResizeObserver) new ResizeObserver(refresh).observe(chart);
