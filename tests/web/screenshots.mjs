// Pictures of the game in headless Chromium at phone size, into the folder given
// (scripts/web --screenshots puts them into docs/ as screen-web-*.png), each from a fresh save.
import { join } from "node:path";
import { serve } from "./lib/server.mjs";
import { kLandscape, kPortrait, launch, open } from "./lib/browser.mjs";

const folder = process.argv[2];
const shots = [
  { name: "screen-web-home-390x844.png", viewport: kPortrait, query: "?scene=Home", frames: 240 },
  { name: "screen-web-playing-390x844.png", viewport: kPortrait, query: "?scene=Ingame&level=1&seed=2", frames: 300 },
  { name: "screen-web-home-844x390.png", viewport: kLandscape, query: "?scene=Home", frames: 240 },
];

const server = await serve({ game: process.env.SKYHOP_PAGE });
const browser = await launch();
try {
  for (const shot of shots) {
    const context = await browser.createBrowserContext();
    const game = await open(context, `${server.url("game")}${shot.query}`, shot.viewport);
    await game.waitForFrames(shot.frames, 180000);
    // Drawn at the phone's 3x (capped to 2x by the page); stored at 1x, the size the README shows.
    const { width, height } = shot.viewport;
    await game.page.screenshot({ path: join(folder, shot.name),
                                 clip: { x: 0, y: 0, width, height, scale: 1 / 3 } });
    console.log(`screenshots: ${shot.name}`);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
