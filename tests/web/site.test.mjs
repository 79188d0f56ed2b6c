// How scripts/lib/web-site.mjs puts a build together as a site, on a small made-up build (no
// browser): the version follows the files, the worker knows every file's digest.
import { after, describe, test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { kIcons, makeSite } from "../../scripts/lib/web-site.mjs";

const root = resolve(import.meta.dirname ?? new URL(".", import.meta.url).pathname, "../..");
const folders = [];
after(() => folders.forEach((folder) => rmSync(folder, { recursive: true, force: true })));

// The real page, manifest and worker; made-up game files and icons.
function fakeBuild(files = {}) {
  const page = mkdtempSync(join(tmpdir(), "skyhop-page-"));
  const icons = join(page, "icons");
  folders.push(page);
  mkdirSync(icons);
  for (const name of ["index.html", "manifest.json", "sw.js"]) {
    writeFileSync(join(page, name), readFileSync(join(root, "web", name)));
  }
  const game = { "skyhop.js": "js", "skyhop.wasm": "wasm", "skyhop.data": "data", ...files };
  for (const [name, text] of Object.entries(game)) writeFileSync(join(page, name), text);
  for (const name of kIcons) writeFileSync(join(icons, name), `png ${name}`);
  return { page, icons };
}

const workerBuild = (site) =>
  JSON.parse(site.files.get("sw.js").toString().match(/^const kBuild = (.*);$/m)[1]);

describe("the site", () => {
  test("the worker knows every other file of the site by its digest, under the build's version", () => {
    const { page, icons } = fakeBuild();
    const site = makeSite(page, icons);
    const build = workerBuild(site);
    assert.equal(build.version, site.version);
    const expected = Object.fromEntries([...site.files].filter(([name]) => name !== "sw.js")
      .map(([name, bytes]) => [name, createHash("sha256").update(bytes).digest("hex")]));
    assert.deepEqual(build.files, expected);
    assert.deepEqual(Object.keys(build.files).sort(), ["icons/apple-touch-icon.png", "icons/icon-192.png",
      "icons/icon-512.png", "icons/icon-maskable-512.png", "index.html", "manifest.json", "skyhop.data",
      "skyhop.js", "skyhop.wasm"]);
  });

  test("the page is told the game files' sizes and where the worker is", () => {
    const { page, icons } = fakeBuild({ "skyhop.wasm": "0123456789" });
    const html = makeSite(page, icons).files.get("index.html").toString();
    const block = JSON.parse(html.match(/<script id="skyhop-build" type="application\/json">([^<]*)</)[1]);
    assert.deepEqual(block, { sizes: { "skyhop.js": 2, "skyhop.wasm": 10, "skyhop.data": 4 }, worker: "sw.js" });
  });

  const kChanges = [
    { what: "the same files", files: {}, same: true },
    { what: "one byte of the data", files: { "skyhop.data": "datA" }, same: false },
    { what: "the script", files: { "skyhop.js": "js;" }, same: false },
  ];
  for (const { what, files, same } of kChanges) {
    test(`the version ${same ? "stays" : "changes"} with ${what}`, () => {
      const first = fakeBuild();
      const second = fakeBuild(files);
      assert.equal(makeSite(first.page, first.icons).version === makeSite(second.page, second.icons).version, same);
    });
  }

  test("a missing icon is named, with how to make it", () => {
    const { page, icons } = fakeBuild();
    rmSync(join(icons, "icon-maskable-512.png"));
    assert.throws(() => makeSite(page, icons), /icon-maskable-512\.png is missing: render them with skyhop_render_icon --web/);
  });
});
