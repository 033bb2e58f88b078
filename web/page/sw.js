// Keeps the whole page for use without a network: everything is cached at installation, every
// request is answered from the cache first, and a new build (a new cache name) replaces the old.
// The files are fetched past the browser's HTTP cache, so that a new build's cache never holds an
// older build's file. A new build waits until the page asks for it (its Reload button) or every
// page of the old build is closed, so that no page runs on two builds' files.
const CACHE = "@CACHE_NAME@";
const FILES = ["./", @SITE_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request)));
});
