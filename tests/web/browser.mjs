// Debian's Chromium, found on PATH and driven by playwright-core, in a phone's shape: 390 x 844 CSS
// pixels at a device pixel ratio of 3, with touch. WebGL runs on SwiftShader, Chromium's software GPU.
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";

export const SKIP = 77;  // the exit status CTest reads as "skipped"
// A slow mobile link, for the DevTools protocol's network emulation: 1.6 Mbit/s down, 150 ms latency.
export const kSlowLink = {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
};
const here = path.dirname(fileURLToPath(import.meta.url));
export const defaultPage = path.resolve(here, "../../build-web/page");

export function findChromium() {
    for (const name of ["chromium", "chromium-browser"]) {
        for (const dir of (process.env.PATH || "").split(path.delimiter)) {
            const candidate = path.join(dir, name);
            if (dir && fs.existsSync(candidate)) return candidate;
        }
    }
    return null;
}

// playwright-core from tests/web/node_modules, or null when `npm ci --prefix tests/web` has not run.
export async function loadPlaywright() {
    const entry = path.join(here, "node_modules/playwright-core/index.mjs");
    if (!fs.existsSync(entry)) return null;
    return import(entry);
}

export async function launchPhone(playwright, executablePath) {
    const browser = await playwright.chromium.launch({
        executablePath,
        args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
               "--autoplay-policy=user-gesture-required"],
    });
    const context = await browser.newContext({
        viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    });
    return {browser, context};
}

// Whatever is missing for a browser run, as a line to print before skipping; null when all is there.
export function missingForBrowserRun(page, chromium, playwright) {
    if (!fs.existsSync(path.join(page, "index.html"))) return `no built page in ${page} (make web)`;
    if (!chromium) return "no chromium on PATH (apt-get install chromium)";
    if (!playwright) return "no playwright-core in tests/web/node_modules (npm ci --prefix tests/web)";
    return null;
}

// A finger's tap through the DevTools protocol: down, held for a few frames as a person's is, and up.
// Returns the page's clock (performance.now) just before the finger lifts, when the tap clicks.
export async function touch(page, cdp, x, y) {
    await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x, y}]});
    await page.waitForTimeout(80);
    const liftedAt = await page.evaluate(() => performance.now());
    await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
    return liftedAt;
}
