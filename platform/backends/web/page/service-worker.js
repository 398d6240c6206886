// The game's offline copy, checked: the build writes in here the size and SHA-256 of every file the
// page is made of, and only an answer that matches is kept, or given from the copy; a kept copy that
// does not match is dropped and fetched again. Installing keeps the page, its code, its sound worklet
// and its content packages (the page has put in those it fetched already); the level pictures join as they are
// fetched (the page keeps those it will need offline).
//
// The files named by their content (the code, the worklet, the packages, the level pictures: NAME.HASH.EXT) are
// kept in one copy that every build shares, since a name never means two contents: a new build's
// service worker drops only those that no name of its own uses, so the level just played stays, and
// a tab still open on the old build goes on with its files. The page itself, its manifest and its
// icons are kept per build.
@FILE_CHECK@
const PAGE_CACHE = "spotdiff-page-@VERSION@";
const FILE_CACHE = "spotdiff-files";
// Path below the service worker's folder -> {bytes, sha256}.
const FILES = {
    @CHECKED_FILES@
};
const PAGE_FILES = ["index.html", "manifest.webmanifest", "icon.png", "icon-192.png", "icon-32.png"];
const INSTALLED = PAGE_FILES.concat(["@CODE_FILE@", "@SOUND_WORKLET_FILE@", @PACKAGE_FILES@]);
const kInstallTries = 3;
const folder = new URL("./", self.location.href).pathname;

// The file a request asks for, as FILES names it: the folder itself is the page.
function nameOf(url) {
    const path = new URL(url).pathname;
    if (!path.startsWith(folder)) return "";
    return decodeURIComponent(path.slice(folder.length)) || "index.html";
}

function cacheOf(name) { return caches.open(PAGE_FILES.includes(name) ? PAGE_CACHE : FILE_CACHE); }

// The kept copy of a file when it is this build's; a kept copy that is not is dropped.
async function keptCopy(cache, name) {
    const hit = await cache.match(name);
    if (!hit) return null;
    try {
        await fileCheck.check(await hit.clone().arrayBuffer(), FILES[name]);
        return hit;
    } catch (error) {
        console.warn(`The offline copy of ${name} was not this build's (${error.message}): fetched again`);
        await cache.delete(name);
        return null;
    }
}

// The network's answer, kept when it is this build's file. One that is not is handed on as it came,
// for the page to find wrong and ask for again.
async function fetched(cache, name, request) {
    const response = await fetch(request);
    if (!response.ok) return response;
    const bytes = await response.clone().arrayBuffer();
    try {
        await fileCheck.check(bytes, FILES[name]);
        await cache.put(name, response.clone());
    } catch (error) {
        console.warn(`Not keeping ${name}: ${error.message}`);
    }
    return response;
}

const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

// A file of the page kept, fetched when the copy lacks it; a wrong answer is asked for again twice,
// then fails the install (the page's next visit installs again).
async function install(name) {
    const cache = await cacheOf(name);
    if (await keptCopy(cache, name)) return;
    for (let attempt = 1; ; ++attempt) {
        try {
            const response = await fetch(name, {cache: "reload"});
            if (!response.ok) throw new Error(`HTTP ${response.status}`);
            await fileCheck.check(await response.clone().arrayBuffer(), FILES[name]);
            await cache.put(name, response);
            return;
        } catch (error) {
            if (attempt >= kInstallTries) throw new Error(`${name}: ${error.message}`);
            await pause(attempt);
        }
    }
}

self.addEventListener("install", (event) => {
    event.waitUntil(Promise.all(INSTALLED.map(install)).then(() => self.skipWaiting()));
});

// Other builds' pages go, and of the files named by their content those no name of this build uses.
self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith("spotdiff-") && name !== PAGE_CACHE && name !== FILE_CACHE) await caches.delete(name);
        const files = await caches.open(FILE_CACHE);
        for (const request of await files.keys())
            if (!(nameOf(request.url) in FILES)) await files.delete(request);
        await self.clients.claim();
    })());
});

// This build's files from the copy when it holds them right, else from the network (an attempt that
// asks past the caches goes straight there). What is not this build's passes by untouched.
self.addEventListener("fetch", (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
    const name = nameOf(url);
    if (!(name in FILES)) return;
    event.respondWith(cacheOf(name).then(async (cache) =>
        (event.request.cache !== "reload" && await keptCopy(cache, name)) ||
        fetched(cache, name, event.request)));
});
