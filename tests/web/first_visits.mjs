// First visits of the browser test over a network that misbehaves the way hotel Wi-Fi, company
// filters, mobile proxies and a deploy in progress do (static_server.mjs's misbehave()): each in a
// browser of its own, with nothing kept from before, played through to a level started once the
// network answers right again.
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import {launchPhone} from "./browser.mjs";
import {handsOn, kWait} from "./game_page.mjs";

const kRetriedWait = 45000;  // a few files asked for again, a little later each time

// Every line the loading label showed, as the page's own script wrote it.
function recordLabel() {
    window.labelsSeen = [];
    setInterval(() => {
        const label = document.querySelector("#loading .label");
        const shown = label && !document.getElementById("loading").hidden ? label.textContent : "";
        if (shown && window.labelsSeen[window.labelsSeen.length - 1] !== shown) window.labelsSeen.push(shown);
    }, 20);
}

// The page's offline copy: each kept file's path and SHA-256.
const offlineCopy = (tab) => tab.evaluate(async () => {
    const kept = [];
    for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        for (const request of await cache.keys()) {
            const bytes = await (await cache.match(request)).arrayBuffer();
            const sum = Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)))
                .map((b) => b.toString(16).padStart(2, "0")).join("");
            kept.push({path: new URL(request.url).pathname, sha256: sum});
        }
    }
    return kept;
});

// The kept files that are not the served page's own, as lines.
export function wrongCopies(kept, pageDir) {
    return kept.filter(({path: file, sha256}) => {
        const onDisk = path.join(pageDir, file === "/" ? "index.html" : file);
        return !fs.existsSync(onDisk) ||
               crypto.createHash("sha256").update(fs.readFileSync(onDisk)).digest("hex") !== sha256;
    }).map((k) => k.path);
}
export {offlineCopy};

