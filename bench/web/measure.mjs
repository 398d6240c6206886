// Measures the web build's first visit in headless Chromium shaped like a phone, on a local server
// that sends what a static web server set up for the page would (the copies compressed at build time,
// brotli where the browser takes it), over two links: the fast one (loopback, the CPU as it is) and a
// slow phone (the DevTools protocol holds the network to 1.6 Mbit/s down with 150 ms of latency and
// slows the CPU four times). For each: the time from
// navigation to the splash's first frame and to the menu's, the bytes received before the first
// frame, and the time from a tap on the next level's tile (two seconds after the menu shows, as a
// player reads it) to the play screen's first frame. Medians of RUNS first visits.
// Then the idle figures, in one browser: the GPU process's CPU (from /proc, a sample a second), the
// animation frames a second and the frames in which the game drew, on a blank page, the level
// select, level 1 with its clock running and level 1 paused, each over IDLE_SECONDS (10).
// The machine's load average is printed beside them: the figures mean most on an idle machine.
//   node bench/web/measure.mjs [RUNS] [IDLE_SECONDS]   (RUNS 0: the idle figures alone; SPOTDIFF_WEB_PAGE=DIR
//                                                    for a page built elsewhere)
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {SKIP, defaultPage, findChromium, kSlowLink, launchPhone, loadPlaywright, missingForBrowserRun, touch}
    from "../../tests/web/browser.mjs";
import {serve} from "../../tests/web/static_server.mjs";

const pageDir = process.env.SPOTDIFF_WEB_PAGE || defaultPage;
const runs = Number(process.argv[2] || 5);
const idleSeconds = Number(process.argv[3] || 10);
const chromium = findChromium(), playwright = await loadPlaywright();
const missing = missingForBrowserRun(pageDir, chromium, playwright);
if (missing) {
    console.log(`SKIP: ${missing}`);
    process.exit(SKIP);
}

const links = [
    {name: "fast link", network: null, cpuSlowdown: 1},
    {name: "slow phone", network: kSlowLink, cpuSlowdown: 4},
];
const kMenuReading = 2000;  // ms on the menu before the tap
const kWait = 60000;

const kb = (bytes) => (bytes / 1024).toFixed(1) + " KiB";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The bytes that reached the page, by request, with the wall-clock time (ms) of each piece: Chromium
// reports a response's bytes as they arrive and its whole size when it is done.
function countBytes(cdp) {
    const requests = new Map();
    let wallOffset = null;  // wall-clock seconds minus the protocol's monotonic seconds
    const at = (timestamp) => (timestamp + wallOffset) * 1000;
    cdp.on("Network.requestWillBeSent", (e) => {
        if (wallOffset === null) wallOffset = e.wallTime - e.timestamp;
        requests.set(e.requestId, {url: e.request.url, pieces: [], finished: null});
    });
    cdp.on("Network.dataReceived", (e) => {
        requests.get(e.requestId)?.pieces.push({at: at(e.timestamp), bytes: e.encodedDataLength});
    });
    cdp.on("Network.loadingFinished", (e) => {
        const request = requests.get(e.requestId);
        if (request) request.finished = {at: at(e.timestamp), bytes: e.encodedDataLength};
    });
    return (until) => {
        let total = 0;
        for (const request of requests.values()) {
            if (request.finished && request.finished.at <= until) total += request.finished.bytes;
            else total += request.pieces.filter((p) => p.at <= until).reduce((sum, p) => sum + p.bytes, 0);
        }
        return total;
    };
}

