// A static server for the built page on the loopback address, for the browser test and the
// measurements. With `compress`, it sends what a web server set up for the page would: a file's copy
// compressed at build time (FILE.br, else FILE.gz) when the browser accepts its encoding, else the
// file gzipped on the fly unless it is compressed already (PNG, WebP, Ogg); `holdContent` holds back
// the files under content/ (the level pictures) until releaseContent() is called. It counts the bytes
// it sends. misbehave(pattern, how) makes the next answer to a path matching the pattern go wrong, the
// way a network can (MISBEHAVIOURS, or "held until reset": a third sent, then the connection reset
// by resetHeld()), once;
// `root` may be changed, for a new build on the same address.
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

// Wrong answers, each given the request's response and the file's bytes (uncompressed).
const kStall = 1500;  // ms
const htmlPage = (size) => {
    const page = "<!doctype html><html><head><title>Sign in to the network</title></head><body>" +
                 "<p>Please accept the terms of use to go on.</p></body></html>";
    return size ? Buffer.from(page.padEnd(size, " ")) : Buffer.from(page);
};
export const MISBEHAVIOURS = {
    // A captive portal or a host that answers unknown paths with its index page: status 200.
    "small html": (response) => response.writeHead(200, {"Content-Type": "text/html"}).end(htmlPage(0)),
    "html of its size": (response, body) =>
        response.writeHead(200, {"Content-Type": "text/html"}).end(htmlPage(body.length)),
    // A proxy that rewrites what passes through it.
    "altered bytes": (response, body, type) => {
        const altered = Buffer.from(body);
        for (let i = 7; i < altered.length; i += 997) altered[i] ^= 0x5a;
        response.writeHead(200, {"Content-Type": type}).end(altered);
    },
    // The connection ends early and cleanly, with no Content-Length to tell.
    "cut short": (response, body, type) =>
        response.writeHead(200, {"Content-Type": type}).end(body.subarray(0, body.length >> 1)),
    // A third of the file, a stall, then the connection reset.
    "stalled then reset": (response, body, type) => {
        response.writeHead(200, {"Content-Type": type, "Content-Length": body.length});
        response.write(body.subarray(0, Math.floor(body.length / 3)));
        setTimeout(() => response.socket.destroy(), kStall);
    },
    // The right bytes, in ten pieces over three seconds.
    "slow": (response, body, type) => {
        response.writeHead(200, {"Content-Type": type, "Content-Length": body.length});
        const piece = Math.ceil(body.length / 10);
        let sent = 0;
        const next = () => {
            response.write(body.subarray(sent, sent + piece));
            sent += piece;
            if (sent < body.length) setTimeout(next, 300);
            else response.end();
        };
        next();
    },
};

export async function serve(root, {compress = false, holdContent = false} = {}) {
    const stats = {bytesSent: 0, requests: []};
    const wrongAnswers = [];  // {pattern, how}, the next request matching each answered so
    const heldUntilReset = [];  // answers begun and never ended, until resetHeld()
    let held = holdContent ? [] : null;  // the answers waiting for releaseContent()
    const gzipped = new Map();
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, "http://localhost");
        const root = site.root;
        let file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(root)) file = root;
        if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
        if (!fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        const extension = path.extname(file);
        let body = fs.readFileSync(file);
        const wrong = wrongAnswers.findIndex((w) => w.pattern.test(url.pathname));
        if (wrong >= 0) {
            const [{how}] = wrongAnswers.splice(wrong, 1);
            stats.requests.push({path: url.pathname, bytes: 0, at: performance.now(), misbehaved: how});
            if (how === "held until reset") {
                response.writeHead(200, {"Content-Length": body.length});
                response.write(body.subarray(0, Math.floor(body.length / 3)));
                heldUntilReset.push(response);
                return;
            }
            MISBEHAVIOURS[how](response, body, TYPES[extension] || "application/octet-stream");
            return;
        }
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
    const misbehave = (pattern, how) => {
        if (!MISBEHAVIOURS[how] && how !== "held until reset") throw new Error(`no such misbehaviour: ${how}`);
        wrongAnswers.push({pattern, how});
    };
    const site = {
        url: `http://127.0.0.1:${server.address().port}/`, root, stats, releaseContent, misbehave,
        wrongAnswersLeft: () => wrongAnswers.length, close: () => server.close(),
        resetHeld: () => heldUntilReset.splice(0).forEach((response) => response.socket.destroy()),
    };
    return site;
}
