// Save video: the WebM's codec, frames, duration and size as ffprobe reads
// them; the frame of step 53 decoded by ffmpeg against Save picture of step
// 53, on luma, closer to it than the frames of steps 52 and 54; the picture
// and the step shown as they were; a bad rate refused; Stop saving nothing.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { decodePng, inEachEngine, openPage } from "./world_page.mjs";

const folder = mkdtempSync(join(tmpdir(), "world-video-"));

const probe = (path) => JSON.parse(execFileSync("ffprobe", [
  "-v", "error", "-count_frames", "-show_entries",
  "stream=codec_name,width,height,nb_read_frames,color_space,color_range:format=duration",
  "-of", "json", path]).toString());

// Frame n's luma plane as ffmpeg decodes it.
const lumaOf = (path, n, width, height) => execFileSync("ffmpeg", [
  "-v", "error", "-i", path, "-vf", `select=eq(n\\,${n})`, "-frames:v", "1",
  "-pix_fmt", "yuv420p", "-f", "rawvideo", "-"], { maxBuffer: 64 << 20 })
  .subarray(0, width * height);

// A picture's luma as the video's colour space and range give it; where the
// file names no space, as players take it: BT.601 below 720 lines.
function lumaOfPicture({ pixels }, { color_space: space, color_range: range, height }) {
  const bt709 = space === "bt709" || (!["bt470bg", "smpte170m"].includes(space) && height >= 720);
  const [kr, kb] = bt709 ? [0.2126, 0.0722] : [0.299, 0.114];
  const [low, span] = range === "pc" ? [0, 255] : [16, 219];
  const luma = new Float64Array(pixels.length / 3);
  for (let i = 0; i < luma.length; i++) {
    const [r, g, b] = pixels.subarray(3 * i, 3 * i + 3);
    luma[i] = low + span * (kr * r + (1 - kr - kb) * g + kb * b) / 255;
  }
  return { luma, peak: span };
}

function psnr(frame, { luma, peak }) {
  let sum = 0;
  for (let i = 0; i < luma.length; i++) sum += (frame[i] - luma[i]) ** 2;
  return 10 * Math.log10(peak * peak / (sum / luma.length));
}

const message = (world) => world.evaluate(
  () => document.getElementById("video-message").textContent);

inEachEngine((test, engine) => {
  test("Save video: a frame a step, step 53 as Save picture draws it", async (t) => {
    const world = await openPage(engine.browser, { width: 1200, height: 700 });
    await world.ready();
    await world.waitFor(() => !document.getElementById("save-video").disabled ||
      document.getElementById("video-message").textContent !== "");
    assert.equal(await message(world), "", "Save video is offered");
    await world.step(54);
    await world.evaluate(() => {
      const timeline = document.getElementById("timeline");
      timeline.value = 53;
      timeline.dispatchEvent(new Event("input"));
    });
    await world.settle();
    const shown = await world.picture(true);
    const picture = decodePng((await world.download("#save-picture")).data);

    await world.evaluate(() => {
      document.getElementById("video-from").value = 50;
      document.getElementById("video-rate").value = 61;
    });
    await world.click("#save-video");
    assert.match(await message(world), /from 1 to 60/);
    await world.evaluate(() => { document.getElementById("video-rate").value = 10; });
    const started = Date.now();
    const video = await world.download("#save-video");
    t.diagnostic(`steps 50-54 saved in ${Date.now() - started} ms, ${video.data.length} bytes`);
    assert.equal(video.name, "world-steps-50-54.webm");
    const path = join(folder, `${engine.name}.webm`);
    writeFileSync(path, video.data);
    const { streams: [stream], format } = probe(path);
    assert.ok(["vp9", "vp8"].includes(stream.codec_name), stream.codec_name);
    assert.deepEqual([stream.nb_read_frames, Number(format.duration)], ["5", 0.5]);
    assert.deepEqual([stream.width, stream.height],
                     [picture.width & ~1, picture.height & ~1], "the canvas's size, even");
    const reference = lumaOfPicture(picture, stream);
    const [before, at, after] = [2, 3, 4].map(
      (n) => psnr(lumaOf(path, n, stream.width, stream.height), reference));
    t.diagnostic(`luma PSNR against step 53: ${[before, at, after].map((p) => p.toFixed(1))} dB`);
    assert.ok(at >= 30 && at > before && at > after, `${before}, ${at}, ${after} dB`);
    // The page as it was.
    assert.equal(await world.shown(), 53);
    assert.ok((await world.picture(true)).pixels.equals(shown.pixels), "the picture as it was");

    // Stop: nothing saved, and the page goes on.
    await world.evaluate(() => {
      document.getElementById("video-from").value = 0;
      document.getElementById("save-video").click();
      document.getElementById("stop-video").click();
    });
    await world.waitFor(() => document.getElementById("video-message").textContent !== "");
    assert.equal(await message(world), "Stopped: nothing was saved.");
    await world.step(1);
    assert.deepEqual(await world.errors(), []);
    await world.close();
  });
});
