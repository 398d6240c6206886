// The game's offline copy. Installing caches the page, its code and its content packages (the page has
// put in those it fetched already); the level pictures join the cache as they are fetched
// (the next level is fetched while one is played, so the next one is always there). A new build has
// a new version, and its copy replaces the old one.
const CACHE = "spotdiff-@VERSION@";
const FILES = [
    "./", "index.html", "manifest.webmanifest", "icon.png", "icon-192.png", "icon-32.png",
    "spotdiff.wasm", @PACKAGE_FILES@
];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => Promise.all(FILES.map((file) =>
            cache.match(file).then((hit) => hit || cache.add(file)))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// From the cache when it is there, else from the network, keeping any content file that arrives.
self.addEventListener("fetch", (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, {ignoreSearch: true})
        .then((cached) => cached || fetch(event.request).then((response) => {
            if (response.ok && url.pathname.includes("/content/")) cache.put(event.request, response.clone());
            return response;
        }))));
});
