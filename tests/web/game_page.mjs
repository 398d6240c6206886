// A page of the game in the browser test, driven as a player would: its scene awaited, its objects
// found on screen and touched with a finger. Each tab of the browser gets its own.
import {touch as touchOn} from "./browser.mjs";

export const kWait = 20000;

export async function handsOn(context, page) {
    // The test is "s === 'NAME'" or "s.startsWith('PREFIX')", `s` the scene's name. It goes to the
    // page as data: the page's Content-Security-Policy lets nothing there make code of a text.
    const sceneIs = (test) => {
        const form = /^s === '(\w+)'$/.exec(test) || /^s\.startsWith\('(\w+)'\)$/.exec(test);
        if (!form) throw new Error(`not a scene test: ${test}`);
        const [name, whole] = [form[1], test.startsWith("s === ")];
        return page.waitForFunction(([name, whole]) => {
            const scene = window.Module && Module.spotdiff && Module.spotdiff.scene();
            return typeof scene === "string" && (whole ? scene === name : scene.startsWith(name));
        }, [name, whole], {timeout: kWait});
    };
    const rectOf = async (objectPath) => {
        const r = await page.evaluate((p) => Module.spotdiff.rect(p), objectPath);
        if (!r) throw new Error(`nothing on screen at ${objectPath}`);
        return r;
    };
    const cdp = await context.newCDPSession(page);
    const touch = (x, y) => touchOn(page, cdp, x, y);
    // A tap whose touch starts and ends in one task of the page, so within one frame: a browser's
    // own synthetic tap, or a quick finger on a slow phone; ended by `ending` ("touchcancel": taken
    // away by the browser).
    const quickTouch = (x, y, ending = "touchend") => page.evaluate(([clientX, clientY, ending]) => {
        const canvas = document.querySelector("#canvas");
        const finger = new Touch({identifier: 7, target: canvas, clientX, clientY});
        const send = (type, touches) => canvas.dispatchEvent(new TouchEvent(type, {
            bubbles: true, cancelable: true, touches, targetTouches: touches, changedTouches: [finger]}));
        send("touchstart", [finger]);
        send(ending, []);
    }, [x, y, ending]);
    const tap = async (objectPath) => {
        const r = await rectOf(objectPath);
        await touch(r.centerX, r.centerY);
    };
    // Fingers moved together in `steps` touch moves, each finger from its first point to its last.
    const fingers = async (from, to, steps = 8) => {
        const at = (t) => from.map((p, i) => ({x: p.x + (to[i].x - p.x) * t, y: p.y + (to[i].y - p.y) * t, id: i}));
        await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: at(0)});
        for (let i = 1; i <= steps; ++i) {
            await page.waitForTimeout(20);
            await cdp.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: at(i / steps)});
        }
        await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
    };
    // Two fingers `from` and `to` pixels apart about a point, or one finger dragged.
    const pinch = (x, y, from, to) => fingers([{x: x - from / 2, y}, {x: x + from / 2, y}],
                                              [{x: x - to / 2, y}, {x: x + to / 2, y}]);
    const drag = (x1, y1, x2, y2) => fingers([{x: x1, y: y1}], [{x: x2, y: y2}]);
    return {sceneIs, rectOf, touch, quickTouch, tap, pinch, drag};
}
