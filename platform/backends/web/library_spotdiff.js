// The browser's side of the web backend, linked with --js-library: the sound output, localStorage,
// the content files, pictures fetched on demand, opening addresses, the loading indicator and the
// page's test hook.
// Each sdweb_* function is called from C++ (see the web_*.cpp files that declare them).

var LibrarySpotdiff = {
    $SD: {
        lines: [],          // the game's log lines, "info TEXT" / "error TEXT", newest last
        kMaxLines: 5000,    // a long session keeps only the latest
        shownAt: {},        // scene name -> performance.now() of its first frame on screen
        pictures: {},       // sprite path -> {} on its way, then {pixels, width, height} or {error}
        storageError: "",
        audio: null,        // {context, node, rate, channels, pushed, report, resumeOnShow}
        makeAudio: null,    // makes `audio`, once sdweb_audio_open has found Web Audio
        kStorageKey: "spotdiff.prefs",

        // The context, and once the page has given it the worklet's code, the node that plays what the
        // game mixes on the audio thread; null when the browser will not play at the mixer's rate.
        openAudio: function(Context, rate, channels) {
            var context;
            try {
                context = new Context({"sampleRate": rate});
            } catch (e) {
                console.warn("No sound: the browser has no Web Audio at " + rate + " Hz (" + e.name + ")");
                return null;
            }
            var audio = {context: context, node: null, rate: rate, channels: channels, pushed: 0,
                         report: {"received": 0, "queued": 0, "at": 0, "loudest": 0}, resumeOnShow: false};
            Module["soundWorklet"]().then(function(url) {
                return context.audioWorklet.addModule(url);
            }).then(function() {
                var node = new AudioWorkletNode(context, "spotdiff-sound", {
                    "numberOfInputs": 0, "numberOfOutputs": 1, "outputChannelCount": [channels],
                    "processorOptions": {"channels": channels}});
                node.port.onmessage = function(event) { audio.report = event.data; };
                node.connect(context.destination);
                audio.node = node;
            }).catch(function(e) {
                console.warn("No sound: the sound's worklet cannot start (" + (e && e.message || e) + ")");
            });
            return audio;
        },

        // Frames posted to the worklet and not played yet: those it has not received, and of those it
        // held at its last report, what its clock has not played since.
        audioQueued: function(audio) {
            var report = audio.report;
            var playedSince = Math.max(0, Math.round(audio.context.currentTime * audio.rate) - report["at"]);
            return audio.pushed - report["received"] + Math.max(0, report["queued"] - playedSince);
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
            "lines": function() { return SD.lines.slice(); },
            "scene": function() { return ccall("sdweb_active_scene", "string", [], []); },
            "time": function() { return ccall("sdweb_game_time", "number", [], []); },
            "active": function(path) { return ccall("sdweb_object_active", "number", ["string"], [path]) === 1; },
            // What the text at a runner path says; "" when there is none.
            "text": function(path) { return ccall("sdweb_object_text", "string", ["string"], [path]); },
            // The sound output's state, the frames queued, and as the worklet last told: the frames it
            // has played and its loudest sample of the last half second or so.
            "audio": function() {
                var audio = SD.audio;
                if (!audio) return null;
                var report = audio.report;
                return {"state": audio.context.state, "worklet": !!audio.node, "rate": audio.rate,
                        "queued": SD.audioQueued(audio),
                        "played": report["received"] - report["queued"], "loudest": report["loudest"]};
            },
            "shownAt": function(scene) { return SD.shownAt[scene]; },
            // The screen rectangle of the object at a runner path ("GamePlay/Top/Diff0"), in the
            // page's CSS pixels: {x, y, width, height, centerX, centerY}; null when nothing is there.
            "rect": function(path) {
                var found = JSON.parse(ccall("sdweb_object_rect", "string", ["string"], [path]));
                if (!found) return null;
                var box = canvas.getBoundingClientRect();
                var sx = box.width / canvas.width, sy = box.height / canvas.height;
                var x = box.left + found[0] * sx, y = box.top + found[1] * sy;
                var width = found[2] * sx, height = found[3] * sy;
                return {"x": x, "y": y, "width": width, "height": height,
                        "centerX": x + width / 2, "centerY": y + height / 2};
            },
        };
    },

    // ---- sound: what the C++ side mixes after each frame, posted to the audio thread's worklet

    // Browsers let sound start only from the player's touch, click or key. Making the context takes a
    // long moment on a slow phone (a tenth of a second): sdweb_audio_prepare makes it, silent, and the
    // first touch (often the one that starts a level) only resumes it; a touch that comes first makes
    // it then, inside that event, so it plays at once. 0 when the browser has no Web Audio or no
    // AudioWorklet (which it offers only to a page from https or localhost).
    sdweb_audio_open: function(rate, channels) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context || !window.AudioWorkletNode) return 0;
        SD.makeAudio = function() {
            if (!SD.audio) SD.audio = SD.openAudio(Context, rate, channels);
        };
        var unlock = function() {
            SD.makeAudio();
            var audio = SD.audio;
            if (audio && audio.context.state === "suspended" && !document.hidden) audio.context.resume();
        };
        ["touchend", "mousedown", "pointerup", "keydown"].forEach(function(type) {
            document.addEventListener(type, unlock, true);
        });
        return 1;
    },

    sdweb_audio_prepare: function() {
        if (SD.makeAudio) SD.makeAudio();
    },

    sdweb_audio_running: function() {
        return SD.audio && SD.audio.node && SD.audio.context.state === "running" ? 1 : 0;
    },

    sdweb_audio_queued: function() {
        return SD.audio ? SD.audioQueued(SD.audio) : 0;
    },

    // Posts `frames` interleaved frames from the heap to the worklet, which plays them after those it
    // holds; what would take the queue past half a second is dropped.
    sdweb_audio_push: function(samples, frames) {
        var audio = SD.audio;
        if (!audio || !audio.node) return;
        var count = Math.min(frames, Math.ceil(audio.rate / 2) - SD.audioQueued(audio));
        if (count <= 0) return;
        var chunk = HEAPF32.slice(samples >> 2, (samples >> 2) + count * audio.channels);
        audio.node.port.postMessage(chunk, [chunk.buffer]);
        audio.pushed += count;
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

    // ---- pictures fetched on demand and decoded by the browser, for the game to take

    // Fetches a level picture (the page checks it is this build's, asks again when it is not, and
    // keeps it for offline) and decodes it to straight RGBA: SD.pictures[sprite] becomes
    // {pixels, width, height}, or {error}. A picture forgotten meanwhile is not written back.
    sdweb_picture_fetch: function(sprite) {
        var name = UTF8ToString(sprite);
        if (SD.pictures[name]) return;
        var entry = SD.pictures[name] = {};
        var settle = function(result) {
            if (SD.pictures[name] === entry) Object.assign(entry, result);
        };
        Module["content"]["fetchPicture"](name).then(function(blob) {
            return createImageBitmap(blob, {"premultiplyAlpha": "none", "colorSpaceConversion": "none"});
        }).then(function(bitmap) {
            var canvas = document.createElement("canvas");
            canvas.width = bitmap.width;
            canvas.height = bitmap.height;
            var context = canvas.getContext("2d", {"willReadFrequently": true});
            context.drawImage(bitmap, 0, 0);
            bitmap.close();
            settle({pixels: context.getImageData(0, 0, canvas.width, canvas.height).data,
                    width: canvas.width, height: canvas.height});
        }).catch(function(e) {
            settle({error: e.message || String(e)});
        });
    },

    // 0 while the picture is on its way (or was never asked for), 1 when it is decoded, 2 when it could
    // not be had (sdweb_picture_error tells why).
    sdweb_picture_state: function(sprite) {
        var entry = SD.pictures[UTF8ToString(sprite)];
        return !entry || !(entry.pixels || entry.error) ? 0 : entry.pixels ? 1 : 2;
    },

    sdweb_picture_error: function(sprite) {
        var entry = SD.pictures[UTF8ToString(sprite)];
        return allocateUTF8(entry && entry.error || "");
    },

    sdweb_picture_size: function(sprite, width, height) {
        var entry = SD.pictures[UTF8ToString(sprite)] || {};
        HEAP32[width >> 2] = entry.width || 0;
        HEAP32[height >> 2] = entry.height || 0;
    },

    // Copies the pixels (width x height x 4 bytes) to the game's memory and forgets them here.
    sdweb_picture_take: function(sprite, rgba) {
        var name = UTF8ToString(sprite), entry = SD.pictures[name];
        if (!entry || !entry.pixels) return;
        HEAPU8.set(entry.pixels, rgba);
        delete SD.pictures[name];
    },

    // Keeps a level picture for offline, without decoding it.
    sdweb_picture_keep: function(sprite) {
        Module["content"]["keepPicture"](UTF8ToString(sprite));
    },

    // The next sdweb_picture_fetch of the sprite goes to the network again.
    sdweb_picture_forget: function(sprite) {
        delete SD.pictures[UTF8ToString(sprite)];
    },

    // ---- the content the page streams in (Module.content, from index.html): its files, and how much of
    // it is still on its way

    // A content file's size in bytes, -1 when no package that has arrived holds it; then its bytes,
    // copied to the game's memory.
    sdweb_file_size: function(path) {
        var content = Module["content"];
        var file = content && content["file"](UTF8ToString(path));
        return file ? file.length : -1;
    },

    sdweb_file_copy: function(path, bytes) {
        var file = Module["content"]["file"](UTF8ToString(path));
        if (file) HEAPU8.set(file, bytes);
    },

    // The names directly in a content folder, one a line (to free).
    sdweb_folder_names: function(folder) {
        var content = Module["content"];
        return allocateUTF8(content ? content["names"](UTF8ToString(folder)).join("\n") : "");
    },

    sdweb_content_arrived: function() {
        var content = Module["content"];
        return content ? content["arrivedShare"]() : 1;
    },

    sdweb_reduced_motion: function() {
        return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
    },

    // A page with no media queries is taken for a phone's.
    sdweb_touch_screen: function() {
        return !window.matchMedia || window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
    },

    // The same line twice in a row is said twice: the region is emptied first.
    sdweb_announce: function(text) {
        var region = document.getElementById("announcer");
        if (!region) return;
        var line = UTF8ToString(text);
        region.textContent = "";
        setTimeout(function() { region.textContent = line; }, 50);
    },

    // One entry of the page's history stands for the game: the back key takes it, and the game
    // puts it back when the key paused or closed something.
    sdweb_watch_back_key: function() {
        if (!window.history || !history.pushState) return;
        history.pushState({"spotdiff": true}, "");
        window.addEventListener("popstate", function() {
            if (ccall("sdweb_back_key", "number", [], [])) history.pushState({"spotdiff": true}, "");
            else history.back();
        });
    },

    sdweb_scene_ready: function(scene) {
        var content = Module["content"];
        return !content || content["sceneReady"](UTF8ToString(scene)) ? 1 : 0;
    },

    // How often the packages a scene still waits for have failed to come; then the last reason, as a
    // text to free.
    sdweb_scene_failures: function(scene) {
        var content = Module["content"];
        return content ? content["sceneFailures"](UTF8ToString(scene)) : 0;
    },

    sdweb_scene_problem: function(scene) {
        var content = Module["content"];
        return allocateUTF8(content ? content["sceneProblem"](UTF8ToString(scene)) : "");
    },

    // A scene is waiting: what waits to be asked for again is asked for now.
    sdweb_content_ask_again: function() {
        var content = Module["content"];
        if (content) content["askAgainNow"]();
    },

    sdweb_content_is_coming: function(path) {
        var content = Module["content"];
        return content && content["isComing"](UTF8ToString(path)) ? 1 : 0;
    },

    // A picture of the packages that the page decoded as it unpacked them: its size (0 x 0 when there
    // is none), then its pixels, width x height x 4 bytes, copied to the game's memory.
    sdweb_packaged_picture_size: function(sprite, width, height) {
        var content = Module["content"];
        var picture = content && content["picture"](UTF8ToString(sprite)) || {};
        HEAP32[width >> 2] = picture["width"] || 0;
        HEAP32[height >> 2] = picture["height"] || 0;
    },

    sdweb_packaged_picture_copy: function(sprite, rgba) {
        var content = Module["content"];
        var picture = content && content["picture"](UTF8ToString(sprite));
        if (picture) HEAPU8.set(picture["pixels"], rgba);
    },

    // A sound of the packages that the page decoded as it unpacked them: its length in samples (-1 when
    // there is none), its rate written to *rate; then its 16-bit mono samples copied to the game's
    // memory, after which the page lets go of them.
    sdweb_packaged_sound_length: function(name, rate) {
        var content = Module["content"];
        var sound = content && content["sound"](UTF8ToString(name));
        if (!sound) return -1;
        HEAP32[rate >> 2] = sound["rate"];
        return sound["samples"].length;
    },

    sdweb_packaged_sound_take: function(name, samples) {
        var content = Module["content"];
        var sound = content && content["takeSound"](UTF8ToString(name));
        if (sound) HEAP16.set(sound["samples"], samples >> 1);
    },

    // Why the page has no such picture (isSound 0) or sound (1), as a text to free.
    sdweb_packaged_problem: function(isSound, name) {
        var content = Module["content"];
        var why = content && content["problem"](isSound ? "sound" : "picture", UTF8ToString(name));
        return allocateUTF8(why || "not in the page's packages");
    },

    // Changes each time a package has been unpacked.
    sdweb_content_generation: function() {
        var content = Module["content"];
        return content ? content["generation"]() : 0;
    },

    // ---- the page

    sdweb_show_loading: function(show) {
        if (Module["showLoading"]) Module["showLoading"](!!show);
    },

    sdweb_open_url: function(address) {
        window.open(UTF8ToString(address), "_blank", "noopener");
    },

    // ---- work away from the frames (the page's works.js)

    // Starts the named work in a worker of its own; 0 when the page has no such work.
    sdweb_job_start: function(id, work, input) {
        var works = Module["works"];
        return works && works["start"](id, UTF8ToString(work), UTF8ToString(input)) ? 1 : 0;
    },

    sdweb_job_progress: function(id) {
        var job = Module["works"] && Module["works"]["job"](id);
        return job ? job.progress : 0;
    },

    // 0 while it runs (or for an id the page does not know), 1 done, 2 failed.
    sdweb_job_state: function(id) {
        var job = Module["works"] && Module["works"]["job"](id);
        return job ? job.state : 0;
    },

    sdweb_job_text: function(id) {
        var job = Module["works"] && Module["works"]["job"](id);
        return allocateUTF8(job ? job.text : "");
    },

    // The size of the job's picture `index`, written to *width and *height (0 when it has none);
    // then its RGBA pixels copied to the game's memory.
    sdweb_job_picture_size: function(id, index, width, height) {
        var job = Module["works"] && Module["works"]["job"](id);
        var picture = job && job.pictures[index] || {};
        HEAP32[width >> 2] = picture.width || 0;
        HEAP32[height >> 2] = picture.height || 0;
    },

    sdweb_job_picture_copy: function(id, index, rgba) {
        var job = Module["works"] && Module["works"]["job"](id);
        if (job && job.pictures[index]) HEAPU8.set(job.pictures[index].pixels, rgba);
    },

    sdweb_job_forget: function(id) {
        if (Module["works"]) Module["works"]["forget"](id);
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
