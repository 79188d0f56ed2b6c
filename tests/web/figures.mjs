// Figures of the browser build, measured in headless Chromium (scripts/web --figures):
//   the download (wasm + js + data, raw and gzip),
//   navigation to the end of home's first frame against the floor page (one WebGL 2 triangle),
//     after a warm-up pair, interleaved (each first in turn), median of 5, each in a fresh
//     browser context, with the machine's load and the game's start split into its steps (the
//     page's performance marks),
//   frame times over an autoplay session (default 300 s): our work per frame (median, 99th
//     percentile, maximum, the frames over 1/60 s beyond the first second) apart from the
//     browser's frame to frame intervals, and the slowest frames with their scene, phases and
//     heavy work,
//   the wasm heap over 50 levels of the flow autopilot (--levels N): at the start, its peak,
//     at levels 10, 25 and 50, and each growth.
// Frames are timed inside the page: lib/instrument.js wraps requestAnimationFrame (the game's
// main loop runs in it), times each callback with performance.now() and keeps what the game's
// frame says it did (FrameProbe).
// Each figure's line names its bound; a broken bound fails the run only with --strict.
import { readFileSync, statSync } from "node:fs";
import { availableParallelism, loadavg } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { serve } from "./lib/server.mjs";
import { kPortrait, launch, open, sleep } from "./lib/browser.mjs";

const pagePath = process.env.SKYHOP_PAGE;
const floorPath = process.env.SKYHOP_FLOOR;
// figures.mjs [SECONDS] [--levels N] [--strict] [--only download,start,frames,memory]
const argv = process.argv.slice(2);
const option = (name, fallback) => (argv.includes(name) ? argv[argv.indexOf(name) + 1] : fallback);
const sessionSeconds = Number(argv.find((arg, i) => /^[0-9]+$/.test(arg) &&
                                        !["--levels"].includes(argv[i - 1])) || 300);
const memoryLevels = Number(option("--levels", 50));
const memoryTimeoutMs = 90 * 60000;
// A bound broken fails the run only when asked: a loaded machine shows in every frame figure.
const strict = argv.includes("--strict");
const only = option("--only", "download,start,frames,memory").split(",");
const wanted = (part) => only.includes(part);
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

// The game's phases, in the order of FramePhase (src/engine/core/FramePhases.h).
const kPhaseNames = ["events", "fixed update", "physics", "input", "update", "sound",
                     "scene change", "3d draw", "video", "ui draw", "present", "store commit",
                     "release"];
const kSound = kPhaseNames.indexOf("sound");
// The heavy work a frame can carry, by bit (HeavyWork in src/engine/core/FrameWorkLog.h).
const kHeavyNames = ["scene build", "store checkpoint", "store commit", "synthesis",
                     "release of destroyed objects", "program build", "glyph raster"];
const kFrameBudgetMs = 1000 / 60;
const kMedianBoundMs = 8;
const kSettleMs = 1000;  // the first second after the first frame is start-up

const percentile = (sorted, fraction) =>
  sorted.length === 0 ? 0 : sorted[Math.min(sorted.length - 1, Math.ceil(fraction * sorted.length) - 1)];
const ms = (value) => `${value.toFixed(1)} ms`;
const broken = [];
// One line per figure, with its bound and whether it holds.
function figure(name, text, holds, bound) {
  if (!holds) broken.push(name);
  console.log(`${name}: ${text}${bound ? ` (bound: ${bound}; ${holds ? "holds" : "BROKEN"})` : ""}`);
}

// What a frame did: its scene, its longest phases and its heavy work.
function describe(log, i) {
  const phases = (log.phases[i] || []).map((value, p) => ({ name: kPhaseNames[p] || `phase ${p}`, value }))
    .filter((phase) => phase.value >= 0.5).sort((a, b) => b.value - a.value)
    .map((phase) => `${phase.name} ${ms(phase.value)}`);
  const heavy = kHeavyNames.filter((_, bit) => log.heavy[i] & (1 << bit));
  const scene = log.scene[i] >= 0 ? log.scenes[log.scene[i]] : "?";
  return `in ${scene}: ${phases.join(", ") || "no phase over 0.5 ms"}` +
         (heavy.length ? `; heavy work: ${heavy.join(", ")}` : "");
}

