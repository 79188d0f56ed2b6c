// The browser build as a site (scripts/web --release): installable, kept for playing offline,
// replaced whole by a newer build, and a loading view of its own while the files arrive.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { serve } from "./lib/server.mjs";
import { brightness, distance, kLandscape, kPortrait, launch, open } from "./lib/browser.mjs";
import { makeSite, writeSite } from "../../scripts/lib/web-site.mjs";

const root = resolve(import.meta.dirname ?? new URL(".", import.meta.url).pathname, "../..");
const sitePath = process.env.SKYHOP_PAGE || join(root, "build/web-site");
const pageBuild = process.env.SKYHOP_PAGE_BUILD || join(root, "build/web/page");
const iconsPath = process.env.SKYHOP_WEB_ICONS || join(root, "build/web-icons");

let browser;
const scratch = [];
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
  for (const folder of scratch) rmSync(folder, { recursive: true, force: true });
});

function scratchFolder() {
  const folder = mkdtempSync(join(tmpdir(), "skyhop-site-"));
  scratch.push(folder);
  return folder;
}

// A build of its own, told apart by `mark`: a tag in its page and a line its script runs.
function markedBuild(mark) {
  const page = scratchFolder();
  cpSync(pageBuild, page, { recursive: true });
  const index = join(page, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace("<title>Skyhop</title>",
    `<title>Skyhop</title><meta name="skyhop-mark" content="${mark}">`));
  writeFileSync(join(page, "skyhop.js"), readFileSync(join(page, "skyhop.js"), "utf8") +
                `\nwindow.skyhopBuildMark = ${JSON.stringify(mark)};\n`);
  return makeSite(page, iconsPath);
}

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// Waits on the page's own worker states, polled, never on a fixed time.
const kPoll = { polling: 100, timeout: 180000 };
function activeWorker(page) {
  return page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration?.active?.state === "activated";
  }, kPoll);
}
function waitingWorker(page) {
  return page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration?.waiting?.state === "installed";
  }, kPoll);
}

// Every cache the origin holds: name -> { path: SHA-256 of the body }.
function caches(page) {
  return page.evaluate(async () => {
    const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");
    const all = {};
    for (const name of await window.caches.keys()) {
      const cache = await window.caches.open(name);
      all[name] = {};
      for (const request of await cache.keys()) {
        const body = await (await cache.match(request)).arrayBuffer();
        all[name][new URL(request.url).pathname] = hex(await crypto.subtle.digest("SHA-256", body));
      }
    }
    return all;
  });
}

function digestsAt(site, mount) {
  return Object.fromEntries([...site.files].filter(([name]) => name !== "sw.js")
    .map(([name, bytes]) => [`/${mount}/${name}`, sha256(bytes)]));
}

describe("offline", () => {
  test("a second visit with the host gone plays from the copy the first one kept", async () => {
    const host = await serve({ game: sitePath });
    const context = await browser.createBrowserContext();
    try {
      const url = `${host.url("game")}?scene=Home&fixed-step`;
      const first = await open(context, url);
      await first.waitForFrames(150);
      const online = await first.look();
      await activeWorker(first.page);
      await first.page.close();
      await host.close();

      const second = await open(context, url);
      await second.waitForFrames(150);
      const offline = await second.look();
      assert.ok(distance(offline, online) < 4,
                `offline, the page shows home as it did online (${distance(offline, online).toFixed(1)} apart)`);
    } finally {
      await context.close();
      await host.close();
    }
  });

  test("a new build replaces the kept one whole, and a page never runs files of both", async () => {
    const folder = scratchFolder();
    const old = markedBuild("A");
    const next = markedBuild("B");
    assert.notEqual(old.version, next.version);
    writeSite(old, folder);
    const host = await serve({ game: folder });
    const context = await browser.createBrowserContext();
    const url = `${host.url("game")}?scene=Home`;
    try {
      const first = await open(context, url);
      await activeWorker(first.page);
      await first.page.close();

      writeSite(next, folder);
      // This visit starts on the kept build; it finds the new one, which installs and waits.
      const during = await open(context, url);
      await during.waitForFrames(10);
      await waitingWorker(during.page);
      const running = await during.page.evaluate(async () => ({
        page: document.querySelector("meta[name=skyhop-mark]").content, mark: window.skyhopBuildMark,
        script: await (await fetch("skyhop.js")).text(),
      }));
      assert.equal(running.page, "A");
      assert.equal(running.mark, "A");
      assert.ok(running.script.includes('skyhopBuildMark = "A"'),
                "while the new build waits, the page still gets the old build's files");
      await during.page.close();

      // The next start is alone: the new build takes over and the page starts again on it.
      const after = await open(context, url);
      await after.page.waitForFunction(() => window.skyhopBuildMark === "B", kPoll);
      await after.waitForFrames(10);
      assert.equal(await after.page.evaluate(() => document.querySelector("meta[name=skyhop-mark]").content), "B");
      const kept = await caches(after.page);
      assert.deepEqual(Object.keys(kept), [`skyhop ${host.url("game")} ${next.version}`],
                       "only the new build's cache is left");
      assert.deepEqual(kept[Object.keys(kept)[0]], digestsAt(next, "game"),
                       "the cache holds every file of the new build and nothing of the old");
    } finally {
      await context.close();
      await host.close();
    }
  });
});

