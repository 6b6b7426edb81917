// The frame rate of an orbit drag in the page after 45 steps, and the time
// of its frames, shared by the benchmarks.

import { openPage } from "../tests/web/world_page.mjs";

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const n = sorted.length;
  return n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
};

// Times each frame from its first draw to the GL's end of its last, and
// notes when the first frame was done. Reading a pixel back waits for the
// GL, in the browser's GPU process, to finish the frame.
function timeFrames() {
  window.frameMs = [];
  const pixel = new Uint8Array(4);
  for (const gl of [WebGLRenderingContext, WebGL2RenderingContext]) {
    const drawArrays = gl.prototype.drawArrays;
    gl.prototype.drawArrays = function (mode, ...rest) {
      if (mode === this.TRIANGLES) window.frameStart = performance.now();
      drawArrays.call(this, mode, ...rest);
      // The points of a frame come after its cube; those drawn before any
      // cube are the page's probe of the rasterizer.
      if (mode === this.POINTS && window.frameStart !== undefined) {
        this.readPixels(0, 0, 1, 1, this.RGBA, this.UNSIGNED_BYTE, pixel);
        window.frameMs.push(performance.now() - window.frameStart);
        window.firstFrameAt ??= performance.now();
      }
    };
  }
}

// An orbit drag after 45 steps for three seconds: frames per second, and
// the median frame time when `timed`. The pointer moves a pixel every 5 ms,
// as a mouse reports it; moves sent through the browser's remote control
// wait for a frame each and would limit the rate themselves (about 20 a
// second here). `choose(world)` sets the page up before the drag.
export async function pageDrag(browser, timed, choose = async () => {}) {
  const world = await openPage(browser, { before: timed ? timeFrames : countFrames });
  await world.ready();
  await world.evaluate(() => {
    for (let i = 0; i < 45; i++) window.dispatchEvent(new KeyboardEvent("keydown", { key: "f" }));
  });
  await world.settle();
  await choose(world);
  const loadMs = await world.evaluate(() => window.firstFrameAt);
  const box = await world.canvasBox();
  await world.tab.mouseMove(box.x + 700, box.y + 300);
  await world.tab.mouseDown(1);
  const { fps, frames } = await world.evaluate(({ left, top }) => new Promise((resolve) => {
    const times = () => window.frameMs ?? window.frames;
    const before = times().length;
    const start = performance.now();
    let x = 700;
    const mover = setInterval(() => {
      x = x > 100 ? x - 1 : 700;
      window.dispatchEvent(new MouseEvent("mousemove", { clientX: left + x, clientY: top + 300 }));
      const seconds = (performance.now() - start) / 1000;
      if (seconds < 3) return;
      clearInterval(mover);
      resolve({ fps: (times().length - before) / seconds, frames: times().slice(before) });
    }, 5);
  }), { left: box.x, top: box.y });
  await world.tab.mouseUp(1);
  await world.close();
  return { fps, frameMs: timed ? median(frames) : NaN, loadMs };
}

function countFrames() {
  window.frames = [];
  for (const gl of [WebGLRenderingContext, WebGL2RenderingContext]) {
    const drawArrays = gl.prototype.drawArrays;
    gl.prototype.drawArrays = function (mode, ...rest) {
      drawArrays.call(this, mode, ...rest);
      // A frame draws the cube first, then its points.
      if (mode === this.TRIANGLES) {
        window.frames.push(performance.now());
        window.firstFrameAt ??= performance.now();
      }
    };
  }
}
