// The browser build as a site (scripts/web --release): installable, kept for playing offline,
// replaced whole by a newer build, and a loading view of its own while the files arrive.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { serve } from "./lib/server.mjs";
import { brightness, distance, launch, open } from "./lib/browser.mjs";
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

  test("the loading view shows the bytes arriving on the sky, never a white page", async () => {
    let releaseWasm;
    const wasmHeld = new Promise((resolve) => { releaseWasm = resolve; });
    let wasmAsked;
    const asked = new Promise((resolve) => { wasmAsked = resolve; });
    const host = await serve({ game: sitePath }, {
      route: async (path) => {
        if (path.endsWith("/skyhop.wasm")) {
          wasmAsked();
          await wasmHeld;
        }
        return false;
      },
    });
    const context = await browser.createBrowserContext();
    try {
      const game = await open(context, "about:blank");
      await game.page.evaluateOnNewDocument(kRecordProgress);
      await game.page.goto(`${host.url("game")}?scene=Home`);
      await asked;
      // The script and the data come in while the wasm is held back.
      await game.page.waitForFunction(
        () => Number(document.getElementById("loading").getAttribute("aria-valuenow")) > 0, kPoll);
      const waiting = await game.look();
      const white = waiting.filter((grey) => grey > 245).length;
      assert.ok(white < waiting.length / 20, `${white} of ${waiting.length} cells are white`);
      assert.ok(brightness(waiting) > 120 && brightness(waiting) < 240,
                `the page is the sky (mean grey ${brightness(waiting).toFixed(0)})`);
      releaseWasm();
      await game.waitForFrames(30);
      await game.page.waitForFunction(
        () => document.getElementById("loading").classList.contains("done"), kPoll);
      const progress = await game.page.evaluate(() => window.__skyhopProgress);
      assert.deepEqual(progress, [...progress].sort((a, b) => a - b), "the bar only moves on");
      assert.equal(progress.at(-1), 100);
      assert.ok(progress.some((value) => value > 0 && value < 100), `it showed steps between (${progress})`);
    } finally {
      releaseWasm();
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