describe("loading", () => {
  // The bar's value each time it changes, from the first moment of the page.
  const kRecordProgress = `
    window.__skyhopProgress = [];
    new MutationObserver((changes) => {
      for (const change of changes) {
        window.__skyhopProgress.push(Number(change.target.getAttribute("aria-valuenow")));
      }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["aria-valuenow"] });`;

  // A file held back by the host until the test lets it go.
  function held() {
    let release;
    const gate = new Promise((resolve) => { release = resolve; });
    let reached;
    const asked = new Promise((resolve) => { reached = resolve; });
    return { gate, asked, reached, release: () => release() };
  }

  test("the page is the sky from its head on, and the loading bar follows the bytes", async () => {
    const rest = held();
    const wasm = held();
    const page = readFileSync(join(sitePath, "index.html"), "utf8");
    const body = page.indexOf("<body>");
    const host = await serve({ game: sitePath }, {
      route: async (path, request, response) => {
        if (path === "/game/") {
          // Only the head at first: what the browser has before any other file comes.
          response.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store" });
          response.write(page.slice(0, body));
          await rest.gate;
          response.end(page.slice(body));
          return true;
        }
        if (path.endsWith("/skyhop.wasm")) {
          wasm.reached();
          await wasm.gate;
        }
        return false;
      },
    });
    const context = await browser.createBrowserContext();
    try {
      const game = await open(context, "about:blank");
      await game.page.evaluateOnNewDocument(kRecordProgress);
      const loaded = game.page.goto(`${host.url("game")}?scene=Home`);
      await game.page.waitForFunction(
        () => document.readyState === "loading" && document.querySelector("meta[name=theme-color]"), kPoll);
      assert.equal(await game.page.evaluate(() => document.body), null, "only the head is in");
      assert.equal(await game.page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor),
                   "rgb(92, 179, 255)", "the head alone paints the page the sky's colour");
      rest.release();
      await loaded;

      // The script and the data come in while the wasm is held back.
      await wasm.asked;
      await game.page.waitForFunction(
        () => Number(document.getElementById("loading").getAttribute("aria-valuenow")) > 0, kPoll);
      const waiting = await game.look();
      const white = waiting.filter((grey) => grey > 245).length;
      assert.ok(white < waiting.length / 20, `${white} of ${waiting.length} cells are white`);
      assert.ok(brightness(waiting) > 120 && brightness(waiting) < 240,
                `the page is the sky (mean grey ${brightness(waiting).toFixed(0)})`);
      wasm.release();
      await game.waitForFrames(30);
      await game.page.waitForFunction(
        () => document.getElementById("loading").classList.contains("done"), kPoll);
      const progress = await game.page.evaluate(() => window.__skyhopProgress);
      assert.deepEqual(progress, [...progress].sort((a, b) => a - b), "the bar only moves on");
      assert.equal(progress.at(-1), 100);
      assert.ok(progress.some((value) => value > 0 && value < 100), `it showed steps between (${progress})`);
    } finally {
      rest.release();
      wasm.release();
      await context.close();
      await host.close();
    }
  });

  // What the browser lacks, taken away before the page runs.
  const kMissing = [
    { feature: "WebGL 2", script: `
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === "webgl2" ? null : getContext.call(this, kind, ...rest);
        };` },
    { feature: "WebAssembly", script: "delete window.WebAssembly;" },
  ];
  for (const { feature, script } of kMissing) {
    test(`a browser without ${feature} is told so on the page`, async () => {
      const host = await serve({ game: sitePath });
      const context = await browser.createBrowserContext();
      try {
        const game = await open(context, "about:blank");
        await game.page.evaluateOnNewDocument(script);
        await game.page.goto(host.url("game"));
        const line = await game.page.waitForSelector("#loading-line.problem", kPoll);
        const text = await line.evaluate((element) => element.textContent);
        assert.match(text, new RegExp(`needs ${feature}`));
        assert.ok(await line.isVisible());
      } finally {
        await context.close();
        await host.close();
      }
    });
  }
});

