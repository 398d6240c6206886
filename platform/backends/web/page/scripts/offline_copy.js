// The game's offline copy: it starts with what this visit fetched already (`kept`, file -> bytes,
// and the code's answer), so installing the game does not download it again; the service worker
// adds the rest.
var offlineCopy = (function () {
    var kept = {};
    var code = null;

    function keepFile(file, bytes) { kept[file] = bytes; }
    function keepCode(response) { code = response; }

    function keep() {
        if (!("serviceWorker" in navigator) || !window.caches) return;
        caches.open("spotdiff-@VERSION@").then(function (cache) {
            var copies = Object.keys(kept).map(function (file) {
                return cache.put(file, new Response(kept[file]));
            });
            if (code) copies.push(cache.put("spotdiff.wasm", code));
            return Promise.all(copies);
        }).then(function () {
            return navigator.serviceWorker.register("service-worker.js");
        }).catch(function (error) {
            console.warn("No offline copy: " + error.message);
        });
    }

    return {keepFile: keepFile, keepCode: keepCode, keep: keep};
})();
