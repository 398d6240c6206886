// A page of the game in the browser test, driven as a player would: its scene awaited, its objects
// found on screen and touched with a finger. Each tab of the browser gets its own.
import {touch as touchOn} from "./browser.mjs";

export const kWait = 20000;

export async function handsOn(context, page) {
    const sceneIs = (test) => page.waitForFunction(
        (source) => window.Module && Module.spotdiff && new Function("s", source)(Module.spotdiff.scene()),
        `return ${test};`, {timeout: kWait});
    const rectOf = async (objectPath) => {
        const r = await page.evaluate((p) => Module.spotdiff.rect(p), objectPath);
        if (!r) throw new Error(`nothing on screen at ${objectPath}`);
        return r;
    };
    const cdp = await context.newCDPSession(page);
    const touch = (x, y) => touchOn(page, cdp, x, y);
    // A tap whose touch starts and ends in one task of the page, so within one frame: a browser's
    // own synthetic tap, or a quick finger on a slow phone.
    const quickTouch = (x, y) => page.evaluate(([clientX, clientY]) => {
        const canvas = document.querySelector("#canvas");
        const finger = new Touch({identifier: 7, target: canvas, clientX, clientY});
        const send = (type, touches) => canvas.dispatchEvent(new TouchEvent(type, {
            bubbles: true, cancelable: true, touches, targetTouches: touches, changedTouches: [finger]}));
        send("touchstart", [finger]);
        send("touchend", []);
    }, [x, y]);
    const tap = async (objectPath) => {
        const r = await rectOf(objectPath);
        await touch(r.centerX, r.centerY);
    };
    return {sceneIs, rectOf, touch, quickTouch, tap};
}
