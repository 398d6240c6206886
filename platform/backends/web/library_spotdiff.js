// The browser's side of the web backend, linked with --js-library: the sound output, localStorage,
// content fetched on demand, opening addresses, the loading indicator and the page's test hook.
// Each sdweb_* function is called from C++ (see the web_*.cpp files that declare them).

var LibrarySpotdiff = {
    $SD: {
        lines: [],          // the game's log lines, "info TEXT" / "error TEXT", newest last
        kMaxLines: 5000,    // a long session keeps only the latest
        shownAt: {},        // scene name -> performance.now() of its first frame on screen
        fetches: {},        // content path -> "pending" | "done" | the reason it failed
        storageError: "",
        audio: null,        // {context, node, ring, channels, read, queued, resumeOnShow}
        kStorageKey: "spotdiff.prefs",

        // The context, its audio node and the ring the node plays from; null when the browser will
        // not play at the mixer's rate.
        openAudio: function(Context, rate, channels) {
            var context;
            try {
                context = new Context({sampleRate: rate});
            } catch (e) {
                console.warn("No sound: the browser has no Web Audio at " + rate + " Hz (" + e.name + ")");
                return null;
            }
            var audio = {context: context, channels: channels, read: 0, queued: 0, resumeOnShow: false};
            audio.ring = new Float32Array(Math.ceil(rate / 2) * channels);  // half a second
            audio.node = context.createScriptProcessor(1024, 0, channels);
            audio.node.onaudioprocess = function(event) {
                var out = event.outputBuffer, frames = out.length, capacity = audio.ring.length / channels;
                var outs = [];
                for (var c = 0; c < channels; ++c) outs.push(out.getChannelData(c));
                var take = Math.min(frames, audio.queued);
                for (var i = 0; i < take; ++i) {
                    var at = ((audio.read + i) % capacity) * channels;
                    for (var c = 0; c < channels; ++c) outs[c][i] = audio.ring[at + c];
                }
                for (var i = take; i < frames; ++i)
                    for (var c = 0; c < channels; ++c) outs[c][i] = 0;
                audio.read = (audio.read + take) % capacity;
                audio.queued -= take;
            };
            audio.node.connect(context.destination);
            return audio;
        },
    },

    // ---- the log

    sdweb_log: function(isError, text) {
        var line = (isError ? "error " : "info ") + UTF8ToString(text);
        SD.lines.push(line);
        if (SD.lines.length > SD.kMaxLines) SD.lines.splice(0, SD.lines.length - SD.kMaxLines);
        (isError ? console.error : console.log)(line);
    },

    sdweb_scene_shown: function(name) {
        var scene = UTF8ToString(name);
        if (!(scene in SD.shownAt)) SD.shownAt[scene] = performance.now();
        if (Module["onSceneShown"]) Module["onSceneShown"](scene);
    },

    // ---- the test hook: what a browser test reads, never what the game needs

    sdweb_install_hook: function() {
        var canvas = Module["canvas"];
        Module["spotdiff"] = {
            lines: function() { return SD.lines.slice(); },
            scene: function() { return ccall("sdweb_active_scene", "string", [], []); },
            time: function() { return ccall("sdweb_game_time", "number", [], []); },
            audio: function() {
                return SD.audio && {state: SD.audio.context.state, queued: SD.audio.queued};
            },
            shownAt: function(scene) { return SD.shownAt[scene]; },
            // The screen rectangle of the object at a runner path ("Canvas/GamePlay/Top/Diff0"), in the
            // page's CSS pixels: {x, y, width, height, centerX, centerY}; null when nothing is there.
            rect: function(path) {
                var found = JSON.parse(ccall("sdweb_object_rect", "string", ["string"], [path]));
                if (!found) return null;
                var box = canvas.getBoundingClientRect();
                var sx = box.width / canvas.width, sy = box.height / canvas.height;
                var r = {x: box.left + found[0] * sx, y: box.top + found[1] * sy,
                         width: found[2] * sx, height: found[3] * sy};
                r.centerX = r.x + r.width / 2;
                r.centerY = r.y + r.height / 2;
                return r;
            },
        };
    },

    // ---- sound: a ring buffer the C++ side fills after each frame, drained by the audio graph

    // Browsers let sound start only from the player's touch, click or key: the context is made then,
    // inside that event, so it plays at once. 0 when the browser has no Web Audio.
    sdweb_audio_open: function(rate, channels) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return 0;
        var gestures = ["touchend", "mousedown", "pointerup", "keydown"];
        var unlock = function() {
            if (SD.audio) {
                if (SD.audio.context.state === "suspended" && !document.hidden) SD.audio.context.resume();
                return;
            }
            SD.audio = SD.openAudio(Context, rate, channels);
        };
        gestures.forEach(function(type) { document.addEventListener(type, unlock, true); });
        return 1;
    },


    sdweb_audio_running: function() {
        return SD.audio && SD.audio.context.state === "running" ? 1 : 0;
    },

    sdweb_audio_queued: function() {
        return SD.audio ? SD.audio.queued : 0;
    },

    // Copies `frames` interleaved frames from the heap into the ring; what does not fit is dropped.
    sdweb_audio_push: function(samples, frames) {
        var audio = SD.audio;
        if (!audio) return;
        var channels = audio.channels, capacity = audio.ring.length / channels;
        var count = Math.min(frames, capacity - audio.queued);
        var source = HEAPF32.subarray(samples >> 2, (samples >> 2) + count * channels);
        var write = (audio.read + audio.queued) % capacity;
        var first = Math.min(count, capacity - write);
        audio.ring.set(source.subarray(0, first * channels), write * channels);
        audio.ring.set(source.subarray(first * channels), 0);
        audio.queued += count;
    },

    // While the page is hidden the sound stops with the game, and comes back with it.
    sdweb_audio_suspend: function(suspend) {
        var audio = SD.audio;
        if (!audio) return;
        if (suspend) {
            audio.resumeOnShow = audio.context.state === "running";
            if (audio.resumeOnShow) audio.context.suspend();
        } else if (audio.resumeOnShow) {
            audio.resumeOnShow = false;
            audio.context.resume();
        }
    },

    // ---- the preference store's bytes in localStorage

    // The stored text (to free), or 0: with sdweb_storage_error() empty when nothing is stored yet.
    sdweb_storage_read: function() {
        SD.storageError = "";
        try {
            var text = window.localStorage.getItem(SD.kStorageKey);
            return text === null ? 0 : allocateUTF8(text);
        } catch (e) {
            SD.storageError = "localStorage cannot be read: " + e.name;
            return 0;
        }
    },

    sdweb_storage_write: function(text) {
        SD.storageError = "";
        try {
            window.localStorage.setItem(SD.kStorageKey, UTF8ToString(text));
            return 1;
        } catch (e) {
            // Full (QuotaExceededError) or switched off (private browsing, SecurityError).
            SD.storageError = "localStorage refused the write: " + e.name;
            return 0;
        }
    },

    // Moves unreadable contents to the first free key of three, for a person to look at, never over
    // an earlier copy; the key it used (to free), or 0 when it could not.
    sdweb_storage_keep_aside: function() {
        SD.storageError = "";
        var names = [".corrupt", ".corrupt.2", ".corrupt.3"].map(function(n) { return SD.kStorageKey + n; });
        try {
            var storage = window.localStorage;
            for (var i = 0; i < names.length; ++i) {
                if (storage.getItem(names[i]) !== null) continue;
                storage.setItem(names[i], storage.getItem(SD.kStorageKey) || "");
                storage.removeItem(SD.kStorageKey);
                return allocateUTF8(names[i]);
            }
            SD.storageError = "three copies are kept aside already (" + names.join(", ") + ")";
        } catch (e) {
            SD.storageError = "localStorage refused to keep the entry aside: " + e.name;
        }
        return 0;
    },

    // Another tab (or the installed app) of this origin wrote the store: the game takes it in.
    sdweb_storage_watch: function() {
        window.addEventListener("storage", function(event) {
            // A null key: the whole storage was cleared.
            if (event.key === SD.kStorageKey || event.key === null)
                ccall("sdweb_storage_changed", null, [], []);
        });
    },

    sdweb_storage_error: function() {
        return allocateUTF8(SD.storageError);
    },

    // ---- content fetched on demand, into the file system where the resource loader reads it

    sdweb_fetch__deps: ["$FS", "$PATH"],
    sdweb_fetch: function(root, path) {
        var relative = UTF8ToString(path), file = UTF8ToString(root) + "/" + relative;
        if (SD.fetches[relative]) return;
        SD.fetches[relative] = "pending";
        fetch("content/" + relative).then(function(response) {
            if (!response.ok) throw new Error("HTTP " + response.status);
            return response.arrayBuffer();
        }).then(function(bytes) {
            FS.mkdirTree(PATH.dirname(file));
            FS.writeFile(file, new Uint8Array(bytes));
            SD.fetches[relative] = "done";
        }).catch(function(e) {
            SD.fetches[relative] = e.message || String(e);
        });
    },

    // 0 while the fetch is on its way (or was never asked for), 1 when the file is there, 2 when it
    // failed (sdweb_fetch_error tells why).
    sdweb_fetch_state: function(path) {
        var state = SD.fetches[UTF8ToString(path)];
        return !state || state === "pending" ? 0 : state === "done" ? 1 : 2;
    },

    sdweb_fetch_error: function(path) {
        return allocateUTF8(SD.fetches[UTF8ToString(path)] || "");
    },

    // The next sdweb_fetch of the path goes to the network again.
    sdweb_fetch_forget: function(path) {
        delete SD.fetches[UTF8ToString(path)];
    },

    // ---- the page

    sdweb_show_loading: function(show) {
        var indicator = document.getElementById("loading");
        if (indicator) indicator.hidden = !show;
    },

    sdweb_open_url: function(address) {
        window.open(UTF8ToString(address), "_blank", "noopener");
    },

    // The notch and rounded corners, from the page's safe-area probe: top, right, bottom, left in CSS
    // pixels, written to four floats.
    sdweb_safe_insets: function(out) {
        var probe = document.getElementById("safe-area");
        var style = probe ? getComputedStyle(probe) : null;
        ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"].forEach(function(side, i) {
            HEAPF32[(out >> 2) + i] = style ? parseFloat(style[side]) || 0 : 0;
        });
    },
};

autoAddDeps(LibrarySpotdiff, "$SD");
mergeInto(LibraryManager.library, LibrarySpotdiff);
