// Keeps one build of the game for playing offline. The build writes its version (a hash of its
// files) and each file's SHA-256 into kBuild; the cache is named after the version.
//
// A new build is installed whole, each file checked against its digest, before it may take
// over; until then the old worker serves the old cache, so a page never gets files of two
// builds. It takes over once no page runs the old build (or when a page that starts alone asks
// it to), and then deletes the caches of older builds.
"use strict";
const kBuild = {"version": "", "files": {}};

const scope = self.registration.scope;
// Sites at other paths of the same host have caches of their own.
const kCachePrefix = "skyhop " + scope + " ";
const kCacheName = kCachePrefix + kBuild.version;
const kTypes = {
  html: "text/html; charset=utf-8", js: "text/javascript", wasm: "application/wasm",
  data: "application/octet-stream", json: "application/manifest+json", png: "image/png",
};

const addressOf = (name) => new URL(name, scope).href;
const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");

async function install() {
  // Revalidated with the host (a 304 costs nothing), never taken from the browser's cache unasked.
  const files = await Promise.all(Object.entries(kBuild.files).map(async ([name, digest]) => {
    const response = await fetch(addressOf(name), { cache: "no-cache" });
    if (!response.ok) throw new Error(name + " came back " + response.status);
    const body = await response.arrayBuffer();
    if (hex(await crypto.subtle.digest("SHA-256", body)) !== digest) {
      throw new Error(name + " on the host is not this build's (is an upload under way?)");
    }
    return { name, body };
  }));
  const cache = await caches.open(kCacheName);
  await Promise.all(files.map(({ name, body }) => cache.put(addressOf(name), new Response(body, {
    headers: { "Content-Type": kTypes[name.split(".").pop()] || "application/octet-stream" },
  }))));
}

self.addEventListener("install", (event) => {
  event.waitUntil(install().catch(async (error) => {
    await caches.delete(kCacheName);
    console.error("skyhop: build " + kBuild.version + " is not kept offline: " + error.message);
    throw error;
  }));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kCachePrefix) && name !== kCacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// A page that starts while this build waits asks it to take over; it does only when that page
// is the only one open, so no other page loses the build it runs.
self.addEventListener("message", (event) => {
  if (!event.data || event.data.type !== "skyhop-take-over") return;
  event.waitUntil((async () => {
    const pages = (await self.clients.matchAll({ type: "window", includeUncontrolled: true }))
      .filter((client) => client.url.startsWith(scope));
    const alone = pages.length <= 1;
    if (alone) await self.skipWaiting();
    if (event.ports[0]) event.ports[0].postMessage({ tookOver: alone });
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(scope)) return;
  const name = new URL(request.url).pathname.slice(new URL(scope).pathname.length);
  // The page at any address of the site's root, whatever options its query carries.
  const file = request.mode === "navigate" && (name === "" || name === "index.html")
    ? "index.html" : name;
  if (!(file in kBuild.files)) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCacheName);
    return (await cache.match(addressOf(file))) || fetch(request);
  })());
});
