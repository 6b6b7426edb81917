// The page's address holds the view: written in place a few times a second
// at most, so that going back in the browser's history leaves the page;
// Copy link; what of an opened address could not be used; and the steps an
// address asks for, while they are computed.

import { byId } from "./dom.js";

export const copyLinkButton = byId("copy-link", HTMLButtonElement);
export const stopReplayButton = byId("stop-replay", HTMLButtonElement);
const linkText = byId("link-text", HTMLInputElement);
const linkMessage = byId("link-message", HTMLParagraphElement);
const replayBox = byId("replay", HTMLDivElement);
const replayLabel = byId("replay-label", HTMLLabelElement);
const replayProgress = byId("replay-progress", HTMLProgressElement);

let addressDue = "";
let addressTimer = 0;
let addressWritten = -Infinity;
// The address as the page last read or wrote it. One changed since by
// someone else has its hashchange still to come, which the write due must
// not overtake: the change would be opened as the page's own view.
let addressKnown = location.href;
let replayStarted = -1;

/** This page's address with the fragment, none if it is empty. @param {string} fragment */
const addressWith = (fragment) => location.href.split("#")[0] + (fragment ? "#" + fragment : "");

/** The view shown, as the address's fragment. @param {string} fragment */
export function showAddress(fragment) {
  addressDue = fragment;
  if (addressTimer) return;
  addressTimer = setTimeout(() => {
    addressTimer = 0;
    if (location.href !== addressKnown) return;
    addressWritten = performance.now();
    const url = addressWith(addressDue);
    if (url !== location.href) history.replaceState(history.state, "", url);
    addressKnown = location.href;
  }, Math.max(0, addressWritten + 250 - performance.now()));
}

/**
 * The address was changed in the tab. A write due is for the view before:
 * the program asks again for the one opened if it is a different view.
 */
export function addressChanged() {
  clearTimeout(addressTimer);
  addressTimer = 0;
  addressKnown = location.href;
}

/** What of the address could not be used, or nothing. @param {string} text */
export function showAddressProblems(text) {
  linkMessage.textContent = text ? "Not all of the address could be used. " + text : "";
}

/**
 * Copies the view's address, even if it is still to be written. The
 * clipboard may be refused (an address on disk, a browser's settings): the
 * address is then shown, selected, to copy by hand.
 */
export function copyLink() {
  const address = addressTimer ? addressWith(addressDue) : location.href;
  const showIt = () => {
    linkText.value = address;
    linkText.hidden = false;
    linkText.focus();
    linkText.select();
    linkMessage.textContent = "The address is selected above: copy it with Ctrl+C or ⌘C.";
  };
  if (!navigator.clipboard) {
    showIt();
    return;
  }
  navigator.clipboard.writeText(address).then(() => {
    linkText.hidden = true;
    linkMessage.textContent = "The address of this view is copied.";
  }, showIt);
}

/** A fresh run: the address's view is the one that ended. */
export function startAgain() {
  clearTimeout(addressTimer);
  history.replaceState(null, "", addressWith(""));
  location.reload();
}

/**
 * How far the steps an address asks for are computed, shown only if they
 * take long enough to be noticed; a target below 0 once they are done.
 * @param {number} reached @param {number} target
 */
export function showReplay(reached, target) {
  if (target < 0) {
    replayStarted = -1;
    replayBox.hidden = true;
    return;
  }
  if (replayStarted < 0) replayStarted = performance.now();
  if (replayBox.hidden && performance.now() - replayStarted < 300) return;
  replayBox.hidden = false;
  replayLabel.textContent = "Running to step " + target.toLocaleString("en") +
    " of the address: " + reached.toLocaleString("en") + " computed";
  replayProgress.max = target;
  replayProgress.value = reached;
}
