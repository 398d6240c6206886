// The game's work of some seconds (the puzzle of the day), each in a Web Worker of its own, for the
// game to ask after through library_spotdiff.js (Module.works). `files` names each work's script by
// its content; the script and its code are fetched the first time the work is asked for, and the
// offline copy keeps them like every checked file of the page. A worker ends with its job.
//
// A network can answer the worker's files wrongly (a sign-in page, a file cut short) or not at all:
// a worker whose code never ran is started again after a pause, twice, before its job fails, and one
// that goes silent for kSilentSeconds counts as one that failed. Once its code has run, its answer is
// the job's: the work would fail the same way again.
var works = (function (files) {
    var kTries = 3;
    var kSilentSeconds = 30;
    var jobs = {};  // id -> {progress, state: 0 running, 1 done, 2 failed, text, pictures: [{pixels, width, height}]}

    function finish(job, message) {
        job.state = message["ok"] ? 1 : 2;
        job.progress = 1;
        job.text = String(message["text"] || "");
        if (message["ok"]) {
            ["top", "bottom"].forEach(function (name) {
                job.pictures.push({pixels: new Uint8Array(message[name]), width: message["width"],
                                   height: message["height"]});
            });
        }
    }

    function run(job, script, input, attempt) {
        var worker = null, ran = false, watchdog = 0;
        function end() {
            clearTimeout(watchdog);
            if (worker) worker.terminate();
            worker = null;
        }
        function failed(why) {
            if (!worker) return;  // already ended
            end();
            if (!ran && attempt < kTries) {
                console.warn("The daily's worker " + why + ": started again");
                setTimeout(function () { run(job, script, input, attempt + 1); }, attempt * 1000);
                return;
            }
            job.state = 2;
            job.text = why;
        }
        function heard() {
            clearTimeout(watchdog);
            watchdog = setTimeout(function () { failed("went silent"); }, kSilentSeconds * 1000);
        }
        try {
            worker = new Worker(script);
        } catch (e) {
            job.state = 2;
            job.text = "its worker cannot start (" + e.name + ")";
            return;
        }
        worker.onmessage = function (event) {
            var message = event.data || {};
            heard();
            if (typeof message["failed"] === "string") {
                failed(message["failed"]);
            } else if (message["done"]) {
                end();
                finish(job, message);
            } else if (typeof message["progress"] === "number") {
                ran = true;
                job.progress = message["progress"];
            }
        };
        worker.onerror = function (event) {
            event.preventDefault();
            failed("could not have its code (" + (event.message || "offline?") + ")");
        };
        heard();
        worker.postMessage({"input": input});
    }

    function start(id, work, input) {
        if (!files[work] || typeof Worker === "undefined") return false;
        var job = {progress: 0, state: 0, text: "", pictures: []};
        jobs[id] = job;
        run(job, files[work], input, 1);
        return true;
    }

    return {
        api: {
            start: start,
            job: function (id) { return jobs[id] || null; },
            forget: function (id) { delete jobs[id]; },
        },
    };
})(@WORKS@);
