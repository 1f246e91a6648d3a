// The game's service worker: a build once visited starts without the network. Each build has a
// cache of its own, named by its version (a hash of its files, written here by the build), so
// the files of one build are never mixed with another's. A new build served is fetched whole in
// the background and replaces the old one from the next load on.
const VERSION = "@BUGSUMMER_WEB_VERSION@";
const CACHE = "bugsummer-" + VERSION;
const FILES = ["./", "index.html", "bugsummer.js", "bugsummer.wasm", "bugsummer.data", "icon.svg",
               "manifest.en.webmanifest", "manifest.zh.webmanifest"@BUGSUMMER_WEB_MUSIC@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("bugsummer-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's address carries options (?lang=zh): the page is the same file.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
