// The page's start: the code compiled while it streams in, the boot package (inside the page) decoded
// meanwhile, the game started once both are in, and the other packages streamed once the splash is on
// the screen, so that nothing else shares the link with the code until then.
(function () {
    var packages = pageContent.api.packages;
    var kWasm = "spotdiff.wasm", wasmBytes = @WASM_BYTES@;
    var codeShare = function () { return streaming.receivedOf(kWasm) / wasmBytes; };
    var showCodeProgress = function () { loadingLabel.showProgress(codeShare); };

    // The code, compiled while it streams in; a copy of its answer kept for the offline copy.
    var wasmModule = fetch(kWasm).then(function (response) {
        offlineCopy.keepCode(response.clone());
        var streamed = streaming.counted(kWasm, response, showCodeProgress);
        if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(streamed);
        return streamed.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    });

    // The packages after the boot one, one after another so the next one needed comes first.
    function streamRest(index) {
        if (index >= packages.length) return Promise.resolve();
        var pack = packages[index];
        return streaming.fetchUntilHad(pack.file).then(function (bytes) {
            offlineCopy.keepFile(pack.file, bytes);
            return pageContent.take(pack, bytes);
        }).then(function () { return streamRest(index + 1); });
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
    Promise.all([wasmModule, firstFrame]).then(function () { return streamRest(1); }).then(offlineCopy.keep);
})();