async function frameTimes(browser, server) {
  const context = await browser.createBrowserContext();
  try {
    const loadBefore = load();
    const game = await open(context, `${server.url("game")}?autoplay&levels=1000&seed=1&report=-`);
    await sleep(sessionSeconds * 1000);
    const log = await game.page.evaluate(() => window.__skyhopFrameLog());
    const frameCount = log.work.length;
    const firstAt = log.starts[0];
    const settled = log.work.map((_, i) => i).filter((i) => log.starts[i] - firstAt >= kSettleMs);
    const work = settled.map((i) => log.work[i]);
    const sorted = [...work].sort((a, b) => a - b);
    const gaps = settled.filter((i) => i > 0).map((i) => log.starts[i] - log.starts[i - 1]);
    const gapsSorted = [...gaps].sort((a, b) => a - b);
    // Of each interval, what our previous frame did not fill: the browser's own time.
    const idle = settled.filter((i) => i > 0).map((i) => log.starts[i] - log.starts[i - 1] - log.work[i - 1]);
    const idleSorted = [...idle].sort((a, b) => a - b);
    const over = settled.filter((i) => log.work[i] > kFrameBudgetMs);
    console.log(`frames: ${frameCount} in ${sessionSeconds} s, ${390}x${844} at a pixel ratio of 3 ` +
                `(canvas 2); load average ${loadBefore} before, ${load()} after`);
    figure("frames: our work per frame, median", `${ms(percentile(sorted, 0.5))}, 99th ` +
           `${ms(percentile(sorted, 0.99))}, max ${ms(sorted[sorted.length - 1] || 0)} ` +
           `(beyond the first second)`, percentile(sorted, 0.5) <= kMedianBoundMs, `${kMedianBoundMs} ms`);
    figure("frames: our frames over 16.7 ms beyond the first second", `${over.length} of ${work.length}`,
           over.length === 0, "none");
    figure("frames: the browser's frame to frame (animation frame intervals)",
           `median ${ms(percentile(gapsSorted, 0.5))}, 99th ${ms(percentile(gapsSorted, 0.99))}, ` +
           `max ${ms(gapsSorted[gapsSorted.length - 1] || 0)}; of which not our work: median ` +
           `${ms(percentile(idleSorted, 0.5))}, 99th ${ms(percentile(idleSorted, 0.99))}, ` +
           `max ${ms(idleSorted[idleSorted.length - 1] || 0)}`, true);
    if (log.phases.length > 0) {
      const totals = kPhaseNames.map((name, p) => ({
        name, median: percentile(settled.map((i) => log.phases[i][p] || 0).sort((a, b) => a - b), 0.5),
      }));
      console.log(`frames: the median frame's phases: ${totals.filter((t) => t.median >= 0.05)
        .map((t) => `${t.name} ${t.median.toFixed(2)} ms`).join(", ")}`);
      const soundInOver = over.reduce((sum, i) => sum + (log.phases[i][kSound] || 0), 0);
      const workInOver = over.reduce((sum, i) => sum + log.work[i], 0);
      console.log(`frames: of the frames over 16.7 ms, sound synthesis took ${ms(soundInOver)} of ` +
                  `${ms(workInOver)} (${workInOver ? ((100 * soundInOver) / workInOver).toFixed(0) : 0}%); ` +
                  `${over.filter((i) => (log.work[i] - (log.phases[i][kSound] || 0)) > kFrameBudgetMs).length} ` +
                  `of them are over without it`);
    }
    const slowest = log.work.map((value, i) => ({ value, i })).sort((a, b) => b.value - a.value).slice(0, 12);
    for (const { value, i } of slowest) {
      console.log(`frames: #${log.first + i} at ${((log.starts[i] - firstAt) / 1000).toFixed(1)} s ` +
                  `took ${ms(value)} ${describe(log, i)}`);
    }
    console.log(`frames: the autopilot finished ${log.levels.length} levels in the session`);
  } finally {
    await context.close();
  }
}

