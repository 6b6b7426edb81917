// The program sizes the canvas to its box on a resize; the box also changes
// with the layout, and the resolution with the screen.

import { byId } from "./dom.js";

/**
 * Tells the program of every change of the picture's box or of the
 * screen's resolution, and `changed` too.
 * @param {() => void} changed
 */
export function followLayout(changed) {
  const refit = () => window.dispatchEvent(new Event("resize"));
  if (window.ResizeObserver) new ResizeObserver(refit).observe(byId("view", HTMLDivElement));
  (function watchPixelRatio() {
    const query = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
    query.addEventListener("change", () => {
      refit();
      changed();
      watchPixelRatio();
    }, { once: true });
  })();
}