// One first visit in a fresh browser profile: no HTTP cache, no service worker.
async function firstVisit(server, link) {
    const {browser, context} = await launchPhone(playwright, chromium);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    const bytesUntil = countBytes(cdp);
    if (link.network) await cdp.send("Network.emulateNetworkConditions", link.network);
    await cdp.send("Emulation.setCPUThrottlingRate", {rate: link.cpuSlowdown});
    await page.goto(server.url, {waitUntil: "commit"});
    await page.waitForFunction(() => window.Module && Module.spotdiff && Module.spotdiff.shownAt("MainMenu"),
                               null, {timeout: kWait});
    const shown = await page.evaluate(() => ({
        origin: performance.timeOrigin, splash: Module.spotdiff.shownAt("Splash"),
        menu: Module.spotdiff.shownAt("MainMenu"),
    }));
    await page.waitForTimeout(kMenuReading);
    const tile = await page.evaluate(() => Module.spotdiff.rect("Level1"));
    const tappedAt = await touch(page, cdp, tile.centerX, tile.centerY);
    const playAt = await page.waitForFunction(() => {
        const scene = Module.spotdiff.scene();
        return scene.startsWith("GamePlay") && Module.spotdiff.shownAt(scene);
    }, null, {timeout: kWait, polling: 10});
    const visit = {
        splash: shown.splash, menu: shown.menu, tapToPlay: (await playAt.jsonValue()) - tappedAt,
        bytes: bytesUntil(shown.origin + shown.splash),
    };
    await browser.close();
    return visit;
}

// The CPU seconds so far of the processes of a type ("gpu-process", "renderer") of the browsers this
// script started (its descendants), from /proc.
const kTicks = 100;  // USER_HZ, as Linux reports /proc/PID/stat's times on every machine it runs on
function cpuSecondsOf(type) {
    let total = 0;
    const visit = (pid) => {
        let children = [];
        try {
            const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8");
            if (cmdline.includes(`--type=${type}\0`) || cmdline.includes(`--type=${type} `)) {
                const fields = fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
                total += (Number(fields[11]) + Number(fields[12])) / kTicks;  // utime, stime
            }
            for (const task of fs.readdirSync(`/proc/${pid}/task`))
                children.push(...fs.readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").split(" ")
                    .filter(Boolean));
        } catch {
            return;  // gone meanwhile
        }
        children.forEach(visit);
    };
    visit(process.pid);
    return total;
}