const kUsedGrowthBytes = 1 << 20;
const mib = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;

// The wasm heap over `levels` levels of the flow autopilot, run in lockstep at a fixed step so
// the frames come as fast as the page can make them. The heap only grows (HEAP8.length);
// malloc's top (sbrk) says how much of it the game has used at most.
async function memory(browser, server) {
  const context = await browser.createBrowserContext();
  try {
    // A small canvas: the heap is the same at any size, and fewer pixels let the frames come
    // as fast as the game makes them rather than as the software GPU fills them.
    const game = await open(context,
      `${server.url("game")}?autoplay&levels=${memoryLevels}&seed=1&fixed-step&report=-#lockstep`,
      { ...kPortrait, width: 195, height: 422, deviceScaleFactor: 1 });
    const started = Date.now();
    let frame = 0;
    for (;;) {
      frame += 600;
      const ran = await game.page.evaluate((count) => window.__skyhopStep(count), frame);
      if (game.lines.some((line) => /^\{"levels":/.test(line))) break;
      if (ran < frame) {
        // The page stopped asking for frames: the game ended, or it is loading; look again.
        await sleep(50);
        if (game.lines.some((line) => /^\{"levels":/.test(line)) ||
            game.lines.some((line) => /^pageerror/.test(line))) break;
        frame = ran;
      }
      if (Date.now() - started > memoryTimeoutMs) {
        throw new Error(`${memoryLevels} levels took over ${memoryTimeoutMs / 60000} minutes`);
      }
    }
    const log = await game.page.evaluate(() => window.__skyhopFrameLog());
    const start = log.growth.length ? log.growth[0].bytes : log.heapBytes;
    const peak = Math.max(start, ...log.growth.map((g) => g.bytes));
    const at = (level) => log.levels[level - 1];
    const marks = [1, 10, 25, 50].filter((level) => level <= log.levels.length)
      .map((level) => `level ${level} ${mib(at(level).heapBytes)} (used ${mib(at(level).brk)})`);
    console.log(`memory: ${log.levels.length} levels in ${((Date.now() - started) / 1000).toFixed(0)} s; ` +
                `heap at the first frame ${mib(start)} (used ${mib(log.firstBrk)}), peak ${mib(peak)} ` +
                `(used ${mib(log.brk)} at the end); ${marks.join(", ")}`);
    console.log(`memory: the heap grew ${log.growth.length - 1} times: ` +
                log.growth.slice(1).map((g) => `${mib(g.bytes)} at frame ${g.frame}`).join(", "));
    const settleLevel = Math.min(10, log.levels.length);
    const after = log.levels.length ? at(settleLevel) : null;
    const last = log.levels[log.levels.length - 1];
    // The heap's size moves in big steps; malloc's top moves with every new high-water mark, so a
    // leak shows in it long before the heap has to grow.
    figure(`memory: heap after level ${settleLevel}`,
           after ? `${mib(after.heapBytes)} then, ${mib(last.heapBytes)} at level ${log.levels.length}; ` +
                   `used ${mib(after.brk)} then, ${mib(last.brk)}` : "no level finished",
           after !== null && last.heapBytes === after.heapBytes &&
             last.brk - after.brk <= kUsedGrowthBytes && log.levels.length === memoryLevels,
           `no heap growth and used within ${mib(kUsedGrowthBytes)} of level ${settleLevel}'s, ` +
           `all ${memoryLevels} levels played`);
  } finally {
    await context.close();
  }
}

if (wanted("download")) download();
const server = await serve({ game: pagePath, floor: floorPath });
const browser = await launch();
try {
  if (wanted("start")) await startTimes(browser, server);
  if (wanted("frames")) await frameTimes(browser, server);
  if (wanted("memory")) await memory(browser, server);
} finally {
  await browser.close();
  await server.close();
}
if (broken.length > 0) {
  console.log(`figures: ${broken.length} bound${broken.length > 1 ? "s" : ""} broken: ${broken.join("; ")}` +
              (strict ? "" : " (not failing: run with --strict to fail on it)"));
  if (strict) process.exitCode = 1;
}
