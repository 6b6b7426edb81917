// The messages between the program and the page, each by one name on both
// sides: web/bridge.h declares the same ones. The program's emscripten
// module is `world`, set up here before the program starts and reachable as
// window.Module, for debugging and for tools.

import { byId } from "./dom.js";

/**
 * What the program tells the page; it calls each as Module.page.NAME.
 * @typedef {object} PageHandlers
 * @property {(page: number) => void} connectPage
 *   the page's handle, for the script to send its messages back with
 * @property {(map: number[][], infinite: number[], lowDecade: number, highDecade: number,
 *             slowest: number, fastest: number, planes: number) => void} showColourMap
 *   the colour bar's map, an [r, g, b] an entry, an infinite value's colour, the map's
 *   range in decades and in speeds, and the number of planes
 * @property {(step: number) => void} showReached
 *   a new furthest step, whose lines have just been printed; step 0 prints none
 * @property {(shown: number, furthest: number, summary: string, first: number,
 *             last: number) => void} showStep
 *   the step shown, the furthest, what the step did in words, and the steps whose lines
 *   the panel holds
 * @property {(running: boolean) => void} showRunning  whether Run is going forward
 * @property {(colouring: string, plane: number) => void} showChoice
 *   the picture's choices as an address made them; plane -1 for all
 * @property {(fragment: string) => void} showAddress  the view's fragment, without '#'
 * @property {(text: string) => void} showAddressProblems
 *   what of the address could not be used, or nothing
 * @property {(reached: number, target: number) => void} showReplay
 *   how far an address's steps are computed; target < 0 once done or stopped
 * @property {(chart: RunChart) => void} showChart  the run, as requestChart asked for it
 * @property {(text: string, column: number, row: number, plane: number) => void} showSite
 *   the site picked, in words at the step shown, and where it is; "" and -1s for none
 * @property {(name: string, data: Uint8Array<ArrayBuffer>) => void} takeFile
 *   a file asked for with requestStepData or requestCollection, its name and bytes: a view
 *   of the program's memory, valid until the handler returns
 * @property {(rgba: Uint8Array<ArrayBuffer>, width: number, height: number) => void} takeFrame
 *   a video's frame asked for with renderVideoFrame, RGBA rows from the top: a view of the
 *   program's memory, valid until the handler returns
 * @property {(step: number) => void} saveCanvas  downloads the canvas, named after the step
 * @property {(drawn: number, due: boolean) => void} showFrames
 *   how many frames are drawn, and whether another is asked for
 * @property {() => void} showEnd  the run has ended with q
 * @property {(text: string) => void} showFailure  why the program cannot go on
 */

/**
 * The run along the chart's time axis: the steps drawn with the shares of
 * green, infinite and NaN sites and the log10 of the largest finite tracer
 * (NaN for none) at each; the axes' ends; the first infinite and NaN steps
 * (-1 for none); the picked site's values at each step drawn, if a site is
 * picked; and the step shown.
 * @typedef {object} RunChart
 * @property {number[]} steps
 * @property {number[]} green
 * @property {number[]} infinite
 * @property {number[]} nan
 * @property {number[]} largestDecade
 * @property {number} shareTop
 * @property {number} lowDecade  above highDecade when no step has a finite tracer
 * @property {number} highDecade
 * @property {number} firstInfinite
 * @property {number} firstNaN
 * @property {SiteChart | null} site
 * @property {number} shown
 */

/**
 * A site over the run: log10 of its tracer and of its density, and its
 * speed, at each step drawn, NaN where the value is not finite and above 0
 * (the speed: where the density is not); the logs' axis ends.
 * @typedef {object} SiteChart
 * @property {number[]} tracerDecade
 * @property {number[]} densityDecade
 * @property {number[]} speed
 * @property {number} lowDecade  above highDecade when no value is finite and above 0
 * @property {number} highDecade
 */

