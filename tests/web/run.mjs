// The browser test of the web build: the built page on a local server, in Chromium shaped like a
// phone, played by touch. Exits 77 (skipped) when the page, Chromium or playwright-core is missing.
//   node tests/web/run.mjs      (SPOTDIFF_WEB_PAGE=DIR for a page built elsewhere)
import {decodePng, changedShare} from "./png.mjs";
import {SKIP, defaultPage, findChromium, kSlowLink, launchPhone, loadPlaywright, missingForBrowserRun}
    from "./browser.mjs";
import {handsOn, kWait} from "./game_page.mjs";
import {serve} from "./static_server.mjs";
import {firstVisitSteps, offlineCopy, wrongCopies} from "./first_visits.mjs";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const pageDir = process.env.SPOTDIFF_WEB_PAGE || defaultPage;
const chromium = findChromium();
const playwright = await loadPlaywright();
const missing = missingForBrowserRun(pageDir, chromium, playwright);
if (missing) {
    console.log(`SKIP: ${missing}`);
    process.exit(SKIP);
}

// The level pictures are held back until the first level is chosen: level 1's, asked for during the
// splash, are still on their way when the menu's first tap chooses it.
const server = await serve(pageDir, {holdContent: true});
const {browser, context} = await launchPhone(playwright, chromium);
const problems = [];
const newTab = async () => {
    const tab = await context.newPage();
    tab.on("console", (message) => {
        if (message.type() === "error") problems.push("console: " + message.text());
    });
    tab.on("pageerror", (error) => problems.push("page error: " + error.message));
    return tab;
};
const page = await newTab();
// A second tab of the same browser shares the page's localStorage, as the installed app does. The
// browser gives animation frames to the tab in front only: each is brought there to be played.
const others = [{}, {}];

const hands = await handsOn(context, page);
const {sceneIs, rectOf, touch, quickTouch, tap, pinch, drag} = hands;
const shot = async (r) => {
    const clip = {x: r.x, y: r.y, width: r.width, height: r.height};
    return decodePng(await page.screenshot({clip}));
};
// A board left through the pause pop-up, once it has opened: back on the menu, settled.
const leaveForMenu = async (tab, hands) => {
    await tab.waitForTimeout(1500);  // the board's opening
    await hands.tap("TopPanel/Pause");
    await tab.waitForTimeout(1200);
    await hands.tap("PausePanel/BG/Menu");
    await hands.sceneIs("s === 'MainMenu'");
    await tab.waitForTimeout(500);
};
// Level 1 started from a tab's menu and left through the pause pop-up.
const playLevel1AndLeave = async (tab, hands) => {
    await hands.tap("Level1");
    await hands.sceneIs("s.startsWith('GamePlay')");
    await leaveForMenu(tab, hands);
};
// What the level said of taps: finds and wrong taps.
const playLines = () => page.evaluate(() => Module.spotdiff.lines().filter(
    (line) => line.startsWith("info Check Box") || line.startsWith("info Wrong tap")));
// A point of the top picture in none of its differences, in CSS pixels.
const emptySpot = async () => {
    const picture = await rectOf("GamePlay/Top");
    const areas = [];
    for (let k = 0; k < 5; ++k) areas.push(await rectOf(`GamePlay/Top/Diff${k}`));
    const inside = (x, y, r) => x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
    for (let fy = 0.1; fy < 1; fy += 0.1)
        for (let fx = 0.1; fx < 1; fx += 0.1) {
            const x = picture.x + fx * picture.width, y = picture.y + fy * picture.height;
            if (!areas.some((r) => inside(x, y, r))) return {x, y};
        }
    throw new Error("no empty spot on the top picture");
};
const cdpOfPage = await context.newCDPSession(page);
// A finger put down and held, then taken away by the browser (touchcancel), as a call coming in does.
const cancelledTouch = async (x, y) => {
    await cdpOfPage.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x, y}]});
    await page.waitForTimeout(120);
    await cdpOfPage.send("Input.dispatchTouchEvent", {type: "touchCancel", touchPoints: []});
};
const storedPrefs = () => page.evaluate(() => localStorage.getItem("spotdiff.prefs") || "");
// The title's width now and 0.7 s later: it swells and shrinks every three seconds, unless motion is
// reduced.
const titleWidths = async (tab) => {
    const width = () => tab.evaluate(() => Module.spotdiff.rect("Title").width);
    const first = await width();
    await tab.waitForTimeout(700);
    return [first, await width()];
};
// What the page's live region has said since `listen` on that tab.
const listen = (tab) => tab.evaluate(() => {
    const region = document.getElementById("announcer");
    window.said = [];
    new MutationObserver(() => {
        if (region.textContent) window.said.push(region.textContent);
    }).observe(region, {childList: true, characterData: true, subtree: true});
});
const said = () => page.evaluate(() => window.said);
const paused = () => page.evaluate(() => Module.spotdiff.active("PausePanel"));

