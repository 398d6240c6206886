// The packages' sounds, Ogg Vorbis decoded by the browser's audio decoder (off the main thread) as
// soon as they arrive, for the game to take as its clips keep them: mono, 16 bits, at the file's own
// rate (the decoder resamples to its context's rate, so each rate has a context of its own).
var soundDecoding = (function () {
    var kSound = /^audio\/(.*)\.ogg$/;

    // The rate an Ogg Vorbis file states in its first packet, after the page's header; 0 for another file.
    function vorbisRate(bytes) {
        var packet = bytes.length > 27 ? 27 + bytes[26] : bytes.length;
        var kind = String.fromCharCode.apply(null, bytes.subarray(packet, packet + 7));
        if (kind !== "\x01vorbis" || bytes.length < packet + 16) return 0;
        return new DataView(bytes.buffer, bytes.byteOffset + packet + 12, 4).getUint32(0, true);
    }

    function monoSamples(buffer) {
        var channels = [];
        for (var c = 0; c < buffer.numberOfChannels; ++c) channels.push(buffer.getChannelData(c));
        var samples = new Int16Array(buffer.length);
        for (var i = 0; i < samples.length; ++i) {
            var sum = 0;
            for (var c = 0; c < channels.length; ++c) sum += channels[c][i];
            samples[i] = Math.max(-32768, Math.min(32767, Math.round(sum / channels.length * 32768)));
        }
        return samples;
    }

    // clip name -> sound, for the package's Ogg files.
    function decodeSounds(pack, bytes) {
        var files = pack.files.filter(function (file) { return kSound.test(file[0]); });
        var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
        var contexts = {}, decoded = {};
        return Promise.all(files.map(function (file) {
            var name = file[0].replace(kSound, "$1"), data = new Uint8Array(bytes, file[1], file[2]);
            var rate = vorbisRate(data);
            if (!Offline || !rate) {
                decoded[name] = {error: Offline ? "not an Ogg Vorbis file" : "the browser has no Web Audio"};
                return null;
            }
            var context = contexts[rate] = contexts[rate] || new Offline(1, 1, rate);
            // The decoder takes the bytes it is given away: a copy, as the package is kept for offline.
            return context.decodeAudioData(data.slice().buffer).then(function (buffer) {
                decoded[name] = {samples: monoSamples(buffer), rate: rate};
            }).catch(function (error) {
                decoded[name] = {error: "the browser cannot decode it (" + (error && error.message) + ")"};
            });
        })).then(function () { return decoded; });
    }

    function isSound(path) { return kSound.test(path); }

    return {decodeSounds: decodeSounds, isSound: isSound};
})();
