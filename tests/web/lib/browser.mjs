// Debian's chromium, headless, with WebGL 2 on the CPU (SwiftShader), driven through puppeteer
// and the DevTools protocol's touch events, as a phone would be.
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";
import { inflateSync } from "node:zlib";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const modules = resolve(process.env.SKYHOP_HARNESS_MODULES || "build/web-harness/node_modules");
const puppeteer = createRequire(`${modules}/`)("puppeteer-core");

export const kPortrait = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const kLandscape = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

const kInstrument = readFileSync(resolve(dirname(fileURLToPath(import.meta.url)), "instrument.js"), "utf8");

export async function launch() {
  return puppeteer.launch({
    executablePath: process.env.SKYHOP_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader",
           "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--mute-audio"],
  });
}

// A page at phone size that keeps every console line; lines() and waitForLine() read them.
export async function open(browser, url, viewport = kPortrait) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const lines = [];
  const waiters = [];
  page.on("console", (message) => {
    const text = message.text();
    lines.push(text);
    for (const waiter of [...waiters]) {
      if (waiter.pattern.test(text)) {
        waiters.splice(waiters.indexOf(waiter), 1);
        clearTimeout(waiter.timer);
        waiter.resolve(text);
      }
    }
  });
  page.on("pageerror", (error) => lines.push(`pageerror: ${error.message}`));
  const touch = await page.createCDPSession();
  const game = {
    page,
    lines,
    waitForLine(pattern, timeoutMs = 60000) {
      const seen = lines.find((line) => pattern.test(line));
      if (seen) return Promise.resolve(seen);
      return new Promise((resolve, reject) => {
        const waiter = { pattern, resolve };
        waiters.push(waiter);
        // Cleared once the line comes: a pending timer would keep node running after the tests.
        waiter.timer = setTimeout(() => {
          if (waiters.includes(waiter)) {
            waiters.splice(waiters.indexOf(waiter), 1);
            reject(new Error(`no console line matching ${pattern} in ${timeoutMs} ms; ` +
                             `the page said:\n${lines.slice(-20).join("\n")}`));
          }
        }, timeoutMs);
      });
    },
    // A finger down at (x, y) in CSS pixels, moved in steps to (toX, toY), lifted.
    async drag(x, y, toX, toY, { steps = 6, stepMs = 16 } = {}) {
      await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      for (let i = 1; i <= steps; ++i) {
        await sleep(stepMs);
        const point = { x: x + ((toX - x) * i) / steps, y: y + ((toY - y) * i) / steps };
        await touch.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [point] });
      }
      await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    },
    async tap(x, y) {
      await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      // Held over two of the page's frames: on a loaded machine 60 ms can fall inside one frame,
      // and a finger down and up in the same frame presses nothing.
      const { count } = await game.frames();
      await sleep(60);
      await game.waitForFrames(count + 2);
      await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    },
    // A small grey picture of the page (16 x 32 cells), to tell screens apart.
    async look() {
      return cells(await page.screenshot({ encoding: "base64" }));
    },
  };
  // How many frames the page has run, and when (performance.now) it first drew.
  game.frames = () => page.evaluate(() => ({
    count: window.__skyhopFrames.count,
    firstDraw: window.__skyhopFrames.firstDraw,
  }));
  game.waitForFrames = async (count, timeoutMs = 60000) => {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const now = await game.frames();
      if (now.count >= count) return now;
      if (Date.now() > until) {
        throw new Error(`the page ran ${now.count} frames of ${count} in ${timeoutMs} ms; ` +
                        `it said:\n${lines.slice(-20).join("\n")}`);
      }
      await sleep(100);
    }
  };
  // With an address ending in #lockstep: runs the game's frames until `frame` have run.
  game.stepTo = async (frame, timeoutMs = 120000) => {
    const until = Date.now() + timeoutMs;
    while ((await page.evaluate((count) => window.__skyhopStep(count), frame)) < frame) {
      if (Date.now() > until) throw new Error(`the page never reached frame ${frame}`);
      await sleep(20);
    }
  };
  // Touches as a recording of the game's inputs holds them (press, move, release in the
  // recording's screen points), each before the frame it arrived at, scaled to this page.
  game.touchAsRecorded = async (recording) => {
    const { width, height } = page.viewport();
    const scaleX = width / recording.screen[0];
    const scaleY = height / recording.screen[1];
    const kinds = { press: "touchStart", move: "touchMove", release: "touchEnd" };
    for (const event of recording.pointer) {
      await game.stepTo(event.frame);
      const point = { x: event.x * scaleX, y: event.y * scaleY };
      if (event.kind === "release") {
        // A lifted touch is where it last moved to, and the swipe is measured to there: the
        // recording's release point comes as a last move in the same frame.
        await touch.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [point] });
      }
      await touch.send("Input.dispatchTouchEvent", {
        type: kinds[event.kind], touchPoints: event.kind === "release" ? [] : [point] });
    }
    await game.stepTo(recording.frames);
  };
  await page.evaluateOnNewDocument(kInstrument);
  await page.goto(url);
  return game;
}

// The pointer events of a recording of the game's inputs (skyhop --record), by frame.
export function parseRecording(text) {
  const recording = { screen: [0, 0], pointer: [], frames: 0 };
  let frame = 0;
  for (const line of text.split("\n")) {
    const [word, ...rest] = line.trim().split(/\s+/);
    if (word === "screen") recording.screen = rest.map(Number);
    else if (word === "frames") frame += Number(rest[0]);
    else if (word === "frame") frame += 1;
    else if (word === "press" || word === "move" || word === "release") {
      // "frame" opened the frame the events arrive at: the one before the count moved on.
      recording.pointer.push({ kind: word, frame: frame - 1, x: Number(rest[0]), y: Number(rest[1]) });
    }
  }
  recording.frames = frame;
  return recording;
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Decoded here, not in another tab: opening one would hide the game's page, which pauses it.
function cells(png) {
  const bytes = Buffer.from(png, "base64");
  const width = bytes.readUInt32BE(16);
  const height = bytes.readUInt32BE(20);
  const channels = { 2: 3, 6: 4 }[bytes[25]];
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    if (bytes.toString("latin1", at + 4, at + 8) === "IDAT") chunks.push(bytes.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const guess = left + up - corner;
      const predicted = [0, left, up, (left + up) >> 1,
        Math.abs(guess - left) <= Math.abs(guess - up) && Math.abs(guess - left) <= Math.abs(guess - corner)
          ? left : Math.abs(guess - up) <= Math.abs(guess - corner) ? up : corner][filter];
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  const grey = new Array(16 * 32).fill(0);
  const count = new Array(16 * 32).fill(0);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const cell = Math.floor((y * 32) / height) * 16 + Math.floor((x * 16) / width);
      const at = y * stride + x * channels;
      grey[cell] += (pixels[at] + pixels[at + 1] + pixels[at + 2]) / 3;
      count[cell] += 1;
    }
  }
  return grey.map((sum, i) => sum / count[i]);
}

// Mean difference of two looks, 0 (the same) to 255.
export function distance(a, b) {
  return a.reduce((sum, value, i) => sum + Math.abs(value - b[i]), 0) / a.length;
}

export function brightness(look) {
  return look.reduce((sum, value) => sum + value, 0) / look.length;
}
