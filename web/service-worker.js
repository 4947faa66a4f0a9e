// Keeps the game playable offline after the first visit. Every build stamps its own digest below, so
// a new build is a new worker: the browser installs it beside the old one, it copies the whole new
// site into a cache of its own, takes over, and the old build's cache goes. A page is never served a
// mix of two builds, since each worker answers from its own cache only.
"use strict";

const BUILD = "@JETLANE_BUILD@";
const STAMPED = !BUILD.startsWith("@");
const CACHE = "jetlane-" + BUILD;
const SITE = ["./", "index.html", "jetlane.js", "jetlane.wasm", "jetlane.data", "manifest.webmanifest"];

// The icons are whatever the manifest lists, so the two cannot drift apart; the page links only
// icons the manifest names.
async function siteFiles() {
  const manifest = await fetch("manifest.webmanifest", { cache: "no-store" }).then((r) => r.json());
  return SITE.concat((manifest.icons || []).map((icon) => icon.src));
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      // Straight from the server, past the browser's HTTP cache, so the copy is this build's.
      const files = await siteFiles();
      await cache.addAll(files.map((file) => new Request(file, { cache: "reload" })));
      await self.skipWaiting();
    })()
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith("jetlane-") && name !== CACHE) await caches.delete(name);
      }
      await self.clients.claim();
    })()
  );
});

async function fromCache(request) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(request, { ignoreSearch: true });
  if (kept) return kept;
  return fetch(request);
}

// A copy the build did not stamp (a site put together by hand) cannot tell one build from the next:
// it asks the server first and keeps what it gets for when the server cannot be reached.
async function fromNetworkFirst(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request);
    if (response.status === 200) await cache.put(request, response.clone());
    return response;
  } catch (offline) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw offline;
  }
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(STAMPED ? fromCache(request) : fromNetworkFirst(request));
});
