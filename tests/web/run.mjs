// The browser test of the web build: the built page on a local server, in Chromium shaped like a
// phone, played by touch. Exits 77 (skipped) when the page, Chromium or playwright-core is missing.
//   node tests/web/run.mjs      (SPOTDIFF_WEB_PAGE=DIR for a page built elsewhere)
import {decodePng, changedShare} from "./png.mjs";
import {SKIP, defaultPage, findChromium, launchPhone, loadPlaywright, missingForBrowserRun}
    from "./browser.mjs";
import {serve} from "./static_server.mjs";

const pageDir = process.env.SPOTDIFF_WEB_PAGE || defaultPage;
const chromium = findChromium();
const playwright = await loadPlaywright();
const missing = missingForBrowserRun(pageDir, chromium, playwright);
if (missing) {
    console.log(`SKIP: ${missing}`);
    process.exit(SKIP);
}

// The level pictures come slowly, so choosing a level waits for its pictures.
const server = await serve(pageDir, {contentDelay: 1500});
const {browser, context} = await launchPhone(playwright, chromium);
const page = await context.newPage();
const problems = [];
page.on("console", (message) => {
    if (message.type() === "error") problems.push("console: " + message.text());
});
page.on("pageerror", (error) => problems.push("page error: " + error.message));

const kWait = 20000;
const sceneIs = (test) => page.waitForFunction(
    (source) => window.Module && Module.spotdiff && new Function("s", source)(Module.spotdiff.scene()),
    `return ${test};`, {timeout: kWait});
const rectOf = async (objectPath) => {
    const r = await page.evaluate((p) => Module.spotdiff.rect(p), objectPath);
    if (!r) throw new Error(`nothing on screen at ${objectPath}`);
    return r;
};
// A finger's tap: down, held for a few frames as a person's is, and up.
const cdp = await context.newCDPSession(page);
const touch = async (x, y) => {
    await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x, y}]});
    await page.waitForTimeout(80);
    await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
};
const tap = async (objectPath) => {
    const r = await rectOf(objectPath);
    await touch(r.centerX, r.centerY);
};
const shot = async (r) => {
    const clip = {x: r.x, y: r.y, width: r.width, height: r.height};
    return decodePng(await page.screenshot({clip}));
};
const storedPrefs = () => page.evaluate(() => localStorage.getItem("spotdiff.prefs") || "");

