// The game's work of some seconds (the puzzle of the day), each in a Web Worker of its own, for the
// game to ask after through library_spotdiff.js (Module.works). `files` names each work's script by
// its content; the script and its code are fetched the first time the work is asked for, and the
// offline copy keeps them like every checked file of the page. A worker ends with its job.
var works = (function (files) {
    var jobs = {};  // id -> {progress, state: 0 running, 1 done, 2 failed, text, pictures: [{pixels, width, height}]}

    function finish(job, worker, message) {
        job.state = message["ok"] ? 1 : 2;
        job.progress = 1;
        job.text = String(message["text"] || "");
        if (message["ok"]) {
            ["top", "bottom"].forEach(function (name) {
                job.pictures.push({pixels: new Uint8Array(message[name]), width: message["width"],
                                   height: message["height"]});
            });
        }
        worker.terminate();
    }

    function start(id, work, input) {
        if (!files[work] || typeof Worker === "undefined") return false;
        var job = {progress: 0, state: 0, text: "", pictures: []};
        jobs[id] = job;
        var worker;
        try {
            worker = new Worker(files[work]);
        } catch (e) {
            job.state = 2;
            job.text = "its worker cannot start (" + e.name + ")";
            return true;
        }
        worker.onmessage = function (event) {
            var message = event.data || {};
            if (message["done"]) finish(job, worker, message);
            else if (typeof message["progress"] === "number") job.progress = message["progress"];
        };
        worker.onerror = function (event) {
            event.preventDefault();
            job.state = 2;
            job.text = "its code could not be had (" + (event.message || "offline?") + ")";
            worker.terminate();
        };
        worker.postMessage({"input": input});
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
