// Whether a fetched file is the one this build made: its size and its SHA-256, both written into the
// page and the service worker by the build. A captive portal's page, a proxy's altered bytes or an
// answer cut short never reaches a decoder or the offline copy. Shared by the page and the service
// worker.
var fileCheck = (function () {
    // SHA-256 in JavaScript, for a page served over plain http (a phone on the local network), where
    // the browser offers no crypto.subtle.
    var K = [];
    (function () {
        var primes = [], n = 2;
        while (primes.length < 64) {
            if (primes.every(function (p) { return n % p; })) primes.push(n);
            ++n;
        }
        primes.forEach(function (p) { K.push(Math.floor((Math.cbrt(p) % 1) * 0x100000000) | 0); });
    })();
    var kStart = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19];

    function sha256Here(bytes) {
        var length = bytes.length, padded = new Uint8Array(((length + 72) >> 6) << 6);
        padded.set(bytes);
        padded[length] = 0x80;
        var view = new DataView(padded.buffer);
        view.setUint32(padded.length - 8, Math.floor(length / 0x20000000));
        view.setUint32(padded.length - 4, length << 3);
        var h = kStart.slice(), w = new Int32Array(64);
        var rotate = function (x, n) { return (x >>> n) | (x << (32 - n)); };
        for (var block = 0; block < padded.length; block += 64) {
            for (var i = 0; i < 16; ++i) w[i] = view.getInt32(block + i * 4);
            for (i = 16; i < 64; ++i) {
                var s0 = rotate(w[i - 15], 7) ^ rotate(w[i - 15], 18) ^ (w[i - 15] >>> 3);
                var s1 = rotate(w[i - 2], 17) ^ rotate(w[i - 2], 19) ^ (w[i - 2] >>> 10);
                w[i] = (w[i - 16] + s0 + w[i - 7] + s1) | 0;
            }
            var a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
            for (i = 0; i < 64; ++i) {
                var t1 = (k + (rotate(e, 6) ^ rotate(e, 11) ^ rotate(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i]) | 0;
                var t2 = ((rotate(a, 2) ^ rotate(a, 13) ^ rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) | 0;
                k = g; g = f; f = e; e = (d + t1) | 0; d = c; c = b; b = a; a = (t1 + t2) | 0;
            }
            [a, b, c, d, e, f, g, k].forEach(function (v, j) { h[j] = (h[j] + v) | 0; });
        }
        return h.map(function (v) { return ("0000000" + (v >>> 0).toString(16)).slice(-8); }).join("");
    }

    function hex(buffer) {
        return Array.prototype.map.call(new Uint8Array(buffer), function (b) {
            return (b < 16 ? "0" : "") + b.toString(16);
        }).join("");
    }

    // The SHA-256 of the bytes (an ArrayBuffer), as lowercase hex.
    function sha256(buffer) {
        var subtle = self.crypto && self.crypto.subtle;
        if (subtle) return subtle.digest("SHA-256", buffer).then(hex);
        return Promise.resolve(sha256Here(new Uint8Array(buffer)));
    }

    // Resolves with the bytes (an ArrayBuffer) when they are the expected file ({bytes, sha256});
    // rejects with what is wrong, in words, when they are not.
    function check(buffer, expected) {
        if (buffer.byteLength !== expected.bytes)
            return Promise.reject(new Error("an answer of " + buffer.byteLength + " bytes where " +
                                            expected.bytes + " were expected"));
        return sha256(buffer).then(function (sum) {
            if (sum !== expected.sha256) throw new Error("an answer with other bytes than this build's");
            return buffer;
        });
    }

    return {check: check, sha256: sha256, sha256Here: sha256Here};
})();
