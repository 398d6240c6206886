// The page's start: the code compiled while it streams in, the boot package (inside the page) decoded
// meanwhile, the game started once both are in, and the other packages streamed once the splash is on
// the screen, so that nothing else shares the link with the code until then. A file that does not
// come as this build made it is asked for again, and only what came right is used and kept.
(function () {
    var packages = pageContent.api.packages;
    var code = @CODE@;
    var soundWorklet = @SOUND_WORKLET@;
    var codeShare = function () { return streaming.receivedOf(code.file) / code.bytes; };
    var showCodeProgress = function () { loadingLabel.showProgress(codeShare); };

    // The code compiled while it streams in, and used only once its bytes are found right.
    function compileCode(attempt) {
        return streaming.request(code.file, attempt).then(function (response) {
            var whole = response.clone().arrayBuffer();
            var streamed = streaming.counted(code.file, response, showCodeProgress);
            var compiled = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(streamed)
                : streamed.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
            compiled.catch(function () {});  // a wrong file's failure is told by its check
            return whole.then(function (bytes) { return fileCheck.check(bytes, code); }).then(function (bytes) {
                offlineCopy.keep(code.file, bytes, "application/wasm");
                return compiled;
            });
        });
    }
    var wasmModule = streaming.retried("the game", code.file, compileCode);

    // The package's checked bytes, decoded and unpacked: a failure to decode is one more reason to
    // ask for the package again.
    function streamPackage(pack) {
        return streaming.retried("the game", pack.file, function (attempt) {
            return streaming.fetchChecked(pack, attempt).then(function (bytes) {
                return pageContent.take(pack, bytes).then(function () { return bytes; });
            }).catch(function (error) {
                pageContent.noteFailure(pack, error);
                throw error;
            });
        }).then(function (bytes) { offlineCopy.keep(pack.file, bytes, "application/octet-stream"); });
    }

    // The packages after the boot one, one after another so the next one needed comes first.
    function streamRest(index) {
        if (index >= packages.length) return Promise.resolve();
        return streamPackage(packages[index]).then(function () { return streamRest(index + 1); });
    }

    function fail(error) {
        loadingLabel.fail("The game cannot load: " + error.message);
        console.error("The game cannot load: " + error.message);
    }

    function bootPackage() {
        var text = atob(document.getElementById("boot-package").textContent);
        var bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        return bytes.buffer;
    }

    // The sound worklet's code, checked, as an address the audio context can load it from; kept
    // offline like the game's other files. After a few tries the game plays on without sound.
    function soundWorkletCode() {
        return streaming.retried("the sound", soundWorklet.file, function (attempt) {
            return streaming.fetchChecked(soundWorklet, attempt);
        }, 4).then(function (bytes) {
            offlineCopy.keep(soundWorklet.file, bytes, "text/javascript");
            return URL.createObjectURL(new Blob([bytes], {type: "text/javascript"}));
        });
    }

    var firstFrameShown;
    var firstFrame = new Promise(function (resolve) { firstFrameShown = resolve; });
    var bootUnpacked;
    window.Module = {
        canvas: document.getElementById("canvas"),
        instantiateWasm: function (imports, done) {
            wasmModule.then(function (module) {
                return WebAssembly.instantiate(module, imports).then(function (instance) {
                    done(instance, module);
                });
            }).catch(fail);
            return {};
        },
        preRun: [function () {
            Module.addRunDependency("boot");
            bootUnpacked.then(function () { Module.removeRunDependency("boot"); });
        }],
        content: pageContent.api,
        works: works.api,
        soundWorklet: soundWorkletCode,
        showLoading: loadingLabel.showWaiting,
        // The game is up: the indicator now only shows while a level's pictures are on their way.
        onSceneShown: function () {
            if (!firstFrameShown) return;
            firstFrameShown();
            firstFrameShown = null;
            document.getElementById("icon").href = "icon-32.png";
            loadingLabel.gameShown();
        },
    };

    makeEarlyContext(Module.canvas);
    showCodeProgress();
    // Decoded while the code is still on its way.
    bootUnpacked = pageContent.take(packages[0], bootPackage());
    Promise.all([wasmModule, firstFrame]).then(function () { return streamRest(1); }).then(offlineCopy.install);
})();
