// The game's content as the page's packages bring it, for the game to read through
// library_spotdiff.js (Module.content): each package's files, and its pictures and sounds decoded as
// it arrives; and the level pictures, fetched when the game asks. `packages` lists the packages in the
// order they come (pack_content.py), `levelPictures` the level pictures' files by sprite path.
var pageContent = (function (packages, levelPictures) {
    var arrived = {};   // package name -> true once the game can read its files
    var generation = 0; // counts the packages unpacked, for the game to notice
    // kRoot + the path in the package -> its bytes, a view into the package that brought it.
    var kRoot = "/content/";
    var files = {};
    var pictures = {};  // sprite path ("UI/title") -> {pixels, width, height}, or {error}
    var sounds = {};    // clip name ("btnSound") -> {samples, rate}, or {error}

    // The package's pictures and sounds, decoded.
    function decodeMedia(pack, bytes) {
        return Promise.all([pictureDecoding.decodePictures(pack, bytes), soundDecoding.decodeSounds(pack, bytes)]);
    }

    function unpack(pack, bytes, media) {
        pack.files.forEach(function (file) {
            if (!pictureDecoding.isPicture(file[0]) && !soundDecoding.isSound(file[0]))
                files[kRoot + file[0]] = new Uint8Array(bytes, file[1], file[2]);
        });
        Object.assign(pictures, media[0]);
        Object.assign(sounds, media[1]);
        arrived[pack.name] = true;
        generation += 1;
    }

    // The package's files decoded and unpacked for the game.
    function take(pack, bytes) {
        return decodeMedia(pack, bytes).then(function (media) { unpack(pack, bytes, media); });
    }

    // Each package's failed attempts so far and the last one's reason, for a scene waiting on it.
    var failures = {}, reasons = {};
    function noteFailure(pack, error) {
        failures[pack.name] = (failures[pack.name] || 0) + 1;
        reasons[pack.name] = error && error.message || String(error);
    }

    function packageOf(path) {
        for (var i = 0; i < packages.length; ++i)
            if (packages[i].files.some(function (file) { return file[0] === path; })) return i;
        return -1;
    }
    // A level picture's checked bytes, fetched once however many ask at a time.
    var kPictureTries = 3;
    var picturesComing = {};  // sprite path -> the promise of its bytes
    function levelPictureBytes(sprite) {
        var entry = levelPictures[sprite];
        if (!entry) return Promise.reject(new Error("not a picture of this build"));
        if (!picturesComing[sprite]) {
            picturesComing[sprite] = streaming.retried("the level's pictures", entry.file, function (attempt) {
                return streaming.fetchChecked(entry, attempt);
            }, kPictureTries).then(function (bytes) {
                offlineCopy.keep(entry.file, bytes, "image/webp");
                return bytes;
            });
            var forget = function () { delete picturesComing[sprite]; };
            picturesComing[sprite].then(forget, forget);
        }
        return picturesComing[sprite];
    }

    var streamedBytes = packages.slice(1).reduce(function (sum, pack) { return sum + pack.bytes; }, 0);

    // What the game asks of the content, some of it still on its way.
    var api = {
        packages: packages,
        arrivedShare: function () {
            var got = 0;
            packages.slice(1).forEach(function (pack) {
                got += arrived[pack.name] ? pack.bytes : Math.min(streaming.receivedOf(pack.file), pack.bytes);
            });
            return streamedBytes ? got / streamedBytes : 1;
        },
        // A scene is ready once its package and those before it are in.
        sceneReady: function (scene) {
            var last = packageOf("scenes/" + scene + ".json");
            for (var i = 0; i <= last; ++i) if (!arrived[packages[i].name]) return false;
            return true;
        },
        // How often the packages a scene still waits for have failed to come, and the last reason.
        sceneFailures: function (scene) {
            var last = packageOf("scenes/" + scene + ".json"), count = 0;
            for (var i = 0; i <= last; ++i) if (!arrived[packages[i].name]) count += failures[packages[i].name] || 0;
            return count;
        },
        sceneProblem: function (scene) {
            var last = packageOf("scenes/" + scene + ".json"), why = "";
            for (var i = 0; i <= last; ++i)
                if (!arrived[packages[i].name] && reasons[packages[i].name])
                    why = packages[i].file + ": " + reasons[packages[i].name];
            return why;
        },
        askAgainNow: streaming.askAgainNow,
        isComing: function (path) {
            var index = packageOf(path);
            return index >= 0 && !arrived[packages[index].name];
        },
        generation: function () { return generation; },
        file: function (path) { return files[path] || null; },
        // The names directly in a folder, as a listing of it would give them.
        names: function (folder) {
            var prefix = folder.replace(/\/*$/, "/"), found = {};
            Object.keys(files).forEach(function (path) {
                if (path.lastIndexOf(prefix, 0) !== 0) return;
                found[path.substring(prefix.length).split("/")[0]] = true;
            });
            return Object.keys(found);
        },
        picture: function (sprite) {
            var picture = pictures[sprite];
            return picture && picture.pixels ? picture : null;
        },
        sound: function (name) {
            var sound = sounds[name];
            return sound && sound.samples ? sound : null;
        },
        takeSound: function (name) {
            var sound = this.sound(name);
            delete sounds[name];
            return sound;
        },
        // A level picture, fetched and checked (and kept for offline), as a blob to decode.
        fetchPicture: function (sprite) {
            return levelPictureBytes(sprite).then(function (bytes) {
                return new Blob([bytes], {type: "image/webp"});
            });
        },
        // A level picture kept for offline, fetched when the copy lacks it.
        keepPicture: function (sprite) {
            var entry = levelPictures[sprite];
            if (!entry) return;
            offlineCopy.lacks(entry.file).then(function (lacking) {
                if (lacking) return levelPictureBytes(sprite);
            }).catch(function (error) {
                console.warn("Cannot keep " + entry.file + " offline: " + error.message);
            });
        },
        problem: function (kind, name) {
            var entry = (kind === "sound" ? sounds : pictures)[name];
            return entry && entry.error || "";
        },
    };

    return {take: take, noteFailure: noteFailure, api: api};
})(@PACKAGES@, @LEVEL_PICTURES@);
