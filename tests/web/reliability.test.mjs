// The browser's save under reloads and refusals: the game in headless Chromium, reloaded through
// the DevTools protocol at random moments of its commits, and on a browser whose IndexedDB will
// not hold it. scripts/web --test runs it after building the page.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { desktop, servedGame } from "./lib/served-game.mjs";
import { open, sleep } from "./lib/browser.mjs";

const run = promisify(execFile);
// The desktop game (`desktop`) reads the browser's save (--check-save, as the kill gate does) and plays the
// same frames headless to say what the page had committed when it was reloaded.
const kSaveFolder = "/skyhop-save";

const served = servedGame();

// Seeded draws (mulberry32), so a failing set of reloads can be run again.
function draws(seed) {
  let state = seed >>> 0;
  return (low, high) => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    const unit = ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    return low + Math.floor(unit * (high - low + 1));
  };
}

// The page has mounted its save and main has run (the game waits on #lockstep for its frames).
async function started(page) {
  await page.waitForFunction(() => window.Module?.calledRun && window.Module.skyhopSave,
                             { polling: 50, timeout: 120000 });
}

// Runs the page's frames until `frame` have run, in slices with turns of the page's own tasks
// between them; false when the game ended first.
async function stepTo(page, frame) {
  for (let next = 0; next < frame;) {
    next = Math.min(frame, next + 1000);
    if (await page.evaluate((count) => window.__skyhopStep(count), next) < next) return false;
  }
  return true;
}

// The save folder as the page holds it, written into a fresh folder here.
async function copySave(page) {
  const files = await page.evaluate((folder) => {
    const out = {};
    for (const name of FS.readdir(folder)) {
      if (name === "." || name === "..") continue;
      const bytes = FS.readFile(`${folder}/${name}`);
      let text = "";
      for (let at = 0; at < bytes.length; at += 0x8000) {
        text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
      }
      out[name] = btoa(text);
    }
    return out;
  }, kSaveFolder);
  const folder = await mkdtemp(join(tmpdir(), "skyhop-reload-"));
  for (const [name, base64] of Object.entries(files)) {
    await writeFile(join(folder, name), Buffer.from(base64, "base64"));
  }
  return folder;
}

async function checkSave(folder) {
  const { stdout } = await run(desktop, ["--check-save", "--data-dir", folder]);
  return JSON.parse(stdout);
}

async function copyFolder(from) {
  const to = await mkdtemp(join(tmpdir(), "skyhop-reload-"));
  await run("cp", ["-a", `${from}/.`, to]);
  return to;
}

// The flow autopilot of the kill gate: level after level through every screen, a claim after
// each, a purchase after every fifth of a session.
const kFlow = ["--headless", "--autoplay", "--levels", "1000000"];
const flowQuery = (seed) => `?headless&autoplay&levels=1000000&seed=${seed}&claim-log=-&report=-#lockstep`;

// Where to look for each kind of moment, in frames from the end of a level of the session (its
// report's "frames"): the stored level moves on as the level ends, the claim comes on the result
// screen, and after the fifth level the character screen buys. The reload comes a few frames
// after the first write-back the page makes from a frame drawn in [from, to]: from the very
// next frame on, when that commit is the newest thing the save holds.
const kMoments = [
  { kind: "completion", level: 1, from: -40, to: -20 },
  { kind: "claim", level: 1, from: 40, to: 100 },
  { kind: "purchase", level: 5, from: 140, to: 340 },
];
const kLookFrames = 600;
const kAfterFrames = 12;

// Notes the frame of every write the page makes to IndexedDB (the save's write-backs).
const kWriteWatch = () => {
  window.__skyhopWrites = [];
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    if (mode === "readwrite") window.__skyhopWrites.push(window.__skyhopFrames.count + 1);
    return transaction.call(this, names, mode, ...rest);
  };
};

// Runs the page's frames one at a time from `from` on until one of them writes the save back;
// that frame, or null when none did within kLookFrames (the game may also have ended).
async function stepToWriteBack(page, from) {
  return page.evaluate((first, last) => {
    for (let frame = first; frame <= last; ++frame) {
      if (window.__skyhopStep(frame) < frame) return null;
      if (window.__skyhopWrites.some((written) => written >= first)) return frame;
    }
    return null;
  }, from, from + kLookFrames);
}

