// Pictures of the game in headless Chromium at phone size, into the folder given
// (scripts/web --screenshots puts them into docs/ as screen-web-*.png), each from a fresh save.
// Names after the folder take only those pictures.
import { join } from "node:path";
import { serve } from "./lib/server.mjs";
import { kLandscape, kPortrait, launch, open } from "./lib/browser.mjs";

const [folder, ...only] = process.argv.slice(2);
// A shot with `loading` is of the page's loading view: the wasm is held back until it is taken.
const shots = [
  { name: "screen-web-home-390x844.png", viewport: kPortrait, query: "?scene=Home", frames: 240 },
  { name: "screen-web-playing-390x844.png", viewport: kPortrait, query: "?scene=Ingame&level=1&seed=2", frames: 300 },
  { name: "screen-web-home-844x390.png", viewport: kLandscape, query: "?scene=Home", frames: 240 },
  { name: "screen-web-loading-390x844.png", viewport: kPortrait, query: "", loading: true },
  { name: "screen-web-loading-844x390.png", viewport: kLandscape, query: "", loading: true },
].filter((shot) => only.length === 0 || only.includes(shot.name));

let current = null;
let release = () => {};
const server = await serve({ game: process.env.SKYHOP_PAGE }, {
  route: async (path) => {
    if (current?.loading && path.endsWith("/skyhop.wasm")) {
      await new Promise((resolve) => { release = resolve; });
    }
    return false;
  },
});
const browser = await launch();
try {
  for (const shot of shots) {
    current = shot;
    const context = await browser.createBrowserContext();
    const game = await open(context, `${server.url("game")}${shot.query}`, shot.viewport);
    if (shot.loading) {
      await game.page.waitForFunction(
        () => Number(document.getElementById("loading").getAttribute("aria-valuenow")) > 0,
        { polling: 100, timeout: 180000 });
    } else {
      await game.waitForFrames(shot.frames, 180000);
    }
    // Drawn at the phone's 3x (capped to 2x by the page); stored at 1x, the size the README shows.
    const { width, height } = shot.viewport;
    await game.page.screenshot({ path: join(folder, shot.name),
                                 clip: { x: 0, y: 0, width, height, scale: 1 / 3 } });
    console.log(`screenshots: ${shot.name}`);
    current = null;
    release();
    await context.close();
  }
} finally {
  release();
  await browser.close();
  await server.close();
}
