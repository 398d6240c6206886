// Measures the web build's first visit in headless Chromium on a local server that compresses as a
// static web server would (gzip, all but PNG and Ogg): the bytes fetched before the menu's first frame,
// the time from navigation to the first frame and to the menu's, and the files' sizes.
//   node bench/web/measure.mjs [RUNS]      (SPOTDIFF_WEB_PAGE=DIR for a page built elsewhere)
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import {SKIP, defaultPage, findChromium, launchPhone, loadPlaywright, missingForBrowserRun}
    from "../../tests/web/browser.mjs";
import {serve} from "../../tests/web/static_server.mjs";

const pageDir = process.env.SPOTDIFF_WEB_PAGE || defaultPage;
const runs = Number(process.argv[2] || 5);
const chromium = findChromium(), playwright = await loadPlaywright();
const missing = missingForBrowserRun(pageDir, chromium, playwright);
if (missing) {
    console.log(`SKIP: ${missing}`);
    process.exit(SKIP);
}

const kb = (bytes) => (bytes / 1024).toFixed(1) + " KiB";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One first visit in a fresh browser profile: no HTTP cache, no service worker.
async function firstVisit(server) {
    const {browser, context} = await launchPhone(playwright, chromium);
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.Module && Module.spotdiff && Module.spotdiff.shownAt("MainMenu"),
                               null, {timeout: 30000});
    const visit = await page.evaluate(() => {
        const menuAt = Module.spotdiff.shownAt("MainMenu");
        const entries = [...performance.getEntriesByType("navigation"),
                         ...performance.getEntriesByType("resource")];
        const before = entries.filter((e) => e.startTime < menuAt);
        return {
            firstFrame: Module.spotdiff.shownAt("Splash"),
            menu: menuAt,
            bytes: before.reduce((sum, e) => sum + e.transferSize, 0),
            files: before.map((e) => ({name: new URL(e.name).pathname, bytes: e.transferSize})),
        };
    });
    await browser.close();
    return visit;
}

const server = await serve(pageDir, {gzip: true});
const visits = [];
for (let i = 0; i < runs; ++i) visits.push(await firstVisit(server));
server.close();

const pageFiles = ["spotdiff.wasm", "spotdiff.data", "spotdiff.js", "spotdiff-data.js", "index.html"];
const sizes = pageFiles.map((name) => {
    const bytes = fs.readFileSync(path.join(pageDir, name));
    return {name, bytes: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length};
});
const sizeOf = (folder, name) => fs.statSync(path.join(pageDir, "content/sprites", folder, name)).size;
const pictures = fs.readdirSync(path.join(pageDir, "content/sprites/Top"))
    .map((name) => sizeOf("Top", name) + sizeOf("Bottom", name.replace("top", "bottom")));

console.log(`first visits: ${runs}, headless Chromium, SwiftShader WebGL, 390x844 CSS px at 3x`);
console.log(`bytes before the menu's first frame (median, gzip): ${kb(median(visits.map((v) => v.bytes)))}`);
for (const file of visits[0].files) console.log(`  ${file.name.padEnd(40)} ${kb(file.bytes)}`);
const firstFrame = median(visits.map((v) => v.firstFrame));
console.log(`navigation -> first frame (splash), median: ${firstFrame.toFixed(0)} ms`);
console.log(`navigation -> menu's first frame, median: ${median(visits.map((v) => v.menu)).toFixed(0)} ms` +
            " (the splash shows for 3 s of it by design)");
for (const s of sizes)
    console.log(`${s.name.padEnd(18)} ${kb(s.bytes).padStart(11)}  gzip ${kb(s.gzip).padStart(11)}`);
console.log(`a level's two pictures, fetched when it is chosen: ${kb(Math.min(...pictures))} to ` +
            `${kb(Math.max(...pictures))}`);
