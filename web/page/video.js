// Save video: a WebM of the range's steps, a frame a step at the rate
// chosen, encoded frame by frame with WebCodecs' VideoEncoder and muxed by
// mediabunny; the frames are drawn off the screen, whatever the machine's
// speed, so the clip is exact.

import {
  BufferTarget, EncodedPacket, EncodedVideoPacketSource, Output, WebMOutputFormat,
} from "mediabunny";

import { byId } from "./dom.js";
import { chosenRange, making, nextTask, showMaking } from "./run_export.js";
import { download } from "./saving.js";

/** @typedef {import("./bridge.js").Program} Program */

export const saveVideoButton = byId("save-video", HTMLButtonElement);
const rateInput = byId("video-rate", HTMLInputElement);
const turnInput = byId("video-turn", HTMLInputElement);

// WebCodecs' names, and mediabunny's, of the codecs tried, best first.
const CODECS = [{ config: "vp09.00.10.08", name: /** @type {const} */ ("vp9") },
                { config: "vp8", name: /** @type {const} */ ("vp8") }];
// Bits a pixel a frame: a frame decodes to a luma within 30 dB PSNR of the
// picture (8 Mbit/s at 816 x 656, 10 frames a second: 33 to 50 dB).
const BITS_PER_PIXEL = 1.5;

/** Why this browser cannot save a video, or null when it may. */
function notOffered() {
  if (!("VideoEncoder" in window)) return "This browser has no VideoEncoder (WebCodecs).";
  // WebKitGTK 2.50 registers its encoder with GStreamer before GStreamer is
  // set up when WebCodecs is a page's first use of media, and the page's
  // process aborts ("gst_register_core_elements: code should not be
  // reached"). Any media question sets GStreamer up first.
  document.createElement("video").canPlayType("video/webm");
  return null;
}

/** @type {{ config: string, name: "vp9" | "vp8" } | null} */
let codec = null;

/** Finds a codec the browser encodes, and says why Save video is off if none. */
export async function checkVideo() {
  let reason = notOffered();
  if (!reason) {
    for (const candidate of CODECS) {
      const support = await VideoEncoder.isConfigSupported(
        { codec: candidate.config, width: 640, height: 480, bitrate: 4e6 }).catch(() => null);
      if (support?.supported) {
        codec = candidate;
        break;
      }
    }
    if (!codec) reason = "This browser's VideoEncoder offers neither VP9 nor VP8.";
  }
  saveVideoButton.title = reason ?? "The steps from and to as a WebM video, a frame a step";
  if (reason) showMaking(null, `Save video is not offered here. ${reason} Save data and ` +
    "Save the run's data still work.");
  return codec !== null;
}

/** Save video. @param {Program} program @param {HTMLCanvasElement} canvas */
export async function saveVideo(program, canvas) {
  const range = chosenRange();
  const rate = /^\d+$/.test(rateInput.value.trim()) ? Number(rateInput.value) : NaN;
  if (typeof range === "string" || !codec || !(rate >= 1 && rate <= 60)) {
    showMaking(null, typeof range === "string" ? range :
      "The rate must be a whole number of frames a second, from 1 to 60.");
    return;
  }
  const { first, last } = range;
  const frames = last - first + 1;
  // The canvas's drawing size, rounded down to even, as the encoder takes it.
  const width = canvas.width & ~1;
  const height = canvas.height & ~1;
  const { config, name } = codec;
  making.now = true;
  making.stopped = false;
  showMaking(0);
  const target = new BufferTarget();
  const output = new Output({ format: new WebMOutputFormat(), target });
  const source = new EncodedVideoPacketSource(name);
  output.addVideoTrack(source, { frameRate: rate });
  /** @type {Promise<void>[]} */
  const added = [];
  /** @type {unknown} */
  let failure = null;
  const encoder = new VideoEncoder({
    output: (chunk, meta) => added.push(source.add(EncodedPacket.fromEncodedChunk(chunk), meta)),
    error: (error) => { failure = error; },
  });
  /** @type {(rgba: Uint8Array<ArrayBuffer>, width: number, height: number) => void} */
  let take = () => {};
  receiveFrame = (rgba, w, h) => take(rgba, w, h);
  // One frame's pixels, filled anew for every frame.
  const image = new ImageData(width, height);
  try {
    await output.start();
    encoder.configure({ codec: config, width, height, framerate: rate,
                        bitrate: Math.round(BITS_PER_PIXEL * width * height * rate) });
    for (let i = 0; i < frames && !making.stopped && !failure; i++) {
      const timestamp = Math.round(i * 1e6 / rate);
      let drawn = false;
      take = (rgba) => {
        image.data.set(rgba);
        drawn = true;
      };
      program.renderVideoFrame(first + i, turnInput.checked ? 360 * i / frames : 0, width, height);
      if (!drawn) throw new Error(`step ${first + i} could not be drawn`);
      // From a bitmap: WebKitGTK's encoder gives a frame made from RGBA
      // bytes a twentieth of the bits it asks for.
      const bitmap = await createImageBitmap(image);
      const frame = new VideoFrame(bitmap, {
        timestamp, duration: Math.round((i + 1) * 1e6 / rate) - timestamp,
      });
      bitmap.close();
      encoder.encode(frame, { keyFrame: i % (2 * rate) === 0 });
      frame.close();
      showMaking((i + 1) / (frames + 1));
      // The encoder keeps up; the page answers meanwhile.
      if (encoder.encodeQueueSize > 2) await encoder.flush();
      await nextTask();
    }
    if (making.stopped || failure) {
      encoder.close();
      await output.cancel();
      showMaking(null, failure ? `The video could not be made: ${failure}` :
        "Stopped: nothing was saved.");
      return;
    }
    await encoder.flush();
    encoder.close();
    await Promise.all(added);
    await output.finalize();
    if (target.buffer) {
      download(new Blob([target.buffer], { type: "video/webm" }),
               `world-steps-${first}-${last}.webm`);
    }
    showMaking(null);
  } catch (error) {
    if (encoder.state !== "closed") encoder.close();
    await output.cancel().catch(() => {});
    showMaking(null, `The video could not be made: ${error}`);
  } finally {
    receiveFrame = () => {};
    making.now = false;
  }
}

/** @type {(rgba: Uint8Array<ArrayBuffer>, width: number, height: number) => void} */
let receiveFrame = () => {};
/**
 * A frame the program drew for the video.
 * @param {Uint8Array<ArrayBuffer>} rgba @param {number} width @param {number} height
 */
export const takeFrame = (rgba, width, height) => receiveFrame(rgba, width, height);
