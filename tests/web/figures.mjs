// Figures of the browser build, measured in headless Chromium (scripts/web --figures):
//   the download (wasm + js + data, raw and gzip),
//   navigation to the end of home's first frame against the floor page (one WebGL 2 triangle),
//     after a warm-up pair, interleaved (each first in turn), median of 5, each in a fresh
//     browser context, with the machine's load and the game's start split into its steps (the
//     page's performance marks),
//   frame times over an autoplay session (default 120 s): median, 99th percentile, maximum and
//     the slowest frames with the console lines printed around them.
// Frames are timed inside the page: lib/instrument.js wraps requestAnimationFrame (the game's
// main loop runs in it) and times each callback with performance.now().
import { readFileSync, statSync } from "node:fs";
import { availableParallelism, loadavg } from "node:os";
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

// When the first frame that drew had done its work (performance.now, from navigation), and the
// page's own timeline up to it: the fetches, and the marks the page and the game set.
async function firstFrame(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const game = await open(context, url);
    const until = Date.now() + 120000;
    for (;;) {
      const end = await game.page.evaluate(() => window.__skyhopFrames.firstFrameEnd);
      if (end !== null) break;
      if (Date.now() > until) throw new Error(`${url} drew nothing in 120 s`);
      await sleep(20);
    }
    return await game.page.evaluate(() => {
      const steps = [];
      for (const entry of performance.getEntriesByType("resource")) {
        const name = entry.name.split("/").pop();
        steps.push({ name: `${name} fetched`, at: entry.responseEnd });
      }
      for (const entry of performance.getEntriesByType("mark")) {
        steps.push({ name: entry.name.replace(/^skyhop: /, ""), at: entry.startTime });
      }
      const frames = window.__skyhopFrames;
      steps.push({ name: "first frame starts", at: frames.starts[0] });
      steps.push({ name: "first frame done", at: frames.firstFrameEnd });
      return { end: frames.firstFrameEnd, steps };
    });
  } finally {
    await context.close();
  }
}

// The median time of each step over the runs, in the order of the medians.
function timeline(runs) {
  const names = [...new Set(runs.flatMap((run) => run.steps.map((step) => step.name)))];
  return names
    .map((name) => ({
      name,
      at: median(runs.map((run) => run.steps.find((step) => step.name === name)?.at ?? NaN)
        .filter((at) => !Number.isNaN(at))),
    }))
    .sort((a, b) => a.at - b.at)
    .map((step, i, steps) => `  ${step.at.toFixed(0).padStart(6)} ms  ` +
         `(+${(step.at - (i > 0 ? steps[i - 1].at : 0)).toFixed(0).padStart(4)})  ${step.name}`);
}

// How busy the machine is while it measures: the start figure moves with it.
function load() {
  const [one, five] = loadavg();
  return `load ${one.toFixed(1)} (5 min ${five.toFixed(1)}) on ${availableParallelism()} cores`;
}

async function startTimes(browser, server) {
  const game = [];
  const floor = [];
  const floorUrl = server.url("floor");
  const gameUrl = `${server.url("game")}?scene=Home`;
  // A pair first that counts for neither: the browser's first page starts its GPU and audio
  // services, which would go to whichever page came first.
  await firstFrame(browser, floorUrl);
  await firstFrame(browser, gameUrl);
  const before = load();
  for (let i = 0; i < 5; ++i) {
    // Each goes first in turn, so neither gains from a machine getting busier or quieter.
    if (i % 2 === 0) {
      floor.push(await firstFrame(browser, floorUrl));
      game.push(await firstFrame(browser, gameUrl));
    } else {
      game.push(await firstFrame(browser, gameUrl));
      floor.push(await firstFrame(browser, floorUrl));
    }
  }
  const ends = (runs) => runs.map((run) => run.end);
  const ratio = median(ends(game)) / median(ends(floor));
  console.log("start: navigation to the end of the first frame, median of 5, interleaved, " +
              "after a warm-up pair");
  console.log(`start: floor ${median(ends(floor)).toFixed(0)} ms ` +
              `(${ends(floor).map((t) => t.toFixed(0)).join(", ")})`);
  console.log(`start: game (home) ${median(ends(game)).toFixed(0)} ms ` +
              `(${ends(game).map((t) => t.toFixed(0)).join(", ")})`);
  console.log(`start: ratio ${ratio.toFixed(2)}x; machine ${before} before, ${load()} after`);
  console.log("start: the game's steps (median time from navigation, and since the step before):");
  for (const line of timeline(game)) console.log(line);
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