/**
 * The emscripten module, with what the page gives it and what it reads.
 * @typedef {object} WorldModule
 * @property {HTMLCanvasElement} canvas
 * @property {(line: string) => void} print  a line of the program's standard output
 * @property {(line: string) => void} printErr
 * @property {(what: unknown) => void} onAbort
 * @property {PageHandlers} [page]
 * @property {number} framesDrawn  read by the tests, which wait on what is drawn
 * @property {boolean} frameDue
 * @property {boolean} drawingEnded  after q or a failure the page draws no more
 * @property {(name: string, returns: null, types: string[], args: unknown[]) => void} [ccall]
 */

/** @type {WorldModule} */
export const world = {
  canvas: byId("canvas", HTMLCanvasElement),
  print: () => {},
  printErr: (line) => console.error(line),
  onAbort: () => {},
  framesDrawn: 0,
  frameDue: false,
  drawingEnded: false,
};
/** @type {any} */ (window).Module = world;

/**
 * Installs the page's handlers of the program's messages.
 * @param {PageHandlers} handlers
 */
export function handleMessages(handlers) {
  world.page = handlers;
}

/** The page's messages to the program, each with the handle it gave. */
export class Program {
  /** @param {number} handle */
  constructor(handle) {
    /** @private */
    this.handle = handle;
  }

  /**
   * @private
   * @param {string} name
   * @param {string[]} types
   * @param {unknown[]} args
   */
  send(name, types = [], args = []) {
    world.ccall?.(name, null, ["number", ...types], [this.handle, ...args]);
  }

  /** Shows a step reached, from 0 to the furthest. @param {number} step */
  goTo(step) { this.send("goTo", ["number"], [step]); }
  /** Step: the next step, computed only from the furthest. */
  stepForward() { this.send("stepForward"); }
  /** Back: the step before. */
  stepBack() { this.send("stepBack"); }
  /** Run, or Pause. */
  toggleRun() { this.send("toggleRun"); }
  /** Run's pace; 0 steps on every frame. @param {number} stepsPerSecond */
  setSpeed(stepsPerSecond) { this.send("setSpeed", ["number"], [stepsPerSecond]); }
  /**
   * The colouring by its name, a plane from 0 to 49 or -1 for all.
   * @param {string} colouring
   * @param {number} plane
   */
  choosePicture(colouring, plane) {
    this.send("choosePicture", ["string", "number"], [colouring, plane]);
  }
  /** The address was changed in the tab: shows its view. */
  openAddress() { this.send("openAddress"); }
  /** Stop: the computing of an address's steps ends at the step reached. */
  stopReplay() { this.send("stopReplay"); }
  /** Save picture. */
  savePicture() { this.send("savePicture"); }
  /** Asks for showChart, in at most this many columns. @param {number} columns */
  requestChart(columns) { this.send("requestChart", ["number"], [columns]); }
  /**
   * Picks the site at a column, row and plane, each 0 to 49; -1s for none.
   * @param {number} column @param {number} row @param {number} plane
   */
  pickSite(column, row, plane) {
    this.send("pickSite", ["number", "number", "number"], [column, row, plane]);
  }
  /** Picks the site of the line "Lattice i". @param {number} line */
  pickLine(line) { this.send("pickLine", ["number"], [line]); }
  /**
   * A video's frame of a step reached, the camera turned by `turn` degrees,
   * width x height pixels, to takeFrame.
   * @param {number} step @param {number} turn @param {number} width @param {number} height
   */
  renderVideoFrame(step, turn, width, height) {
    this.send("renderVideoFrame", ["number", "number", "number", "number"],
              [step, turn, width, height]);
  }
  /** A step reached as VTK image data, to takeFile. @param {number} step */
  requestStepData(step) { this.send("requestStepData", ["number"], [step]); }
  /**
   * The ParaView collection of the steps from first to last, to takeFile.
   * @param {number} first @param {number} last
   */
  requestCollection(first, last) {
    this.send("requestCollection", ["number", "number"], [first, last]);
  }
}