describe("install", () => {
  test("the manifest parses and offers icons that exist at their sizes", async () => {
    const host = await serve({ game: sitePath });
    const context = await browser.createBrowserContext();
    try {
      const game = await open(context, host.url("game"));
      const client = await game.page.createCDPSession();
      const { errors, data } = await client.send("Page.getAppManifest");
      assert.deepEqual(errors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, "Skyhop");
      assert.ok(["fullscreen", "standalone"].includes(manifest.display));
      assert.equal(manifest.orientation, "portrait");
      const icons = await game.page.evaluate(async (list) => {
        const links = [...document.querySelectorAll("link[rel=apple-touch-icon]")]
          .map((link) => ({ src: link.getAttribute("href"), sizes: link.getAttribute("sizes"), purpose: "apple" }));
        const measured = [];
        for (const icon of [...list, ...links]) {
          const response = await fetch(icon.src);
          const image = await createImageBitmap(await response.blob());
          const canvas = new OffscreenCanvas(image.width, image.height);
          const context2d = canvas.getContext("2d");
          context2d.drawImage(image, 0, 0);
          measured.push({ ...icon, ok: response.ok, size: `${image.width}x${image.height}`,
                          cornerAlpha: context2d.getImageData(0, 0, 1, 1).data[3] });
        }
        return measured;
      }, manifest.icons);
      for (const icon of icons) {
        assert.ok(icon.ok, `${icon.src} is there`);
        assert.equal(icon.size, icon.sizes, `${icon.src} is ${icon.sizes}`);
      }
      const sizes = (purpose) => icons.filter((icon) => (icon.purpose || "any").split(" ").includes(purpose))
        .map((icon) => icon.size);
      assert.ok(sizes("any").includes("192x192") && sizes("any").includes("512x512"));
      assert.deepEqual(sizes("maskable"), ["512x512"]);
      assert.deepEqual(sizes("apple"), ["180x180"]);
      // A masked or rounded icon is cut by the phone: its corners must be the picture's.
      for (const icon of icons.filter((icon) => icon.purpose === "maskable" || icon.purpose === "apple")) {
        assert.equal(icon.cornerAlpha, 255, `${icon.src} is opaque to its corners`);
      }
    } finally {
      await context.close();
      await host.close();
    }
  });
});

describe("the phone", () => {
  // The browser's own answer, and a browser that refuses (as many do outside a gesture's rules).
  const kFullScreen = [
    { answer: "grants it", script: "", expect: "HTML" },
    { answer: "refuses it", expect: "none", script: `
        Element.prototype.requestFullscreen = function () {
          window.__skyhopAskedFullScreen = true;
          return Promise.reject(new TypeError("Permissions check failed"));
        };` },
  ];
  for (const { answer, script, expect } of kFullScreen) {
    test(`the first tap asks for full screen, and the game plays on when the browser ${answer}`, async () => {
      const host = await serve({ game: sitePath });
      const context = await browser.createBrowserContext();
      try {
        const game = await open(context, "about:blank");
        if (script) await game.page.evaluateOnNewDocument(script);
        await game.page.goto(`${host.url("game")}?scene=Home`);
        await game.waitForFrames(30);
        await game.tap(30, 30);
        const { count } = await game.frames();
        await game.waitForFrames(count + 30);
        const state = await game.page.evaluate(() => ({
          element: document.fullscreenElement ? document.fullscreenElement.tagName : "none",
          asked: window.__skyhopAskedFullScreen,
        }));
        assert.equal(state.element, expect);
        if (script) assert.ok(state.asked, "it was asked");
        assert.deepEqual(game.lines.filter((line) => /^pageerror|Uncaught/.test(line)), []);
      } finally {
        await context.close();
        await host.close();
      }
    });
  }

  const kTurnHint = [
    { held: "sideways in a browser, 844 x 340", viewport: { ...kLandscape, height: 340 }, shown: true },
    { held: "sideways full screen, 844 x 390", viewport: kLandscape, shown: false },
    { held: "upright, 390 x 844", viewport: kPortrait, shown: false },
  ];
  for (const { held: how, viewport, shown } of kTurnHint) {
    test(`a phone held ${how} is ${shown ? "" : "not "}asked to turn upright`, async () => {
      const host = await serve({ game: sitePath });
      const context = await browser.createBrowserContext();
      try {
        const game = await open(context, "about:blank", viewport);
        // Noted as it happens: the hint goes again after a few seconds.
        await game.page.evaluateOnNewDocument(`
          new MutationObserver(() => {
            if (document.getElementById("turn-hint")?.classList.contains("shown")) window.__skyhopHinted = true;
          }).observe(document, { subtree: true, attributes: true, attributeFilter: ["class"] });`);
        await game.page.goto(host.url("game"));
        await game.waitForFrames(10);
        assert.equal(await game.page.evaluate(() => window.__skyhopHinted === true), shown);
      } finally {
        await context.close();
        await host.close();
      }
    });
  }
});