const steps = [
    ["the page loads and the splash reaches the menu", async () => {
        await page.goto(server.url);
        await sceneIs("s === 'Splash'");
        await sceneIs("s === 'MainMenu'");
    }],
    ["the page's Content-Security-Policy runs only its own code: an inline script of anyone else's is " +
     "refused", async () => {
        const problemsBefore = problems.length;
        const found = await page.evaluate(() => new Promise((resolve) => {
            const policy = document.querySelector("meta[http-equiv='Content-Security-Policy']");
            document.addEventListener("securitypolicyviolation", (event) => resolve({
                policy: policy && policy.content, refused: event.violatedDirective, ran: !!window.injected,
            }), {once: true});
            const script = document.createElement("script");
            script.textContent = "window.injected = true;";
            document.body.appendChild(script);
        }));
        if (!/^default-src 'self'; script-src 'sha256-[^ ]+' 'sha256-[^ ]+' 'wasm-unsafe-eval' blob:;/.test(found.policy))
            throw new Error(`the page's policy: ${found.policy}`);
        if (found.ran || !found.refused.startsWith("script-src"))
            throw new Error(`an injected script ran (${found.ran}), refused by ${found.refused}`);
        const logged = problems.splice(problemsBefore);
        problems.push(...logged.filter((p) => !p.includes("Content Security Policy")));
    }],
    ["the page names its canvas, says what happens in a polite live region and lets the player zoom; " +
     "its title moves", async () => {
        const page_ = await page.evaluate(() => {
            const canvas = document.getElementById("canvas");
            const region = document.getElementById("announcer");
            return {name: canvas.getAttribute("aria-label"), fallback: canvas.textContent.trim(),
                    live: region && region.getAttribute("aria-live"),
                    viewport: document.querySelector("meta[name=viewport]").content};
        });
        if (!page_.name || !page_.fallback) throw new Error(`the canvas: ${JSON.stringify(page_)}`);
        if (page_.live !== "polite") throw new Error(`the live region is ${page_.live}`);
        if (/user-scalable\s*=\s*no|maximum-scale/.test(page_.viewport))
            throw new Error(`the viewport forbids zooming: ${page_.viewport}`);
        const [first, later] = await titleWidths(page);
        if (first === later) throw new Error(`the title stood still at ${first}`);
        await listen(page);
    }],
    ["the boot's and the menu's pictures reach the game exactly as packed, half-transparent edges too",
     async () => {
        const found = await page.evaluate(async () => {
            // The browser's image decoder, asked for the pixels as stored, is the reference.
            const reference = async (bytes) => {
                const decoder = new ImageDecoder({data: bytes, type: "image/webp", premultiplyAlpha: "none",
                                                  colorSpaceConversion: "none"});
                const {image} = await decoder.decode();
                const pixels = new Uint8Array(image.allocationSize());
                await image.copyTo(pixels);
                const rgba = image.format.startsWith("BGR") ? [2, 1, 0, 3] : [0, 1, 2, 3];
                image.close();
                decoder.close();
                return pixels.map((_, i) => pixels[i - (i % 4) + rgba[i % 4]]);
            };
            const report = {pictures: 0, halfTransparent: 0, wrong: []};
            // The boot package is inside the page, as base64; the others are files of their own.
            const bootText = atob(document.getElementById("boot-package").textContent);
            const boot = Uint8Array.from(bootText, (c) => c.charCodeAt(0)).buffer;
            for (const [index, pack] of Module.content.packages.slice(0, 2).entries()) {
                const packed = index === 0 ? boot : await (await fetch(pack.file)).arrayBuffer();
                for (const [path, offset, length] of pack.files.filter((f) => f[0].endsWith(".webp"))) {
                    const expected = await reference(new Uint8Array(packed, offset, length));
                    const given = Module.content.picture(path.replace(/^sprites\/(.*)\.webp$/, "$1"));
                    const pixels = given && given.pixels;
                    ++report.pictures;
                    if (!pixels || pixels.length !== expected.length || pixels.some((v, i) => v !== expected[i]))
                        report.wrong.push(path);
                    for (let i = 3; pixels && i < pixels.length; i += 4)
                        if (pixels[i] > 0 && pixels[i] < 255) ++report.halfTransparent;
                }
            }
            return report;
        });
        if (found.pictures < 10) throw new Error(`only ${found.pictures} pictures in the two packages`);
        if (found.halfTransparent < 100)
            throw new Error(`only ${found.halfTransparent} half-transparent pixels`);
        if (found.wrong.length) throw new Error(`pictures not as packed: ${found.wrong.join(", ")}`);
    }],
    ["a touch on level 1 waits for its pictures, then starts the play scene with them", async () => {
        await page.waitForTimeout(500);  // the menu's buttons settle in
        await tap("Level1");
        await sceneIs("s === 'Loading'");
        if (await page.isHidden("#loading")) throw new Error("no loading indicator while the pictures come");
        server.releaseContent();
        await sceneIs("s.startsWith('GamePlay')");
        if (await page.isVisible("#loading")) throw new Error("the loading indicator stays up");
        const topRect = await rectOf("GamePlay/Top");
        const top = await shot(topRect);
        const blank = {...top, rgba: top.rgba.map((v, i) => top.rgba[i % 4])};
        if (changedShare(top, blank) < 0.2) throw new Error("the top picture is empty");
        // The bottom picture ships as a patch over the top one: the two differ in a few places only.
        const bottomRect = await rectOf("GamePlay/Bottom");
        const bottom = await shot({...topRect, x: bottomRect.x, y: bottomRect.y});
        const differing = changedShare(top, bottom);
        if (!(differing > 0.002 && differing < 0.25))
            throw new Error(`the bottom picture differs from the top in ${differing.toFixed(3)} of it`);
    }],
    ["the first touch starts the sound, fed from the game's mixer with the sounds the page decoded and " +
     "played on the audio thread by the worklet, which keeps pace with the clock", async () => {
        await page.waitForFunction(() => {
            const audio = Module.spotdiff.audio();
            return audio && audio.state === "running" && audio.worklet && audio.queued > 0 && audio.loudest > 0.05;
        }, null, {timeout: kWait});
        const played = () => page.evaluate(() => Module.spotdiff.audio().played);
        const before = await played();
        const started = Date.now();
        await page.waitForTimeout(1000);
        const seconds = (await played() - before) / (await page.evaluate(() => Module.spotdiff.audio().rate));
        const elapsed = (Date.now() - started) / 1000;
        if (!(seconds > elapsed * 0.7 && seconds < elapsed * 1.3))
            throw new Error(`the worklet played ${seconds.toFixed(2)} s of sound in ${elapsed.toFixed(2)} s`);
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
    ["a new player's first level says \"Pinch to zoom\" on a phone, in a small tip below the pictures",
     async () => {
        if (!await page.evaluate(() => Module.spotdiff.active("ZoomTip"))) throw new Error("no tip shown");
        const said = await page.evaluate(() => Module.spotdiff.text("ZoomTip/Label"));
        if (said !== "Pinch to zoom") throw new Error(`the tip says "${said}"`);
        const [tip, bottom] = [await rectOf("ZoomTip"), await rectOf("GamePlay/Bottom")];
        if (tip.x < 0 || tip.x + tip.width > 390 || tip.y + tip.height > 844 || tip.y < bottom.y + bottom.height)
            throw new Error(`the tip lies at ${JSON.stringify(tip)}, the bottom picture at ${JSON.stringify(bottom)}`);
    }],
    ["a touch on a difference marks it on the screen", async () => {
        await page.waitForTimeout(1500);  // the board's opening
        const found = await rectOf("GamePlay/Top/Diff0");
        const untouched = await rectOf("GamePlay/Top/Diff1");
        const [foundBefore, untouchedBefore] = [await shot(found), await shot(untouched)];
        await touch(found.centerX, found.centerY);
        await page.waitForTimeout(1000);
        const marked = changedShare(foundBefore, await shot(found));
        const elsewhere = changedShare(untouchedBefore, await shot(untouched));
        if (marked < 0.05)
            throw new Error(`the touched difference's region changed by ${marked.toFixed(3)} only`);
        if (elsewhere > 0.01)
            throw new Error(`an untouched difference changed too (${elsewhere.toFixed(3)})`);
        const lines = await said();
        if (!lines.some((l) => l.startsWith("Level 1: find the five differences")) ||
            !lines.includes("Found 1 of 5"))
            throw new Error(`the live region said: ${JSON.stringify(lines)}`);
    }],
    ["the first find puts the tip away for good: it goes, and the store keeps that it has been seen",
     async () => {
        if (await page.evaluate(() => Module.spotdiff.active("ZoomTip"))) throw new Error("the tip stays");
        if (!(await storedPrefs()).includes("_zoom_tip_=1")) throw new Error(`stored: ${await storedPrefs()}`);
    }],
    ["a tap that starts and ends in one frame, and the browser's own tap, each find a difference and " +
     "charge nothing", async () => {
        const lines = () => page.evaluate(() => Module.spotdiff.lines());
        const finds = async () => (await lines()).filter((line) => line.startsWith("info Check Box")).length;
        const before = await finds();
        const quick = await rectOf("GamePlay/Bottom/Diff4");
        await quickTouch(quick.centerX, quick.centerY);
        const tapped = await rectOf("GamePlay/Top/Diff3");
        await page.touchscreen.tap(tapped.centerX, tapped.centerY);
        await page.waitForTimeout(500);
        if (await finds() !== before + 2) throw new Error(`${await finds() - before} finds for two taps`);
        const charged = (await lines()).filter((line) => line.startsWith("info Wrong tap"));
        if (charged.length) throw new Error(`charged: ${charged.join(", ")}`);
    }],
    ["the phone turned mid-level plays the same level on side by side, and turned back upright again",
     async () => {
        const lines = () => page.evaluate(() => Module.spotdiff.lines());
        const clock = async () => (await lines()).filter((line) => line.startsWith("info Wrong tap")).length;
        const ticks = async () => {
            const found = [];
            for (let box = 0; box < 5; ++box) {
                const tick = await page.evaluate((p) => Module.spotdiff.rect(p),
                                                 `TopPanel/CorrectDetection/Box${box}/Trail`);
                const place = await rectOf(`TopPanel/CorrectDetection/Box${box}`);
                if (tick && Math.hypot(tick.centerX - place.centerX, tick.centerY - place.centerY) < 1)
                    found.push(box);
            }
            return found.join(",");
        };
        const wrongTaps = await clock();
        for (const [width, height, scene, sideBySide] of [[844, 390, "GamePlay_Landscape", true],
                                                           [390, 844, "GamePlay_iPhoneX", false]]) {
            await page.setViewportSize({width, height});
            await sceneIs(`s === '${scene}'`);
            await page.waitForTimeout(500);
            const [top, bottom] = [await rectOf("GamePlay/Top"), await rectOf("GamePlay/Bottom")];
            if ((top.x + top.width <= bottom.x + 1) !== sideBySide)
                throw new Error(`at ${width}x${height} the pictures lie at ${JSON.stringify([top, bottom])}`);
            if (await ticks() !== "0,1,2") throw new Error(`at ${width}x${height} the ticked boxes: ${await ticks()}`);
        }
        if (!(await lines()).some((line) => line.includes("laid out as 'GamePlay_Landscape'")))
            throw new Error("no line of the turn");
        if (await clock() !== wrongTaps) throw new Error("turning cost time");
    }],
    ["a touch the browser cancels is no tap: held on a difference it finds nothing, and pressed and " +
     "cancelled in one frame on an empty spot it costs nothing", async () => {
        const before = await playLines();
        const difference = await rectOf("GamePlay/Top/Diff1");
        await cancelledTouch(difference.centerX, difference.centerY);
        const empty = await emptySpot();
        await quickTouch(empty.x, empty.y, "touchcancel");
        await page.waitForTimeout(500);
        const said = (await playLines()).slice(before.length);
        if (said.length) throw new Error(`the cancelled touches counted:\n${said.join("\n")}`);
    }],
    ["a lost WebGL context holds the clock and takes no blind tap; once restored the pictures are back " +
     "and the level goes on", async () => {
        const topRect = await rectOf("GamePlay/Top");
        const drawn = await shot(topRect);
        const before = await playLines();
        await page.evaluate(() => {
            window.lostContext = Module.canvas.getContext("webgl").getExtension("WEBGL_lose_context");
            window.lostContext.loseContext();
        });
        await page.waitForTimeout(200);
        const stopped = await page.evaluate(() => Module.spotdiff.time());
        const blind = await rectOf("GamePlay/Top/Diff2");
        await touch(blind.centerX, blind.centerY);
        const empty = await emptySpot();
        await touch(empty.x, empty.y);
        await page.waitForTimeout(800);
        const later = await page.evaluate(() => Module.spotdiff.time());
        if (later !== stopped) throw new Error(`the clock ran without a context, from ${stopped} to ${later}`);
        await page.evaluate(() => window.lostContext.restoreContext());
        await page.waitForFunction(() => Module.spotdiff.lines().includes("info The GPU is back: the game goes on"),
                                   null, {timeout: kWait});
        await page.waitForTimeout(500);
        const resumed = await page.evaluate(() => Module.spotdiff.time());
        if (!(resumed > stopped && resumed < stopped + 1.5))
            throw new Error(`the clock went from ${stopped} to ${resumed}`);
        const redrawn = changedShare(drawn, await shot(topRect));
        if (redrawn > 0.05) throw new Error(`the top picture is not back: ${redrawn.toFixed(3)} of it differs`);
        const blindLines = (await playLines()).slice(before.length);
        if (blindLines.length) throw new Error(`blind taps counted:\n${blindLines.join("\n")}`);
        await tap("GamePlay/Top/Diff2");
        await page.waitForTimeout(300);
        if ((await playLines()).length !== before.length + 1) throw new Error("no find after the restore");
    }],
    ["Escape and the browser's back key pause the level and close the pause, as on the desktop",
     async () => {
        const url = page.url();
        await page.keyboard.press("Escape");
        await page.waitForTimeout(1200);
        if (!await paused()) throw new Error("Escape did not pause the level");
        await page.keyboard.press("Escape");
        await page.waitForTimeout(800);
        if (await paused()) throw new Error("Escape did not close the pause");
        await page.evaluate(() => history.back());
        await page.waitForTimeout(1200);
        if (!await paused()) throw new Error("the back key did not pause the level");
        if (page.url() !== url) throw new Error(`the back key left for ${page.url()}`);
        await page.evaluate(() => history.back());
        await page.waitForTimeout(800);
        if (await paused()) throw new Error("the back key did not close the pause");
        if (!await page.evaluate(() => window.Module && Module.spotdiff.scene().startsWith("GamePlay")))
            throw new Error("the level is gone");
    }],
    ["+, - and 0 zoom both pictures in, out and back to the whole pictures, as on the desktop", async () => {
        const width = async () => (await rectOf("GamePlay/Top/Diff1")).width;
        const whole = await width();
        const widthAfter = async (key) => {
            await page.keyboard.press(key);
            await page.waitForTimeout(600);
            return width();
        };
        const zoomedIn = await widthAfter("+");
        if (!(zoomedIn > whole * 1.3)) throw new Error(`+ took a difference from ${whole} to ${zoomedIn} wide`);
        const zoomedOut = await widthAfter("-");
        if (!(zoomedOut < zoomedIn / 1.3)) throw new Error(`- took it from ${zoomedIn} to ${zoomedOut} wide`);
        await widthAfter("=");
        const back = await widthAfter("0");
        if (Math.abs(back - whole) > 1) throw new Error(`0 left it ${back} wide, ${whole} whole`);
    }],
    ["a quick touch on the video card's Skip skips the video and reaches nothing under the card",
     async () => {
        const lines = () => page.evaluate(() => Module.spotdiff.lines());
        const count = async (prefix) => (await lines()).filter((line) => line.startsWith(prefix)).length;
        await page.waitForTimeout(4500);  // a video is ready a few seconds into the level
        const [finds, charged] = [await count("info Check Box"), await count("info Wrong tap")];
        await tap("TopPanel/Hint");
        await page.waitForTimeout(500);
        const skip = await rectOf("AdSkip");
        await quickTouch(skip.centerX, skip.centerY);
        await page.waitForFunction(
            () => Module.spotdiff.lines().some((l) => l.startsWith("info The ad was skipped")), null,
            {timeout: kWait});
        await page.waitForTimeout(500);
        if (await count("info Check Box") !== finds) throw new Error("the touch on Skip found a difference");
        if (await count("info Wrong tap") !== charged) throw new Error("the touch on Skip cost time");
    }],
    ["two more tabs open on the menu before the first completes its level", async () => {
        for (const tab of others) {
            tab.page = await newTab();
            tab.hands = await handsOn(context, tab.page);
            await tab.page.goto(server.url);
            await tab.hands.sceneIs("s === 'MainMenu'");
        }
        await page.bringToFront();
    }],
    ["two fingers zoom both pictures, one pans them, and zoomed a touch finds a difference and one " +
     "beside every difference costs time, but no gesture does; the find is the level's last", async () => {
        const lines = () => page.evaluate(() => Module.spotdiff.lines());
        const count = async (start) => (await lines()).filter((line) => line.startsWith(start)).length;
        const [findsBefore, missesBefore] = [await count("info Check Box"), await count("info Wrong tap")];
        const whole = await rectOf("GamePlay/Top/Diff1");
        await pinch(whole.centerX, whole.centerY, 60, 150);
        await page.waitForTimeout(300);
        const zoomed = await rectOf("GamePlay/Top/Diff1");
        const bottomZoomed = await rectOf("GamePlay/Bottom/Diff1");
        if (!(zoomed.width > whole.width * 2))
            throw new Error(`the pinch grew a difference from ${whole.width} to ${zoomed.width} wide only`);
        if (Math.abs(bottomZoomed.width - zoomed.width) > 1) throw new Error("the two pictures zoomed apart");
        // Dragged away from the picture's middle, where the view has room to follow.
        const top = await rectOf("GamePlay/Top");
        const outwards = zoomed.centerX < top.centerX ? -1 : 1;
        const [fromX, fromY] = [zoomed.centerX + 10 * outwards, zoomed.centerY + 10];
        await drag(fromX, fromY, fromX + 40 * outwards, fromY);
        await page.waitForTimeout(300);
        const panned = await rectOf("GamePlay/Top/Diff1");
        if (!((panned.centerX - zoomed.centerX) * outwards > 20))
            throw new Error(`the drag moved the difference from ${zoomed.centerX} to ${panned.centerX}`);
        await page.waitForTimeout(500);
        if (await count("info Check Box") !== findsBefore || await count("info Wrong tap") !== missesBefore)
            throw new Error("a pinch or a pan was taken for a tap");
        // The spot of the top picture farthest from every difference, as zoomed.
        const areas = [];
        for (let k = 0; k < 5; ++k) areas.push(await rectOf(`GamePlay/Top/Diff${k}`));
        let spot = null, best = -1;
        for (let i = 1; i < 10; ++i) for (let j = 1; j < 10; ++j) {
            const x = top.x + top.width * i / 10, y = top.y + top.height * j / 10;
            const room = Math.min(...areas.map((a) => Math.hypot(a.centerX - x, a.centerY - y) - a.width));
            if (room > best) [spot, best] = [{x, y}, room];
        }
        await touch(spot.x, spot.y);
        await page.waitForTimeout(800);
        if (await count("info Wrong tap") !== missesBefore + 1)
            throw new Error(`a touch at ${spot.x}, ${spot.y} beside every difference cost no time`);
        // The level's last difference: found zoomed, it completes the level.
        await touch(panned.centerX, panned.centerY);
        await page.waitForTimeout(500);
        if (await count("info Check Box") !== findsBefore + 1) throw new Error("the zoomed touch found nothing");
        await pinch(top.centerX, top.centerY, 200, 40);
        await page.waitForTimeout(600);
        const back = await rectOf("GamePlay/Top/Diff1");
        if (Math.abs(back.width - whole.width) > 1) throw new Error("pinched in, the pictures are not whole again");
    }],
    ["finding all five completes the level and stores the progress", async () => {
        const found = (k) => page.evaluate((p) => Module.spotdiff.active(p), `GamePlay/Top/Diff${k}/Mark`);
        for (let k = 1; k < 5; ++k) {
            if (await found(k)) continue;
            await tap(`GamePlay/Top/Diff${k}`);
            await page.waitForTimeout(300);
        }
        await page.waitForFunction(() => (localStorage.getItem("spotdiff.prefs") || "").includes("level"),
                                   null, {timeout: kWait});
        if (!/level\D+2\b/.test(await storedPrefs())) throw new Error(`stored: ${await storedPrefs()}`);
        await page.waitForFunction(() => window.said.some((l) => l.startsWith("Level complete")), null,
                                   {timeout: kWait});
    }],
    ["the second tab switches the music off: the level the first reached stays stored", async () => {
        const {page: tab, hands} = others[0];
        await tab.bringToFront();
        await hands.tap("SettingsButton");
        await tab.waitForTimeout(1200);
        await hands.tap("SettingsPanel/BG/Music");
        await tab.waitForFunction(() => /_music_=0/.test(localStorage.getItem("spotdiff.prefs")), null,
                                  {timeout: kWait});
        if (!/level=2\b/.test(await storedPrefs())) throw new Error(`stored: ${await storedPrefs()}`);
        await tab.close();
    }],
    ["the third tab, which has saved nothing, takes in the first's progress: its level 1 shows no tip, " +
     "and back on its menu from it, level 2 opens there without a reload", async () => {
        const {page: tab, hands} = others[1];
        await tab.bringToFront();
        await hands.tap("Level1");
        await hands.sceneIs("s.startsWith('GamePlay')");
        await tab.waitForTimeout(300);  // the board's first frames, which put away an unwanted tip
        if (await tab.evaluate(() => Module.spotdiff.active("ZoomTip")))
            throw new Error("the tip the first tab put away shows again");
        await leaveForMenu(tab, hands);
        await hands.tap("Level2");
        await hands.sceneIs("s.startsWith('GamePlay')");
        await tab.close();
        await page.bringToFront();
    }],
    ["a reload keeps the progress: level 2 is open", async () => {
        await page.reload();
        await sceneIs("s === 'MainMenu'");
        await page.waitForTimeout(500);
        await tap("Level2");
        await sceneIs("s.startsWith('GamePlay')");
    }],
    ["the puzzle of the day is made in a worker of its own, fetched only now, while the menu stays in play, " +
     "and played; its code answered wrongly at first (the wasm a sign-in page of its size, the script cut " +
     "short) is fetched again", async () => {
        server.misbehave(/\/daily_worker\.[0-9a-f]{16}\.wasm$/, "html of its size");
        server.misbehave(/\/daily_worker\.[0-9a-f]{16}\.js$/, "cut short");
        const workerFetches = [];
        const noteWorker = (request) => {
            if (/daily_worker\.[0-9a-f]{16}\.(js|wasm)$/.test(request.url())) workerFetches.push(request.url());
        };
        context.on("request", noteWorker);
        await leaveForMenu(page, hands);  // level 2, opened by the reload's step
        await tap("Daily");
        await page.waitForFunction(
            () => Module.spotdiff.lines().some((line) => /^info The puzzle of \d{4}-\d\d-\d\d is ready$/.test(line)),
            null, {timeout: 60000});
        await sceneIs("s.startsWith('GamePlay')");
        context.off("request", noteWorker);
        if (workerFetches.length < 4) throw new Error(`the worker's files fetched: ${workerFetches.join(", ")}`);
        if (server.wrongAnswersLeft()) throw new Error(`${server.wrongAnswersLeft()} wrong answers not asked`);
        await leaveForMenu(page, hands);
    }],
    ["offline, the puzzle of the day is made again from the kept worker and played; then level 2 again",
     async () => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await context.setOffline(true);
        await page.reload();
        await sceneIs("s === 'MainMenu'");
        await page.waitForTimeout(500);
        await tap("Daily");
        await page.waitForFunction(
            () => Module.spotdiff.lines().some((line) => line.endsWith(" is ready")), null, {timeout: 60000});
        await sceneIs("s.startsWith('GamePlay')");
        await context.setOffline(false);
        await leaveForMenu(page, hands);
        await tap("Level2");
        await sceneIs("s.startsWith('GamePlay')");
    }],
    ["a new build's service worker takes over while a tab plays: the tab goes on, the pictures the new " +
     "build still uses stay kept and only the others go, and offline a reload plays the level again",
     async () => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        // A picture of a build long gone, in the shared copy.
        await page.evaluate(() => caches.open("spotdiff-files").then((files) => files.put(
            "content/sprites/Top/Level_top_2.0123456789abcdef.webp", new Response("an old build's"))));
        // The new build: another version of the page's own files, on the same address.
        const newBuild = fs.mkdtempSync(path.join(os.tmpdir(), "spotdiff-new-build-"));
        fs.cpSync(server.root, newBuild, {recursive: true});
        const worker = path.join(newBuild, "service-worker.js");
        fs.writeFileSync(worker, fs.readFileSync(worker, "utf8").replace(/spotdiff-page-(\w+)/, "spotdiff-page-$1b"));
        server.root = newBuild;
        const taken = await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.ready;
            await registration.update();
            const worker = registration.installing || registration.waiting;
            if (!worker) return "no new service worker";
            await new Promise((resolve) => {
                const done = () => worker.state === "activated" && resolve();
                worker.addEventListener("statechange", done);
                done();
            });
            return navigator.serviceWorker.controller === worker ? "" : "the new service worker took no tab";
        });
        if (taken) throw new Error(taken);
        const kept = (await offlineCopy(page)).map((k) => k.path);
        if (kept.some((file) => file.includes("0123456789abcdef"))) throw new Error("the old build's picture stays");
        for (const sprite of ["Level_top_2", "Level_bottom_2"])
            if (!kept.some((file) => file.includes(`/${sprite}.`))) throw new Error(`${sprite} is no longer kept`);
        const finds = () => page.evaluate(
            () => Module.spotdiff.lines().filter((line) => line.startsWith("info Check Box")).length);
        const before = await finds();
        await page.waitForTimeout(1500);  // the board's opening
        await tap("GamePlay/Top/Diff0");
        await page.waitForTimeout(300);
        if (await finds() !== before + 1) throw new Error("the tab played on no longer");
        await context.setOffline(true);
        await page.reload();
        await sceneIs("s === 'MainMenu'");
        await page.waitForTimeout(500);
        await tap("Level2");
        await sceneIs("s.startsWith('GamePlay')");
        await context.setOffline(false);
    }],
    ["a kept copy that is not this build's is dropped and fetched again: the menu comes, the progress kept",
     async () => {
        const menuPackage = await page.evaluate(() => Module.content.packages[1].file);
        await page.evaluate((file) => caches.open("spotdiff-files").then((files) => files.put(
            file, new Response("<!doctype html><p>Sign in to the network</p>"))), menuPackage);
        await page.reload();
        await sceneIs("s === 'MainMenu'");
        const wrong = wrongCopies(await offlineCopy(page), server.root);
        if (wrong.length) throw new Error(`kept wrong: ${wrong.join(", ")}`);
        await page.waitForTimeout(500);
        await tap("Level2");
        await sceneIs("s.startsWith('GamePlay')");
    }],
    ["a level left for the menu leaves none of its textures on the GPU: a second round holds as many",
     async () => {
        const tab = await newTab();
        // Counts the game canvas's WebGL textures alive, from before the page's own script runs.
        await tab.addInitScript(() => {
            window.liveTextures = 0;
            const gl = WebGLRenderingContext.prototype, create = gl.createTexture, remove = gl.deleteTexture;
            gl.createTexture = function () {
                if (this.canvas.id === "canvas") ++window.liveTextures;
                return create.call(this);
            };
            gl.deleteTexture = function (texture) {
                if (this.canvas.id === "canvas") --window.liveTextures;
                return remove.call(this, texture);
            };
        });
        const hands = await handsOn(context, tab);
        await tab.goto(server.url);
        await hands.sceneIs("s === 'MainMenu'");
        const onTheMenu = [];
        for (let round = 0; round < 2; ++round) {
            await playLevel1AndLeave(tab, hands);
            onTheMenu.push(await tab.evaluate(() => window.liveTextures));
        }
        await tab.close();
        await page.bringToFront();
        if (onTheMenu[1] !== onTheMenu[0])
            throw new Error(`textures on the menu after each round: ${onTheMenu.join(", ")}`);
    }],
    ["offline after the first visit: the game starts from its cached copy", async () => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await context.setOffline(true);
        await page.reload();
        await sceneIs("s === 'MainMenu'");
        await context.setOffline(false);
    }],
    ["offline, a level never fetched is not started: one line, the level select stays, the next tap " +
     "tries again, and a wrong answer then is fetched again and never kept", async () => {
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
        if (lines.length !== 1 || !lines[0].includes("Level_top_5.webp"))
            throw new Error(`expected one line naming level 5's picture, got:\n${lines.join("\n")}`);
        await context.setOffline(false);
        // Through the service worker now: an answer with other bytes is neither kept nor used.
        server.misbehave(/\/Level_top_5\.[0-9a-f]{16}\.webp$/, "altered bytes");
        await page.waitForTimeout(500);
        await tap("Level5");
        await sceneIs("s.startsWith('GamePlay')");
        if ((await refusals()).length !== 1) throw new Error("the second tap was refused too");
        if (server.wrongAnswersLeft()) throw new Error("level 5's picture came from elsewhere than the network");
        const wrong = wrongCopies(await offlineCopy(page), server.root);
        if (wrong.length) throw new Error(`kept wrong: ${wrong.join(", ")}`);
        // What the browser and the game said of the offline fetches is expected; nothing else is.
        const offline = problems.splice(problemsBefore);
        problems.push(...offline.filter((p) => !/Failed to load resource|error Cannot start/.test(p)));
    }],
    ["a corrupt store that a full localStorage leaves no room to keep aside is never overwritten",
     async () => {
        const problemsBefore = problems.length;
        const filled = await page.evaluate(() => {
            localStorage.setItem("spotdiff.prefs", "garbage");
            // Smaller and smaller fillers until not one more character fits.
            let n = 0;
            for (let size = 64 * 1024; size >= 1; size = Math.floor(size / 8)) {
                try {
                    for (;; ++n) localStorage.setItem(`filler${n}`, "x".repeat(size));
                } catch (e) {}
            }
            return n;
        });
        await page.reload();
        await sceneIs("s === 'MainMenu'");
        await page.waitForTimeout(500);
        await tap("SettingsButton");
        await page.waitForTimeout(1200);
        await tap("SettingsPanel/BG/Sound");
        const said = await page.evaluate(() => Module.spotdiff.lines().filter((l) => l.startsWith("error ")));
        const stored = await storedPrefs();
        await page.evaluate((n) => {
            for (let k = 0; k < n; ++k) localStorage.removeItem(`filler${k}`);
        }, filled);
        if (stored !== "garbage") throw new Error(`the store was overwritten: ${stored}`);
        const refused = said.length === 1 && /cannot be kept aside.*saving nothing/.test(said[0]);
        if (!refused)
            throw new Error(`expected one line saying the store is left as it is, got:\n${said.join("\n")}`);
        const logged = problems.splice(problemsBefore);
        problems.push(...logged.filter((p) => !p.includes("cannot be kept aside")));
    }],
    ["a first visit on a slow link draws the splash before all the packages have arrived, then the menu",
     async () => {
        const first = await launchPhone(playwright, chromium);
        try {
            const tab = await first.context.newPage();
            const cdp = await first.context.newCDPSession(tab);
            await cdp.send("Network.enable");
            await cdp.send("Network.emulateNetworkConditions", kSlowLink);
            await tab.goto(server.url, {waitUntil: "commit"});
            const kSlowWait = 60000;
            const splashShown = () => window.Module && Module.spotdiff && Module.spotdiff.shownAt("Splash");
            await tab.waitForFunction(splashShown, null, {timeout: kSlowWait, polling: 20});
            const share = await tab.evaluate(() => Module.content.arrivedShare());
            if (!(share < 1)) throw new Error(`the splash came with ${share} of the streamed content in`);
            await tab.waitForFunction(() => Module.spotdiff.shownAt("MainMenu"), null, {timeout: kSlowWait});
        } finally {
            await first.browser.close();
        }
    }],
    ["where the player's system asks for reduced motion, the title stands still", async () => {
        const still = await browser.newContext({
            viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
            reducedMotion: "reduce",
        });
        try {
            const tab = await still.newPage();
            await tab.goto(server.url);
            await tab.waitForFunction(() => window.Module && Module.spotdiff && Module.spotdiff.scene() === "MainMenu",
                                      null, {timeout: kWait});
            const [first, later] = await titleWidths(tab);
            if (first !== later) throw new Error(`the title moved from ${first} to ${later}`);
        } finally {
            await still.close();
        }
    }],
    ...firstVisitSteps({playwright, chromium, server}),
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
if (server.root !== pageDir) fs.rmSync(server.root, {recursive: true, force: true});
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
