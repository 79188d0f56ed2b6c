// Figures of the browser build, measured in headless Chromium (scripts/web --figures):
//   the download (wasm + js + data, raw and gzip),
//   navigation to the first frame of home against the floor page (one WebGL 2 triangle),
//     interleaved, median of 5, each in a fresh browser context,
//   frame times over an autoplay session (default 120 s): median, 99th percentile, maximum and
//     the slowest frames with the console lines printed around them.
// Frames are timed inside the page: lib/instrument.js wraps requestAnimationFrame (the game's
// main loop runs in it) and times each callback with performance.now().
import { readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { serve } from "./lib/server.mjs";
import { launch, open, sleep } from "./lib/browser.mjs";

const pagePath = process.env.SKYHOP_PAGE;
const floorPath = process.env.SKYHOP_FLOOR;
const sessionSeconds = Number(process.argv[2] || 120);
const kTrialBytes = 1.7e6;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

function download() {
  let raw = 0;
  let gzip = 0;
  for (const name of ["skyhop.wasm", "skyhop.js", "skyhop.data", "index.html"]) {
    const file = join(pagePath, name);
    const size = statSync(file).size;
    const packed = gzipSync(readFileSync(file)).length;
    raw += size;
    gzip += packed;
    console.log(`download: ${name} ${mb(size)}, gzip ${mb(packed)}`);
  }
  console.log(`download: all ${mb(raw)}, gzip ${mb(gzip)} (the trial: ${mb(kTrialBytes)}; ` +
              `${(gzip / kTrialBytes).toFixed(2)}x)`);
}

async function firstFrame(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await open(context, url);
    const until = Date.now() + 120000;
    for (;;) {
      const { firstDraw, count } = await page.frames();
      if (firstDraw !== null && count > 0) return firstDraw;
      if (Date.now() > until) throw new Error(`${url} drew nothing in 120 s`);
      await sleep(20);
    }
  } finally {
    await context.close();
  }
}

async function startTimes(browser, server) {
  const game = [];
  const floor = [];
  for (let i = 0; i < 5; ++i) {
    floor.push(await firstFrame(browser, server.url("floor")));
    game.push(await firstFrame(browser, `${server.url("game")}?scene=Home`));
  }
  const ratio = median(game) / median(floor);
  console.log(`start: home's first frame ${median(game).toFixed(0)} ms after navigation ` +
              `(runs ${game.map((t) => t.toFixed(0)).join(", ")}); the floor page ` +
              `${median(floor).toFixed(0)} ms (${floor.map((t) => t.toFixed(0)).join(", ")}); ` +
              `${ratio.toFixed(2)}x`);
}

async function frameTimes(browser, server) {
  const context = await browser.createBrowserContext();
  try {
    const game = await open(context, `${server.url("game")}?autoplay&levels=1000&seed=1&report=-`);
    const printed = [];
    game.page.on("console", async (message) => {
      printed.push({ at: await game.page.evaluate(() => performance.now()).catch(() => 0),
                     text: message.text() });
    });
    await sleep(sessionSeconds * 1000);
    const frames = await game.page.evaluate(() => window.__skyhopFrames);
    const work = frames.work;
    const gaps = frames.starts.slice(1).map((start, i) => start - frames.starts[i]);
    const sorted = [...work].sort((a, b) => a - b);
    console.log(`frames: ${work.length} in ${sessionSeconds} s; work per frame median ` +
                `${median(work).toFixed(2)} ms, 99th ${sorted[Math.floor(sorted.length * 0.99)].toFixed(2)} ms, ` +
                `max ${sorted[sorted.length - 1].toFixed(2)} ms; frame to frame median ` +
                `${median(gaps).toFixed(2)} ms, max ${Math.max(...gaps).toFixed(2)} ms`);
    const slowest = work.map((ms, i) => ({ ms, i, at: frames.starts[i] }))
      .sort((a, b) => b.ms - a.ms).slice(0, 8);
    for (const frame of slowest) {
      const near = printed.filter((line) => Math.abs(line.at - frame.at) < 1500)
        .map((line) => line.text.slice(0, 80));
      console.log(`frames: #${frame.i} at ${(frame.at / 1000).toFixed(1)} s took ` +
                  `${frame.ms.toFixed(1)} ms; printed near it: ${near.join(" | ") || "nothing"}`);
    }
    const levels = printed.filter((line) => /^\{"level":/.test(line.text)).length;
    console.log(`frames: the autopilot finished ${levels} levels in the session`);
  } finally {
    await context.close();
  }
}

download();
const server = await serve({ game: pagePath, floor: floorPath });
const browser = await launch();
try {
  await startTimes(browser, server);
  await frameTimes(browser, server);
} finally {
  await browser.close();
  await server.close();
}
