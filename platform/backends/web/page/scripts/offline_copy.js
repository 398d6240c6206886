// The game's offline copy: the files this visit fetched and checked are kept for the service worker
// (which adds the rest of the page), so installing the game does not download them again. Nothing is
// kept before the game's packages are all in, so that the copy never shares the link or the main
// thread with the game's start.
var offlineCopy = (function () {
    var kFiles = "spotdiff-files";  // the service worker's copy of the files named by their content
    var waiting = [];               // what came before install()
    var cache = null;               // once install() has been called: the copy, or null without one
    var installed = null;
    var installedNow = new Promise(function (resolve) { installed = resolve; });

    function put(item) {
        return cache.then(function (files) {
            var headers = {"Content-Type": item.type, "Content-Length": String(item.bytes.byteLength)};
            return files && files.put(item.name, new Response(item.bytes, {headers: headers}));
        }).catch(function (error) { console.warn("Cannot keep " + item.name + " offline: " + error.message); });
    }

    // Keeps a checked file (its name from the page, its bytes, its type).
    function keep(name, bytes, type) {
        var item = {name: name, bytes: bytes, type: type};
        if (cache) put(item);
        else waiting.push(item);
    }

    // Whether the copy lacks the file, once install() has been called: false too without a copy.
    function lacks(name) {
        return installedNow.then(function () { return cache; }).then(function (files) {
            return files ? files.match(name).then(function (hit) { return !hit; }) : false;
        });
    }

    // The game's packages are in: what came is kept, and the service worker keeps the rest.
    function install() {
        var usable = "serviceWorker" in navigator && window.caches;
        cache = usable ? caches.open(kFiles).catch(function () { return null; }) : Promise.resolve(null);
        var kept = Promise.all(waiting.splice(0).map(put));
        installed();
        if (!usable) return;
        kept.then(function () {
            return navigator.serviceWorker.register("service-worker.js");
        }).catch(function (error) {
            console.warn("No offline copy: " + error.message);
        });
    }

    return {keep: keep, lacks: lacks, install: install};
})();
