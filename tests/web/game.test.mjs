// The game in a real browser (headless Chromium on SwiftShader) at phone size, driven by touch
// through the DevTools protocol. scripts/web --test runs it after building the page.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { desktop, servedGame } from "./lib/served-game.mjs";
import { brightness, distance, open, parseRecording, sleep } from "./lib/browser.mjs";

const served = servedGame();

// Each test opens its own browser context: a fresh save (IndexedDB) unless it reloads itself.
async function fresh(query = "") {
  const context = await served.browser.createBrowserContext();
  const game = await open(context, `${served.server.url("game")}${query}`);
  game.close = () => context.close();
  return game;
}

const kReportLine = /^\{"level":/;

describe("the page", () => {
  test("takes the command line's options from its address and prints the desktop's report line", async (t) => {
    if (!desktop) {
      t.skip("no desktop build to compare with: scripts/web --test builds one (or set SKYHOP_DESKTOP_BINARY)");
      return;
    }
    const scratch = mkdtempSync(join(tmpdir(), "skyhop-web-"));
    let expected;
    try {
      expected = execFileSync(desktop, ["--headless", "--autoplay", "--level", "1", "--seed", "11",
                                        "--report", "-", "--data-dir", scratch], { encoding: "utf8" })
        .split("\n").find((line) => kReportLine.test(line));
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
    const game = await fresh("?autoplay&level=1&seed=11&fixed-step&report=-");
    try {
      assert.equal(await game.waitForLine(kReportLine, 240000), expected);
    } finally {
      await game.close();
    }
  });

  test("keeps the level and the bank over a reload", async () => {
    const context = await served.browser.createBrowserContext();
    try {
      const query = "?autoplay&levels=1&seed=3&fixed-step&report=-";
      const first = await open(context, `${served.server.url("game")}${query}`);
      const played = JSON.parse(await first.waitForLine(kReportLine, 240000));
      await first.waitForLine(/^\{"levels":1,/, 60000);
      assert.equal(played.result, "completed");
      await first.page.close();
      const again = await open(context, `${served.server.url("game")}${query}`);
      const next = JSON.parse(await again.waitForLine(kReportLine, 240000));
      assert.equal(next.level, played.level + 1, "the stored level moved on and was kept");
      assert.ok(next.bank >= played.bank, `the bank was kept (${played.bank} then ${next.bank})`);
    } finally {
      await context.close();
    }
  });

  test("fills the window at a capped pixel ratio and lets no browser gesture through", async () => {
    const game = await fresh("?scene=Home");
    try {
      await game.waitForFrames(10);
      const page = await game.page.evaluate(() => {
        const canvas = document.getElementById("canvas");
        const style = getComputedStyle(document.body);
        const moved = new TouchEvent("touchmove", { cancelable: true, bubbles: true });
        document.body.dispatchEvent(moved);
        return { width: canvas.width, height: canvas.height, css: [innerWidth, innerHeight],
                 touchAction: style.touchAction, overscroll: style.overscrollBehaviorY,
                 moveBlocked: moved.defaultPrevented };
      });
      assert.deepEqual([page.width, page.height], [page.css[0] * 2, page.css[1] * 2]);
      assert.equal(page.touchAction, "none");
      assert.equal(page.overscroll, "none");
      assert.ok(page.moveBlocked, "a touchmove never scrolls the page");
    } finally {
      await game.close();
    }
  });

  // The page's check for WebGL 2 makes the game's own context: a canvas keeps its first one,
  // whatever a later call asks for, so the check must ask what the game's window does.
  test("makes one WebGL context, with the settings the game asks for", async () => {
    const context = await served.browser.createBrowserContext();
    try {
      const game = await open(context, "about:blank");
      await game.page.evaluateOnNewDocument(() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        window.__contexts = [];
        HTMLCanvasElement.prototype.getContext = function (kind, settings) {
          if (kind === "webgl2") window.__contexts.push({ canvas: this.id, settings: { ...settings } });
          return getContext.call(this, kind, settings);
        };
      });
      await game.page.goto(`${served.server.url("game")}?scene=Home`);
      await game.waitForFrames(5);
      const [made, ...asked] = await game.page.evaluate(() => window.__contexts);
      assert.equal(made.canvas, "canvas", "made on the game's canvas");
      const fromGame = asked.filter(({ settings }) => settings.majorVersion === 2);
      assert.equal(fromGame.length, 1, `the game asked once: ${JSON.stringify(asked)}`);
      const { majorVersion, minorVersion, ...settings } = fromGame[0].settings;
      assert.deepEqual(settings, made.settings);
      assert.ok(asked.every(({ canvas }) => canvas === "canvas"), "no other canvas has a context");
    } finally {
      await context.close();
    }
  });
});

describe("touch", () => {
  // Screens are told apart by a small grey picture of the page (16 x 32 cells).
  async function settledLook(game, frames) {
    await game.waitForFrames(frames);
    return game.look();
  }

  test("a tap skips the intro to home", async () => {
    const home = await fresh("?scene=Home");
    const homeLook = await settledLook(home, 180);
    await home.close();

    const game = await fresh();
    try {
      const intro = await settledLook(game, 20);
      await game.tap(195, 422);
      const { count } = await game.frames();
      const skipped = await settledLook(game, count + 150);
      assert.ok(distance(skipped, homeLook) < distance(intro, homeLook) / 2,
                `after the tap the page looks like home (${distance(skipped, homeLook).toFixed(1)} ` +
                `from home; the intro was ${distance(intro, homeLook).toFixed(1)})`);
    } finally {
      await game.close();
    }
  });

  test("home's play button starts a level", async () => {
    const game = await fresh("?scene=Home");
    try {
      const ingame = await fresh("?scene=Ingame&level=1");
      const ingameLook = await settledLook(ingame, 240);
      await ingame.close();
      const home = await settledLook(game, 180);
      await game.tap(195, 700);
      // The loading screen lasts longer on a loaded machine: looked at every 120 frames, for
      // up to 1,200, until the page is a run.
      let { count } = await game.frames();
      let playing = await settledLook(game, count + 240);
      for (let look = 0; look < 8 && distance(playing, ingameLook) >= distance(playing, home); ++look) {
        count += 120;
        playing = await settledLook(game, count + 240);
      }
      assert.ok(distance(playing, ingameLook) < distance(playing, home),
                `after the tap the page looks more like a run than home (${distance(playing, ingameLook).toFixed(1)} ` +
                `from a run, ${distance(playing, home).toFixed(1)} from home)`);
    } finally {
      await game.close();
    }
  });

  // The desktop's autopilot plays level 1 at the page's size and records its swipes; the same
  // swipes, made as CDP touches on the same frames of the page (held still between them, each
  // frame 1/60 s of game time), must carry the player through the level. The platforms
  // alternate lanes, so only hops finish it; the player's own run's report line says it did.
  test("swipes on the touch screen hop the lanes through a whole level", async (t) => {
    if (!desktop) {
      t.skip("no desktop build to record the swipes with: scripts/web --test builds one (or set SKYHOP_DESKTOP_BINARY)");
      return;
    }
    const scratch = mkdtempSync(join(tmpdir(), "skyhop-web-"));
    let recording;
    try {
      const file = join(scratch, "run.txt");
      execFileSync(desktop, ["--headless", "--autoplay", "--level", "1", "--seed", "11", "--window",
                             "390x844", "--data-dir", join(scratch, "save"), "--record", file]);
      recording = parseRecording(readFileSync(file, "utf8"));
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
    assert.ok(recording.pointer.filter((event) => event.kind === "press").length > 10);
    const context = await served.browser.createBrowserContext();
    try {
      const game = await open(context, `${served.server.url("game")}?scene=Ingame&seed=11&fixed-step&report=-#lockstep`);
      await game.touchAsRecorded(recording);
      const line = JSON.parse(await game.waitForLine(kReportLine, 60000));
      assert.equal(line.level, 1);
      assert.equal(line.result, "completed", "the touches carried the player through level 1");
      const swipes = recording.pointer.filter((event) => event.kind === "press").length;
      assert.ok(line.hops > swipes / 2 && line.hops <= swipes,
                `the player changed lanes: ${line.hops} hops from ${swipes} touches`);
    } finally {
      await context.close();
    }
  });

  // At a fixed step the page's frames are the game's time, however slowly a loaded machine draws
  // them: frame 200 is past the level's start (about frame 160) and before its first hop (about
  // frame 245), so the run is playing and the player still on the start platform. On the wall's
  // clock a slow page could reach the first hop, fall, and have no run left to pause.
  test("hiding the page pauses the run", async () => {
    const game = await fresh("?scene=Ingame&level=1&seed=11&fixed-step");
    try {
      const running = await settledLook(game, 200);
      // Another tab in front hides this one, as switching apps does on a phone.
      const other = await game.page.browserContext().newPage();
      await other.bringToFront();
      await sleep(500);
      assert.equal(await game.page.evaluate(() => document.visibilityState), "hidden");
      await game.page.bringToFront();
      await other.close();
      const { count } = await game.frames();
      // The pause screen fades in; then it holds still.
      const paused = await settledLook(game, count + 90);
      const later = await settledLook(game, count + 150);
      assert.ok(brightness(paused) < brightness(running) * 0.85,
                `the paused run is dimmed (${brightness(paused).toFixed(0)} against ${brightness(running).toFixed(0)})`);
      assert.ok(distance(paused, later) < 2, "nothing moves while paused");
    } finally {
      await game.close();
    }
  });
});