// Counts, in the page, the animation frames and those in which the game drew (a WebGL draw call or
// clear in that frame): the instrument only, which the page's policy does not see (the DevTools
// protocol puts it in).
function countFrames() {
    window.frameCount = {animation: 0, drawn: 0};
    let drew = false;
    for (const Context of [window.WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean))
        for (const name of ["drawElements", "drawArrays", "clear"]) {
            const original = Context.prototype[name];
            Context.prototype[name] = function (...args) {
                drew = true;
                return original.apply(this, args);
            };
        }
    const tick = () => {
        ++window.frameCount.animation;
        if (drew) ++window.frameCount.drawn;
        drew = false;
        requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
}

// The median of one-second samples of the GPU process's and the page's renderer's CPU share over
// `seconds`, and the animation and drawn frames a second over the whole window.
async function idleWindow(page, seconds) {
    const frames = () => page.evaluate(() => ({...window.frameCount}));
    const gpu = [], renderer = [];
    const startFrames = await frames(), started = Date.now();
    let last = {gpu: cpuSecondsOf("gpu-process"), renderer: cpuSecondsOf("renderer"),
                at: started};
    for (let i = 0; i < seconds; ++i) {
        await page.waitForTimeout(1000);
        const now = {gpu: cpuSecondsOf("gpu-process"), renderer: cpuSecondsOf("renderer"),
                     at: Date.now()};
        const wall = (now.at - last.at) / 1000;
        gpu.push((now.gpu - last.gpu) * 100 / wall);
        renderer.push((now.renderer - last.renderer) * 100 / wall);
        last = now;
    }
    const endFrames = await frames(), wall = (Date.now() - started) / 1000;
    return {gpu: median(gpu), renderer: median(renderer),
            animation: (endFrames.animation - startFrames.animation) / wall,
            drawn: (endFrames.drawn - startFrames.drawn) / wall};
}

// A blank page, then the level select, level 1 running and level 1 paused, in one browser.
async function idleScreens(server) {
    const {browser, context} = await launchPhone(playwright, chromium);
    const page = await context.newPage();
    await page.addInitScript(countFrames);
    const cdp = await context.newCDPSession(page);
    const screens = [];
    await page.goto("data:text/html,<!doctype html><title>blank</title>");
    await page.waitForTimeout(1000);
    screens.push({name: "a blank page", ...await idleWindow(page, idleSeconds)});
    await page.goto(server.url);
    await page.waitForFunction(() => window.Module && Module.spotdiff && Module.spotdiff.shownAt("MainMenu"),
                               null, {timeout: kWait});
    await page.waitForTimeout(2000);
    screens.push({name: "the level select", ...await idleWindow(page, idleSeconds)});
    const tile = await page.evaluate(() => Module.spotdiff.rect("Level1"));
    await touch(page, cdp, tile.centerX, tile.centerY);
    await page.waitForFunction(() => Module.spotdiff.scene().startsWith("GamePlay"), null, {timeout: kWait});
    await page.waitForTimeout(7000);  // the board's opening and the hint button's coming
    screens.push({name: "level 1, its clock running", ...await idleWindow(page, idleSeconds)});
    await page.keyboard.press("Escape");
    await page.waitForTimeout(2000);  // the pause pop-up's opening
    if (!await page.evaluate(() => Module.spotdiff.active("PausePanel"))) throw new Error("the level did not pause");
    screens.push({name: "level 1 paused", ...await idleWindow(page, idleSeconds)});
    await browser.close();
    return screens;
}

const loadAverage = () => os.loadavg().map((l) => l.toFixed(1)).join(" / ");
const loadBefore = loadAverage();
const server = await serve(pageDir, {compress: true});
const results = [];
for (const link of links) {
    const visits = [];
    for (let i = 0; i < runs; ++i) visits.push(await firstVisit(server, link));
    results.push({link, visits});
}
const idle = await idleScreens(server);
server.close();
console.log(`load average of the machine (1 / 5 / 15 minutes): ${loadBefore} before, ${loadAverage()} after`);

const seconds = (ms) => (ms / 1000).toFixed(2) + " s";
if (runs > 0) {
    console.log(`first visits: ${runs} a link, headless Chromium, SwiftShader WebGL, 390x844 CSS px at 3x`);
    console.log(`| median of ${runs} | ${results.map((r) => r.link.name).join(" | ")} |`);
    console.log(`|---|${results.map(() => "---").join("|")}|`);
    const row = (what, pick, show) =>
        console.log(`| ${what} | ${results.map((r) => show(median(r.visits.map(pick)))).join(" | ")} |`);
    row("navigation to the splash's first frame", (v) => v.splash, seconds);
    row("navigation to the menu's first frame", (v) => v.menu, seconds);
    row("tap on the next level's tile to its play screen", (v) => v.tapToPlay, seconds);
    row("bytes before the first frame", (v) => v.bytes, kb);
    for (const {link, visits} of results) {
        console.log(`${link.name}, every run: splash ${visits.map((v) => seconds(v.splash)).join(", ")}; ` +
                    `menu ${visits.map((v) => seconds(v.menu)).join(", ")}; ` +
                    `tap ${visits.map((v) => seconds(v.tapToPlay)).join(", ")}`);
    }
}

const percent = (value) => value.toFixed(1) + " %";
console.log(`idle, one browser, ${idleSeconds} s a screen (CPU: median of one-second samples)`);
console.log("| screen | GPU process CPU | page's renderer CPU | animation frames a second | frames drawn a second |");
console.log("|---|---|---|---|---|");
for (const s of idle)
    console.log(`| ${s.name} | ${percent(s.gpu)} | ${percent(s.renderer)} | ${s.animation.toFixed(1)} | ` +
                `${s.drawn.toFixed(1)} |`);

// The page's files, and their copies compressed at build time; then the level pictures.
const sizeOf = (file) => (fs.existsSync(file) ? kb(fs.statSync(file).size) : "-").padStart(11);
const pageFiles = fs.readdirSync(pageDir).filter((name) => fs.statSync(path.join(pageDir, name)).isFile() &&
                                                           !/\.(br|gz)$/.test(name));
for (const name of pageFiles.sort()) {
    const file = path.join(pageDir, name);
    const copies = `brotli ${sizeOf(file + ".br")}  gzip ${sizeOf(file + ".gz")}`;
    console.log(`${name.padEnd(24)} ${sizeOf(file)}  ${copies}`);
}
const filesUnder = (dir) => fs.readdirSync(dir, {recursive: true}).map((name) => path.join(dir, name))
    .filter((file) => fs.statSync(file).isFile());
const levelBytes = filesUnder(path.join(pageDir, "content")).reduce((sum, f) => sum + fs.statSync(f).size, 0);
console.log(`all levels' pictures, as the page fetches them: ${kb(levelBytes)}`);