export function firstVisitSteps({playwright, chromium, server}) {
    let visit = null;  // {browser, context, tab, hands}
    const open = async () => {
        const {browser, context} = await launchPhone(playwright, chromium);
        const tab = await context.newPage();
        await tab.addInitScript(recordLabel);
        visit = {browser, context, tab, hands: await handsOn(context, tab)};
        return visit;
    };
    const close = async () => {
        await visit.browser.close();
        visit = null;
    };
    const gameErrors = () => visit.tab.evaluate(
        () => Module.spotdiff.lines().filter((line) => line.startsWith("error ")));
    const expectLine = async (pattern) => {
        const seen = await visit.tab.evaluate(() => window.labelsSeen);
        if (!seen.some((line) => pattern.test(line)))
            throw new Error(`no line like ${pattern} on the loading label; it said:\n${seen.join("\n")}`);
    };
    return [
        ["a first visit through a misbehaving network (the code with altered bytes, the menu's package an " +
         "HTML page of its size, the play package a small HTML page, the sounds cut short, the sound's " +
         "worklet with altered bytes, level 1's pictures an HTML page and cut short): each is fetched " +
         "again, one line says why, the menu comes",
         async () => {
            server.misbehave(/\/spotdiff\.[0-9a-f]{16}\.wasm$/, "altered bytes");
            server.misbehave(/\/menu\.[0-9a-f]{16}\.pack$/, "html of its size");
            server.misbehave(/\/play\.[0-9a-f]{16}\.pack$/, "small html");
            server.misbehave(/\/sounds\.[0-9a-f]{16}\.pack$/, "cut short");
            server.misbehave(/\/sound_worklet\.[0-9a-f]{16}\.js$/, "altered bytes");
            server.misbehave(/\/Level_top_1\.[0-9a-f]{16}\.webp$/, "html of its size");
            server.misbehave(/\/Level_bottom_1\.[0-9a-f]{16}\.webp$/, "cut short");
            const {tab, hands} = await open();
            await tab.goto(server.url);
            await hands.sceneIs("s === 'MainMenu'");
            await tab.waitForFunction(() => Module.content.arrivedShare() === 1, null, {timeout: kRetriedWait});
            if (server.wrongAnswersLeft()) throw new Error(`${server.wrongAnswersLeft()} wrong answers not asked`);
            await expectLine(/^Cannot load the game \(an answer with other bytes than this build's\); trying again$/);
            await expectLine(/^Cannot load the game \(an answer of \d+ bytes where \d+ were expected\); trying/);
            const errors = await gameErrors();
            if (errors.length) throw new Error(`the game said:\n${errors.join("\n")}`);
        }],
        ["level 1, whose pictures came wrong at first, starts, with the sound whose worklet came wrong",
         async () => {
            await visit.tab.waitForTimeout(500);
            await visit.hands.tap("Level1");
            await visit.hands.sceneIs("s.startsWith('GamePlay')");
            await visit.tab.waitForFunction(() => {
                const audio = Module.spotdiff.audio();
                return audio && audio.worklet && audio.played > 0 && audio.loudest > 0.05;
            }, null, {timeout: kWait});
        }],
        ["offline, a reload plays from the offline copy, which holds only this build's files: the menu, " +
         "level 1 and its sound", async () => {
            const {tab, hands, context} = visit;
            await tab.evaluate(() => navigator.serviceWorker.ready);
            // Level 1, the highest unlocked, and level 2, the next, are kept.
            await tab.waitForFunction(async () => (await caches.open("spotdiff-files").then((c) => c.keys()))
                .filter((r) => /Level_(top|bottom)_[12]\./.test(r.url)).length === 4, null, {timeout: kWait});
            const wrong = wrongCopies(await offlineCopy(tab), server.root);
            if (wrong.length) throw new Error(`kept wrong: ${wrong.join(", ")}`);
            await context.setOffline(true);
            await tab.reload();
            await hands.sceneIs("s === 'MainMenu'");
            await tab.waitForTimeout(500);
            await hands.tap("Level1");
            await hands.sceneIs("s.startsWith('GamePlay')");
            await tab.waitForFunction(() => {
                const audio = Module.spotdiff.audio();
                return audio && audio.worklet && audio.played > 0;
            }, null, {timeout: kWait});
            await close();
        }],
        ["level 1 chosen while the play package stalls, is reset and then comes slowly: it waits under the " +
         "loading label and starts once the package is in", async () => {
            server.misbehave(/\/play\.[0-9a-f]{16}\.pack$/, "stalled then reset");
            server.misbehave(/\/play\.[0-9a-f]{16}\.pack$/, "slow");
            const {tab, hands} = await open();
            await tab.goto(server.url);
            await hands.sceneIs("s === 'MainMenu'");
            if (await tab.evaluate(() => Module.content.sceneReady("GamePlay")))
                throw new Error("the play package was in before the menu");
            await tab.waitForTimeout(300);
            await hands.tap("Level1");
            await hands.sceneIs("s === 'Loading'");
            if (await tab.isHidden("#loading")) throw new Error("no loading label while the package comes");
            await tab.waitForFunction(() => window.Module.spotdiff.scene().startsWith("GamePlay"), null,
                                      {timeout: kRetriedWait});
            if (await tab.isVisible("#loading")) throw new Error("the loading label stays up");
            await expectLine(/^Cannot load the game \(.*\); trying again$/);
            await close();
        }],
        ["level 1 chosen while the play package cannot be had: it waits while the package comes, then " +
         "after a few failed tries one line says why and the level select is back; chosen again once the " +
         "network is good, it starts", async () => {
            server.misbehave(/\/play\.[0-9a-f]{16}\.pack$/, "held until reset");
            for (let i = 0; i < 2; ++i) server.misbehave(/\/play\.[0-9a-f]{16}\.pack$/, "small html");
            const {tab, hands} = await open();
            await tab.goto(server.url);
            await hands.sceneIs("s === 'MainMenu'");
            await tab.waitForTimeout(300);
            await hands.tap("Level1");
            await hands.sceneIs("s === 'Loading'");
            await tab.waitForTimeout(1500);
            if (await tab.evaluate(() => Module.spotdiff.scene()) !== "Loading")
                throw new Error("the level gave up on a package on its way");
            server.resetHeld();
            await tab.waitForFunction(() => Module.spotdiff.lines().some((l) => l.startsWith("error Cannot start")),
                                      null, {timeout: kRetriedWait});
            await hands.sceneIs("s === 'MainMenu'");
            const said = (await gameErrors()).filter((l) => l.startsWith("error Cannot start"));
            if (said.length !== 1 || !/without its files \(play\.[0-9a-f]{16}\.pack: an answer of \d+ bytes/.test(said[0]))
                throw new Error(`expected one line saying why, got:\n${said.join("\n")}`);
            if (server.wrongAnswersLeft()) throw new Error("the package was not asked for often enough");
            await tab.waitForTimeout(500);
            await hands.tap("Level1");
            await hands.sceneIs("s.startsWith('GamePlay')");
            await close();
        }],
    ];
}
