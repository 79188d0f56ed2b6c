// The browser build as a site any static host serves as it is: the built page (build/web/page),
// the icons the icon renderer wrote, the manifest, and the offline worker stamped with the
// build's version and each file's digest.
//
//   node scripts/lib/web-site.mjs PAGE_DIR ICONS_DIR OUT_DIR
//
// OUT_DIR gets index.html, skyhop.js, skyhop.wasm, skyhop.data, manifest.json, sw.js and
// icons/; files of an earlier site there are replaced, nothing else in it is touched.
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { join } from "node:path";

export const kGameFiles = ["skyhop.js", "skyhop.wasm", "skyhop.data"];
export const kIcons = ["icon-192.png", "icon-512.png", "icon-maskable-512.png", "apple-touch-icon.png"];
const kBuildBlock = /(<script id="skyhop-build" type="application\/json">)[^<]*(<\/script>)/;
const kWorkerBuild = /^const kBuild = .*;$/m;

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

function read(folder, name, what) {
  const path = join(folder, name);
  if (!existsSync(path)) {
    throw new Error(`${path} is missing: ${what}`);
  }
  return readFileSync(path);
}

// The site's files by name (paths relative to the site), contents as Buffers.
export function makeSite(pageDir, iconsDir) {
  const files = new Map();
  for (const name of [...kGameFiles, "manifest.json"]) {
    files.set(name, read(pageDir, name, "build the page first (scripts/web --build)"));
  }
  for (const name of kIcons) {
    files.set(`icons/${name}`, read(iconsDir, name, "render them with skyhop_render_icon --web"));
  }
  const page = read(pageDir, "index.html", "build the page first (scripts/web --build)").toString();
  if (!kBuildBlock.test(page)) throw new Error(`${pageDir}/index.html has no skyhop-build block`);
  const sizes = Object.fromEntries(kGameFiles.map((name) => [name, files.get(name).length]));
  const build = JSON.stringify({ sizes, worker: "sw.js" });
  files.set("index.html", Buffer.from(page.replace(kBuildBlock, `$1${build}$2`)));

  const digests = Object.fromEntries([...files].sort(([a], [b]) => (a < b ? -1 : 1))
    .map(([name, bytes]) => [name, sha256(bytes)]));
  const version = sha256(Object.entries(digests).map(([name, digest]) => `${name} ${digest}\n`).join(""))
    .slice(0, 16);
  const worker = read(pageDir, "sw.js", "build the page first (scripts/web --build)").toString();
  if (!kWorkerBuild.test(worker)) throw new Error(`${pageDir}/sw.js has no kBuild line`);
  files.set("sw.js", Buffer.from(worker.replace(kWorkerBuild,
    () => `const kBuild = ${JSON.stringify({ version, files: digests })};`)));
  return { files, version };
}

// Each file is written beside its old copy and renamed over it, so a server reading the folder
// meanwhile sees a whole file, old or new; sw.js comes last: it is what tells browsers to update.
export function writeSite(site, outDir) {
  const names = [...site.files.keys()].filter((name) => name !== "sw.js").concat("sw.js");
  for (const name of names) {
    const path = join(outDir, name);
    mkdirSync(join(path, ".."), { recursive: true });
    writeFileSync(`${path}.part`, site.files.get(name));
    renameSync(`${path}.part`, path);
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [pageDir, iconsDir, outDir] = process.argv.slice(2);
  if (!outDir) {
    console.error("usage: node scripts/lib/web-site.mjs PAGE_DIR ICONS_DIR OUT_DIR");
    process.exit(2);
  }
  try {
    const site = makeSite(pageDir, iconsDir);
    writeSite(site, outDir);
    console.log(`skyhop: the site of build ${site.version} is in ${outDir}`);
  } catch (error) {
    console.error(`skyhop: ${error.message}`);
    process.exit(1);
  }
}
