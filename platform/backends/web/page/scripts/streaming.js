// Fetching the page's files, each checked against the size and SHA-256 the build wrote in, with their
// bytes counted as they come for the loading bar and the splash's (`received`: file -> bytes so far);
// and asking again after a failure, a little later each time, with one line under the loading label.
var streaming = (function () {
    var received = {};
    var kFirstWait = 1, kLongestWait = 8;  // seconds before asking again

    // The response's bytes as they come, counted in `received`; `onBytes` is told of each piece.
    function counted(name, response, onBytes) {
        if (!response.ok) throw new Error("HTTP " + response.status);
        received[name] = 0;
        if (!response.body || !response.body.getReader) return response;
        var reader = response.body.getReader();
        var stream = new ReadableStream({
            pull: function (controller) {
                return reader.read().then(function (step) {
                    if (step.done) return controller.close();
                    received[name] += step.value.length;
                    if (onBytes) onBytes();
                    controller.enqueue(step.value);
                });
            },
        });
        return new Response(stream, {headers: response.headers});
    }

    // An attempt after the first goes past the browser's own cache, which may hold a wrong answer.
    function request(file, attempt) { return fetch(file, attempt ? {cache: "reload"} : {}); }

    // The bytes of a file of this build ({file, bytes, sha256}), checked; rejects, saying what is
    // wrong, when the network gives anything else.
    function fetchChecked(entry, attempt, onBytes) {
        return request(entry.file, attempt).then(function (response) {
            return counted(entry.file, response, onBytes).arrayBuffer();
        }).then(function (bytes) { return fileCheck.check(bytes, entry); });
    }

    var waking = [];  // the waits before asking again, each ended early by askAgainNow()
    function after(seconds) {
        return new Promise(function (resolve) {
            waking.push(resolve);
            setTimeout(resolve, seconds * 1000);
        });
    }

    // What waits to be asked for again is asked for now: the player wants it.
    function askAgainNow() { waking.splice(0).forEach(function (wake) { wake(); }); }

    // attempt(n) for n = 0, 1, ... until one resolves, `what` ("the game") cannot be had saying so under
    // the loading label meanwhile; with `tries`, the last failure stands after that many, or at once
    // when the browser knows it is offline.
    function retried(what, name, attempt, tries) {
        function from(n) {
            return attempt(n).then(function (result) {
                loadingLabel.clearTrouble();
                return result;
            }, function (error) {
                received[name] = 0;
                var message = error && error.message || String(error);
                if (tries && (n + 1 >= tries || !navigator.onLine)) {
                    loadingLabel.clearTrouble();
                    throw new Error(message);
                }
                var wait = Math.min(kLongestWait, kFirstWait * Math.pow(2, n));
                loadingLabel.showTrouble("Cannot load " + what + " (" + message + "); trying again");
                console.warn("Cannot load " + name + ": " + message + "; trying again in " + wait + " s");
                return after(wait).then(function () { return from(n + 1); });
            });
        }
        return from(0);
    }

    function receivedOf(name) { return received[name] || 0; }

    return {counted: counted, request: request, fetchChecked: fetchChecked, retried: retried,
            askAgainNow: askAgainNow, receivedOf: receivedOf};
})();
