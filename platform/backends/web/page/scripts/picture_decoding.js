// The packages' pictures, which ship as lossless WebP (pack_content.py), decoded by the browser as
// soon as they arrive, for the game to take: it has no picture decoder of its own here. A WebGL
// texture gives their pixels back exactly, where a 2D canvas would round the colours of the
// half-transparent ones.
var pictureDecoding = (function () {
    var kPicture = /^sprites\/(.*)\.webp$/;

    // Where each bitmap goes on sheets no wider than `widest`: side by side on shelves, the tallest
    // first, a shelf under the last one while the sheet stays under `widest` high too.
    function layOutSheets(bitmaps, widest) {
        var sheets = [], sheet = null, x = 0, shelfTop = 0, shelfHeight = 0;
        var tallestFirst = bitmaps.map(function (bitmap, index) { return index; })
            .sort(function (a, b) { return bitmaps[b].height - bitmaps[a].height; });
        tallestFirst.forEach(function (index) {
            var bitmap = bitmaps[index];
            if (sheet && x + bitmap.width > widest) {
                x = 0;
                shelfTop += shelfHeight;
                shelfHeight = 0;
            }
            if (!sheet || shelfTop + bitmap.height > widest) {
                sheet = {width: 0, height: 0, places: []};
                sheets.push(sheet);
                x = shelfTop = shelfHeight = 0;
            }
            sheet.places.push({index: index, x: x, y: shelfTop});
            x += bitmap.width;
            shelfHeight = Math.max(shelfHeight, bitmap.height);
            sheet.width = Math.max(sheet.width, x);
            sheet.height = Math.max(sheet.height, shelfTop + bitmap.height);
        });
        return sheets;
    }

    // The bitmaps' pixels, exactly: each sheet of them uploaded into one WebGL texture and read back in
    // one go. A read-back waits for the GPU, which on a slow phone costs a thirtieth of a second however
    // small the picture: one a picture held a package's arrival back by most of a second.
    function readBack(gl, bitmaps) {
        var pictures = new Array(bitmaps.length);
        var widest = Math.min(gl.getParameter(gl.MAX_TEXTURE_SIZE), 2048);
        var texture = gl.createTexture(), framebuffer = gl.createFramebuffer();
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
        gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
        gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
        layOutSheets(bitmaps, widest).forEach(function (sheet) {
            gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, sheet.width, sheet.height, 0, gl.RGBA, gl.UNSIGNED_BYTE,
                          null);
            sheet.places.forEach(function (place) {
                gl.texSubImage2D(gl.TEXTURE_2D, 0, place.x, place.y, gl.RGBA, gl.UNSIGNED_BYTE,
                                 bitmaps[place.index]);
            });
            gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
            var all = new Uint8Array(sheet.width * sheet.height * 4);
            gl.readPixels(0, 0, sheet.width, sheet.height, gl.RGBA, gl.UNSIGNED_BYTE, all);
            sheet.places.forEach(function (place) {
                var bitmap = bitmaps[place.index], row = bitmap.width * 4;
                var pixels = new Uint8Array(row * bitmap.height);
                for (var y = 0; y < bitmap.height; ++y) {
                    var from = ((place.y + y) * sheet.width + place.x) * 4;
                    pixels.set(all.subarray(from, from + row), y * row);
                }
                pictures[place.index] = {pixels: pixels, width: bitmap.width, height: bitmap.height};
            });
        });
        gl.deleteFramebuffer(framebuffer);
        gl.deleteTexture(texture);
        return pictures;
    }

    function nextTask() {
        return new Promise(function (resolve) { setTimeout(resolve, 0); });
    }

    // sprite path -> picture, for the package's WebP files; one that cannot be decoded says why, for
    // the game to say when it asks for it. The browser decodes them all at once, off the main thread,
    // and they are read back together in a task of their own.
    function decodePictures(pack, bytes) {
        var files = pack.files.filter(function (file) { return kPicture.test(file[0]); });
        if (!files.length) return Promise.resolve({});
        var decoded = {}, bitmaps = [], names = [];
        return Promise.all(files.map(function (file) {
            var name = file[0].replace(kPicture, "$1");
            var blob = new Blob([new Uint8Array(bytes, file[1], file[2])], {type: "image/webp"});
            return createImageBitmap(blob, {premultiplyAlpha: "none", colorSpaceConversion: "none"})
                .then(function (bitmap) {
                    bitmaps.push(bitmap);
                    names.push(name);
                }).catch(function (error) {
                    decoded[name] = {error: "the browser cannot decode it (" + (error && error.message) + ")"};
                });
        })).then(nextTask).then(function () {
            var gl = document.createElement("canvas").getContext("webgl");
            readBack(gl, bitmaps).forEach(function (picture, i) { decoded[names[i]] = picture; });
            bitmaps.forEach(function (bitmap) { bitmap.close(); });
            var lose = gl.getExtension("WEBGL_lose_context");
            if (lose) lose.loseContext();
            return decoded;
        });
    }

    function isPicture(path) { return kPicture.test(path); }

    return {decodePictures: decodePictures, isPicture: isPicture};
})();