// When the `level`th level of a session over this save ends, played headless on the desktop.
async function levelEnd(save, seed, level) {
  const folder = await copyFolder(save);
  try {
    const { stdout } = await run(desktop, ["--headless", "--autoplay", "--levels", String(level),
                                           "--seed", String(seed), "--report", "-",
                                           "--data-dir", folder]);
    const lines = stdout.split("\n").filter((line) => line.startsWith('{"level":'));
    return JSON.parse(lines[level - 1]).frames;
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// What the save holds after `frames` frames of a session over it, played on the desktop.
async function savedAfter(save, seed, frames) {
  const folder = await copyFolder(save);
  try {
    await run(desktop, [...kFlow, "--seed", String(seed), "--frames", String(frames),
                        "--data-dir", folder]);
    return await checkSave(folder);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

const progress = (save) => save.bank + save.spent;
const switches = (save) => ({ sound: save.sound, music: save.music, quickSwipe: save.quickSwipe });

describe("the browser's save", () => {
  test("never goes backwards over 50 reloads at random moments of claims, purchases and completions",
       async (t) => {
    if (!desktop) {
      t.skip("no desktop build to read the save with: scripts/web --test builds one (or set SKYHOP_DESKTOP_BINARY)");
      return;
    }
    const seed = Number(process.env.SKYHOP_RELOAD_SEED ?? Math.floor(Math.random() * 1e9));
    console.log(`reliability: reload seed ${seed} (SKYHOP_RELOAD_SEED=${seed} runs the same reloads again)`);
    const draw = draws(seed);
    const gameSeed = seed % 1000000 + 1;
    const reloads = Number(process.env.SKYHOP_RELOADS ?? 50);
    const context = await served.browser.createBrowserContext();
    const began = Date.now();
    try {
      // First the switches away from their defaults, through the home screen's settings, so
      // that losing them shows.
      const game = await open(context, `${served.server.url("game")}?headless&scene=Home&` +
        "press=SettingButton@30&press=SoundOnButton@1&press=MusicOnButton@1&" +
        "press=QuickSwipeOffButton@1&frames=300#lockstep");
      await started(game.page);
      await stepTo(game.page, 300);
      await game.page.evaluateOnNewDocument(kWriteWatch);
      await game.page.goto(`${served.server.url("game")}${flowQuery(gameSeed)}`);
      await started(game.page);
      let save = await copySave(game.page);
      let last = await checkSave(save);
      const chosen = { sound: false, music: false, quickSwipe: true };
      assert.deepEqual(switches(last), chosen, "the switches as set on the home screen");
      const first = last;

      for (let reload = 1; reload <= reloads; ++reload) {
        const moment = kMoments[(reload - 1) % kMoments.length];
        const end = await levelEnd(save, gameSeed, moment.level);
        const from = Math.max(1, end + draw(moment.from, moment.to));
        await stepTo(game.page, from - 1);
        const written = await stepToWriteBack(game.page, from);
        const frame = (written ?? from + kLookFrames) + draw(0, kAfterFrames);
        await stepTo(game.page, frame);
        const where = `reload ${reload} of ${reloads} (seed ${seed}) after frame ${frame}, during ` +
                      `the ${moment.kind} of the session's level ${moment.level} (it ends at ` +
                      `frame ${end}; the page wrote its save back at frame ${written})`;
        const [expected] = await Promise.all([savedAfter(save, gameSeed, frame),
                                              game.page.reload()]);
        await started(game.page);
        await rm(save, { recursive: true, force: true });
        save = await copySave(game.page);
        const now = await checkSave(save);
        const says = `${where}: ${JSON.stringify(last)} then ${JSON.stringify(now)}`;
        if (process.env.SKYHOP_RELOAD_TRACE) console.log(says);  // each reload, when asked
        assert.equal(now.save, "intact", says);
        assert.ok(now.level >= last.level, `the stored level went backwards; ${says}`);
        for (const name of last.unlocked) {
          assert.ok(now.unlocked.includes(name), `${name} was locked again; ${says}`);
        }
        assert.ok(progress(now) >= progress(last),
                  `the bank went backwards (with what purchases cost); ${says}`);
        assert.deepEqual(switches(now), chosen, `the switches changed; ${says}`);
        // Every commit the page made before the reload is in the next load: the desktop, playing
        // the same frames over the same save, committed no more.
        assert.deepEqual(now, expected, `a commit made before the reload was lost; ${says}`);
        last = now;
      }
      await rm(save, { recursive: true, force: true });
      const seconds = ((Date.now() - began) / 1000).toFixed(0);
      console.log(`reliability: ${reloads} reloads in ${seconds} s; level ${first.level} -> ` +
                  `${last.level}, bank ${first.bank} -> ${last.bank}, ${last.unlocked.length} ` +
                  `characters unlocked, ${last.spent} coins spent`);
      assert.ok(last.level > first.level + reloads / 3, "levels were completed on the way");
      assert.ok(last.unlocked.length > first.unlocked.length, "characters were bought on the way");
    } finally {
      await context.close();
    }
  });
});

// Private browsing, blocked storage and a full quota, as the page meets them: IndexedDB refuses
// to open, or takes every read and refuses every write.
const kRefusals = [
  {
    name: "IndexedDB will not open",
    refuse: () => {
      IDBFactory.prototype.open = function () {
        throw new DOMException("The user denied permission to access the database.", "SecurityError");
      };
    },
  },
  {
    name: "IndexedDB is full",
    refuse: () => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      };
    },
  },
];
const kNotice = /Progress is not saved in this browser/;

describe("a browser that cannot keep the save", () => {
  for (const { name, refuse } of kRefusals) {
    test(`${name}: the game says so once on screen and plays on from memory`, async () => {
      const context = await served.browser.createBrowserContext();
      try {
        const game = await open(context, `${served.server.url("game")}?headless&autoplay&levels=2&` +
                                         "seed=5&report=-&claim-log=-#lockstep");
        // The refusal is in place from the reload on, before any of the page's own scripts.
        await game.page.evaluateOnNewDocument(refuse);
        await game.page.reload();
        await started(game.page);
        // Two levels commit a dozen times (each level's end, each claim, the screens between).
        const seen = [];
        for (let frame = 500; ; frame += 500) {
          const shown = await game.page.evaluate(() => {
            const notice = document.getElementById("notice");
            return notice && notice.style.display !== "none" ? notice.textContent : "";
          });
          if (kNotice.test(shown)) seen.push(frame);
          if (!await stepTo(game.page, frame)) break;
        }
        const summary = JSON.parse(await game.waitForLine(/^\{"levels":2,/, 60000));
        assert.equal(summary.completed, 2, "both levels were played through");
        assert.equal(game.lines.filter((line) => /^\{"claimed":/.test(line)).length, 2);
        assert.equal(game.lines.filter((line) => kNotice.test(line)).length, 1,
                     `said once, not at every write-back:\n${game.lines.join("\n")}`);
        assert.ok(seen.length > 0, "the notice was on screen");
      } finally {
        await context.close();
      }
    });
  }
});
