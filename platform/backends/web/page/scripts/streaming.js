// Fetching the page's files with their bytes counted as they come, for the loading bar and the
// splash's: `received` maps a file to its bytes so far.
var streaming = (function () {
    var received = {};

    // The response's bytes as they come, counted in `received`; `onBytes` is told of each piece.
    function counted(name, response, onBytes) {
        if (!response.ok) throw new Error(name + ": HTTP " + response.status);
        if (!response.body || !response.body.getReader) return response;
        var reader = response.body.getReader();
        var stream = new ReadableStream({
            pull: function (controller) {
                return reader.read().then(function (step) {
                    if (step.done) return controller.close();
                    received[name] = (received[name] || 0) + step.value.length;
                    if (onBytes) onBytes();
                    controller.enqueue(step.value);
                });
            },
        });
        return new Response(stream, {headers: response.headers});
    }

    function fetchBytes(name, onBytes) {
        return fetch(name).then(function (response) { return counted(name, response, onBytes).arrayBuffer(); });
    }

    function after(seconds) {
        return new Promise(function (resolve) { setTimeout(resolve, seconds * 1000); });
    }

    // A file that cannot be had says so on the splash, and is asked for again a little later.
    function fetchUntilHad(name, onBytes) {
        return fetchBytes(name, onBytes).catch(function (error) {
            received[name] = 0;
            loadingLabel.showTrouble("Cannot load the game (" + error.message + "); trying again");
            console.warn("Cannot load " + name + ": " + error.message + "; trying again in 3 s");
            return after(3).then(function () { return fetchUntilHad(name, onBytes); });
        }).then(function (bytes) {
            loadingLabel.clearTrouble();
            return bytes;
        });
    }

    function receivedOf(name) { return received[name] || 0; }

    return {counted: counted, fetchUntilHad: fetchUntilHad, receivedOf: receivedOf};
})();
