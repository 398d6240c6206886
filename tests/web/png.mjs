// Reads the PNG screenshots Chromium takes (8-bit RGB or RGBA, not interlaced) into RGBA pixels,
// so the test can tell whether a region of the screen changed.
import zlib from "node:zlib";

const CHANNELS = {2: 3, 6: 4};  // colour type -> samples a pixel

export function decodePng(buffer) {
    let width = 0, height = 0, channels = 0;
    const idat = [];
    for (let at = 8; at < buffer.length;) {
        const length = buffer.readUInt32BE(at), type = buffer.toString("ascii", at + 4, at + 8);
        const data = buffer.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            channels = CHANNELS[data[9]];
            if (data[8] !== 8 || !channels || data[12] !== 0) throw new Error("unsupported PNG layout");
        } else if (type === "IDAT") {
            idat.push(data);
        }
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(idat));
    const stride = width * channels, rgba = new Uint8Array(width * height * 4);
    let previous = new Uint8Array(stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const line = new Uint8Array(stride);
        for (let i = 0; i < stride; ++i) {
            const left = i >= channels ? line[i - channels] : 0, up = previous[i];
            const upLeft = i >= channels ? previous[i - channels] : 0;
            line[i] = (row[i] + predict(filter, left, up, upLeft)) & 255;
        }
        for (let x = 0; x < width; ++x) {
            for (let c = 0; c < 4; ++c)
                rgba[(y * width + x) * 4 + c] = c < channels ? line[x * channels + c] : 255;
        }
        previous = line;
    }
    return {width, height, rgba};
}

function predict(filter, left, up, upLeft) {
    switch (filter) {
    case 0: return 0;
    case 1: return left;
    case 2: return up;
    case 3: return (left + up) >> 1;
    case 4: {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
    }
    default: throw new Error("bad PNG filter " + filter);
    }
}

// The share of pixels (0 to 1) whose colour moved by more than `tolerance` in any channel.
export function changedShare(a, b, tolerance = 24) {
    if (a.width !== b.width || a.height !== b.height) return 1;
    let changed = 0;
    for (let i = 0; i < a.rgba.length; i += 4) {
        for (let c = 0; c < 3; ++c) {
            if (Math.abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
                ++changed;
                break;
            }
        }
    }
    return changed / (a.width * a.height);
}
