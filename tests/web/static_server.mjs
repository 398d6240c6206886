// A static server for the built page on the loopback address, for the browser test and the
// measurements. With `compress`, it sends what a web server set up for the page would: a file's copy
// compressed at build time (FILE.br, else FILE.gz) when the browser accepts its encoding, else the
// file gzipped on the fly unless it is compressed already (PNG, WebP, Ogg); `holdContent` holds back
// the files under content/ (the level pictures) until releaseContent() is called. It counts the bytes
// it sends.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const TYPES = {
    ".html": "text/html", ".js": "text/javascript", ".mjs": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".json": "application/json", ".png": "image/png",
    ".webp": "image/webp",
    ".webmanifest": "application/manifest+json", ".ogg": "audio/ogg", ".ttf": "font/ttf",
};
const COMPRESSED_ALREADY = new Set([".png", ".webp", ".ogg"]);

// The encodings of the copies made at build time, the smallest first.
const PRECOMPRESSED = [{encoding: "br", suffix: ".br"}, {encoding: "gzip", suffix: ".gz"}];

export async function serve(root, {compress = false, holdContent = false} = {}) {
    const stats = {bytesSent: 0, requests: []};
    let held = holdContent ? [] : null;  // the answers waiting for releaseContent()
    const gzipped = new Map();
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, "http://localhost");
        let file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(root)) file = root;
        if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
        if (!fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        const extension = path.extname(file);
        let body = fs.readFileSync(file);
        const headers = {
            "Content-Type": TYPES[extension] || "application/octet-stream", "Cache-Control": "no-cache",
        };
        const accepted = (request.headers["accept-encoding"] || "").split(",")
            .map((encoding) => encoding.split(";")[0].trim());
        const copy = PRECOMPRESSED.find((c) => accepted.includes(c.encoding) &&
                                               fs.existsSync(file + c.suffix));
        if (compress && copy) {
            body = fs.readFileSync(file + copy.suffix);
            headers["Content-Encoding"] = copy.encoding;
        } else if (compress && accepted.includes("gzip") && !COMPRESSED_ALREADY.has(extension)) {
            if (!gzipped.has(file)) gzipped.set(file, zlib.gzipSync(body, {level: 9}));
            body = gzipped.get(file);
            headers["Content-Encoding"] = "gzip";
        }
        if (compress) headers["Vary"] = "Accept-Encoding";
        headers["Content-Length"] = body.length;
        stats.bytesSent += body.length;
        stats.requests.push({path: url.pathname, bytes: body.length, at: performance.now()});
        const answer = () => response.writeHead(200, headers).end(body);
        if (held && url.pathname.startsWith("/content/")) held.push(answer);
        else answer();
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const releaseContent = () => {
        const waiting = held || [];
        held = null;
        waiting.forEach((answer) => answer());
    };
    const url = `http://127.0.0.1:${server.address().port}/`;
    return {url, stats, releaseContent, close: () => server.close()};
}
