// The page's file check (platform/backends/web/page/scripts/file_check.js) under Node: its own
// SHA-256, which a page served over plain http falls back on, against Node's, at the lengths where
// the padding takes one more block; and what it says of a wrong file.
import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import vm from "node:vm";
import {fileURLToPath} from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const source = fs.readFileSync(path.join(here, "../../platform/backends/web/page/scripts/file_check.js"), "utf8");
const withSubtle = {self: {crypto: crypto.webcrypto}};
const withoutSubtle = {self: {}};
for (const sandbox of [withSubtle, withoutSubtle]) vm.runInNewContext(source + "\nself.fileCheck = fileCheck;", sandbox);

const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");
for (const length of [0, 1, 55, 56, 63, 64, 65, 119, 120, 1000, 100003]) {
    const bytes = crypto.randomBytes(length);
    assert.equal(withoutSubtle.self.fileCheck.sha256Here(new Uint8Array(bytes)), sha256(bytes), `${length} bytes`);
}

const file = crypto.randomBytes(5000);
const expected = {bytes: file.length, sha256: sha256(file)};
const buffer = (bytes) => bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length);
const altered = Buffer.from(file);
altered[4321] ^= 1;
for (const {self: {fileCheck}} of [withSubtle, withoutSubtle]) {
    assert.equal((await fileCheck.check(buffer(file), expected)).byteLength, file.length);
    await assert.rejects(fileCheck.check(buffer(file.subarray(0, 2500)), expected),
                         /^Error: an answer of 2500 bytes where 5000 were expected$/);
    await assert.rejects(fileCheck.check(buffer(altered), expected),
                         /^Error: an answer with other bytes than this build's$/);
}
console.log("file check: ok");