const steps = [
    ["the page loads and the splash reaches the menu", async () => {
        await page.goto(server.url);
        await sceneIs("s === 'Splash'");
        await sceneIs("s === 'MainMenu'");
    }],
    ["a touch on level 1 waits for its pictures, then starts the play scene with them", async () => {
        await page.waitForTimeout(500);  // the menu's buttons settle in
        await tap("Level1");
        await sceneIs("s === 'Loading'");
        if (await page.isHidden("#loading")) throw new Error("no loading indicator while the pictures come");
        await sceneIs("s.startsWith('GamePlay')");
        if (await page.isVisible("#loading")) throw new Error("the loading indicator stays up");
        const top = await shot(await rectOf("Canvas/GamePlay/Top"));
        const blank = {...top, rgba: top.rgba.map((v, i) => top.rgba[i % 4])};
        if (changedShare(top, blank) < 0.2) throw new Error("the top picture is empty");
    }],
    ["the first touch starts the sound, fed from the game's mixer", async () => {
        await page.waitForFunction(() => {
            const audio = Module.spotdiff.audio();
            return audio && audio.state === "running" && audio.queued > 0;
        }, null, {timeout: kWait});
    }],
    ["a hidden page holds the game clock and the sound, and a shown one resumes them", async () => {
        const setHidden = (hidden) => page.evaluate((h) => {
            Object.defineProperty(document, "hidden", {configurable: true, get: () => h});
            const state = h ? "hidden" : "visible";
            Object.defineProperty(document, "visibilityState", {configurable: true, get: () => state});
            document.dispatchEvent(new Event("visibilitychange"));
        }, hidden);
        await setHidden(true);
        await page.waitForTimeout(100);
        const stopped = await page.evaluate(() => Module.spotdiff.time());
        await page.waitForTimeout(800);
        const later = await page.evaluate(() => Module.spotdiff.time());
        if (later !== stopped) throw new Error(`the clock ran while hidden, from ${stopped} to ${later}`);
        await page.waitForFunction(() => Module.spotdiff.audio().state === "suspended", null,
                                   {timeout: kWait});
        await setHidden(false);
        await page.waitForFunction(() => Module.spotdiff.audio().state === "running", null, {timeout: kWait});
        await page.waitForTimeout(300);
        const resumed = await page.evaluate(() => Module.spotdiff.time());
        if (!(resumed > stopped && resumed < stopped + 1))
            throw new Error(`the clock went from ${stopped} to ${resumed}`);
    }],
    ["a touch on a difference marks it on the screen", async () => {
        await page.waitForTimeout(1500);  // the board's opening
        const found = await rectOf("Canvas/GamePlay/Top/Diff0");
        const untouched = await rectOf("Canvas/GamePlay/Top/Diff1");
        const [foundBefore, untouchedBefore] = [await shot(found), await shot(untouched)];
        await touch(found.centerX, found.centerY);
        await page.waitForTimeout(1000);
        const marked = changedShare(foundBefore, await shot(found));
        const elsewhere = changedShare(untouchedBefore, await shot(untouched));
        if (marked < 0.05)
            throw new Error(`the touched difference's region changed by ${marked.toFixed(3)} only`);
        if (elsewhere > 0.01)
            throw new Error(`an untouched difference changed too (${elsewhere.toFixed(3)})`);
    }],
    ["finding all five completes the level and stores the progress", async () => {
        for (let k = 1; k < 5; ++k) {
            await tap(`Canvas/GamePlay/Top/Diff${k}`);
            await page.waitForTimeout(300);
        }
        await page.waitForFunction(() => (localStorage.getItem("spotdiff.prefs") || "").includes("level"),
                                   null, {timeout: kWait});
        if (!/level\D+2\b/.test(await storedPrefs())) throw new Error(`stored: ${await storedPrefs()}`);
    }],
    ["a reload keeps the progress: level 2 is open", async () => {
        await page.reload();
        await sceneIs("s === 'MainMenu'");
        await page.waitForTimeout(500);
        await tap("Level2");
        await sceneIs("s.startsWith('GamePlay')");
    }],
    ["offline after the first visit: the game starts from its cached copy", async () => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await context.setOffline(true);
        await page.reload();
        await sceneIs("s === 'MainMenu'");
        await context.setOffline(false);
    }],
    ["offline, a level never fetched is not started: one line, the level select stays, the next tap " +
     "tries again", async () => {
        const problemsBefore = problems.length;
        // Levels up to 5 open: level 5's pictures were never fetched (nor, offline, can they be).
        await page.evaluate(() => localStorage.setItem(
            "spotdiff.prefs", localStorage.getItem("spotdiff.prefs").replace(/level=\d+/, "level=5")));
        await context.setOffline(true);
        await page.reload();
        await sceneIs("s === 'MainMenu'");
        await page.waitForTimeout(500);
        await tap("Level5");
        const refusals = () => page.evaluate(
            () => Module.spotdiff.lines().filter((line) => line.startsWith("error Cannot start")));
        await page.waitForFunction(
            () => Module.spotdiff.lines().some((line) => line.startsWith("error Cannot start")), null,
            {timeout: kWait});
        await sceneIs("s === 'MainMenu'");
        const lines = await refusals();
        if (lines.length !== 1 || !lines[0].includes("Level_top_5.png"))
            throw new Error(`expected one line naming level 5's picture, got:\n${lines.join("\n")}`);
        await context.setOffline(false);
        await page.waitForTimeout(500);
        await tap("Level5");
        await sceneIs("s.startsWith('GamePlay')");
        if ((await refusals()).length !== 1) throw new Error("the second tap was refused too");
        // What the browser and the game said of the offline fetches is expected; nothing else is.
        const offline = problems.splice(problemsBefore);
        problems.push(...offline.filter((p) => !/Failed to load resource|error Cannot start/.test(p)));
    }],
    ["no errors on the console or the page", async () => {
        if (problems.length) throw new Error(problems.join("\n"));
    }],
];

let passed = 0, failed = 0;
for (const [name, step] of steps) {
    try {
        await step();
        ++passed;
        console.log(`ok   ${name}`);
    } catch (error) {
        ++failed;
        console.log(`FAIL ${name}\n     ${String(error.message || error).split("\n").join("\n     ")}`);
        break;
    }
}
failed += steps.length - passed - failed;
await browser.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
