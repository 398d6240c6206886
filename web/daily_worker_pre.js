// Runs before the puzzle maker's code in its worker: where its wasm is (named by its content, filled
// in as the page is assembled), the page's message, kept until the code is ready to take it, and a
// word to the page when the code cannot start (its wasm answered wrongly or not at all), so the page
// can start the worker again (works.js).
var Module = {
    "locateFile": function (path) { return path.endsWith(".wasm") ? "@DAILY_WORKER_WASM@" : path; },
    "noExitRuntime": true,
    "onAbort": function (what) { postMessage({"failed": "could not run its code (" + String(what) + ")"}); },
};
var sdReady = false, sdWaiting = null;
function sdMake(input) { Module["ccall"]("makeDaily", null, ["string"], [input]); }
Module["onRuntimeInitialized"] = function () {
    sdReady = true;
    if (sdWaiting !== null) sdMake(sdWaiting);
};
self.onmessage = function (event) {
    var input = String(event.data && event.data["input"]);
    if (sdReady) sdMake(input);
    else sdWaiting = input;
};
