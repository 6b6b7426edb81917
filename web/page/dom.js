// The page's elements, looked up once by id, of the type the script takes
// them for: a page that lacks one fails at once, saying which.

/**
 * @template {Element} T
 * @param {string} id
 * @param {new (...args: any[]) => T} type
 * @returns {T}
 */
export function byId(id, type) {
  const element = document.getElementById(id);
  if (!(element instanceof type)) throw new Error(`The page has no ${type.name} #${id}`);
  return element;
}

/**
 * Runs `update` on the next animation frame, once however often it is asked
 * for before then.
 * @param {() => void} update
 * @returns {() => void}
 */
export function onNextFrame(update) {
  let due = false;
  return () => {
    if (due) return;
    due = true;
    requestAnimationFrame(() => {
      due = false;
      update();
    });
  };
}
