// What the test files that play the built page share: where the page and the desktop game are,
// and one server and one browser for a file's tests, started before them and closed after.
import { existsSync } from "node:fs";
import { join, resolve } from "node:path";
import { after, before } from "node:test";
import { launch } from "./browser.mjs";
import { serve } from "./server.mjs";

export const root = resolve(import.meta.dirname ?? new URL(".", import.meta.url).pathname, "../../..");
export const pagePath = process.env.SKYHOP_PAGE || join(root, "build/web/page");
// The desktop build, whose report lines and saves the page's are held to.
export const desktop = [process.env.SKYHOP_DESKTOP_BINARY, join(root, "build/release/skyhop"),
                        join(root, "build/ci/skyhop")].find((path) => path && existsSync(path));

// The server (its url("game") is the page) and the browser, once before() has run.
export function servedGame() {
  const served = { server: null, browser: null };
  before(async () => {
    served.server = await serve({ game: pagePath });
    served.browser = await launch();
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}
