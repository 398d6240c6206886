#!/usr/bin/env python3
"""Packs the built content into the browser build's packages, in the order the page fetches them:

  boot    what the first scene of the build needs (its scene file, the templates, sprites and
          animations it names, the build's scene list, the settings, and a boot font of the letters
          its texts write: fonts/boot/NAME for each fonts/NAME): fetched with the code, before the
          first frame;
  menu    what the second scene (the level select) needs beyond that, and the fonts;
  play    what the other scenes need beyond that;
  sounds  the sounds and music, and whatever else no scene names.

A scene's package holds every file its scene names (a string that is the name of a template, a sprite,
an animation or a content file), followed through the templates and files named, less what an
earlier package holds already: so a scene is complete once its package and those before it are in.
Sounds are never pulled forward: they stream last, and the game plays them once they are in.

Each package is NAME.HASH.pack, its files one after another, HASH the first 16 digits of its SHA-256
(so a build's packages never mix with another's); OUT/packages.json lists, per package, its file,
its size, its SHA-256 and where each content file lies in it:
  [{"name": "boot", "file": "boot.0123456789abcdef.pack", "bytes": N, "sha256": "0123...",
    "files": [["scenes/Splash.json", 0, 1234], ...]}]
Packages of earlier builds are removed from OUT.

With --pyftsubset, every font is packed with only the characters the game can write (printable
ASCII, which the code's own texts keep to, and every character of the content files), without
hinting, which the game's rasteriser does not use (the font comes out a fifth of its size), and the
boot fonts with only the characters the boot package's texts write (they are the whole fonts without
--pyftsubset); with --cwebp, every sprite is packed as lossless WebP (sprites/PATH.webp for
sprites/PATH.png; a third smaller than the PNGs at zopflipng's best), which the page decodes as its
package arrives: the browser build has no PNG reader of its own. The results are kept in --work, by
the file's bytes.

  pack_content.py CONTENT OUT [--leave-out FILE ...] [--pyftsubset PROGRAM]
                  [--cwebp PROGRAM] [--work DIR]        (FILE relative to CONTENT)
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import subprocess
import sys

# Files of the content folder that are made for the build, not for the game.
BUILD_FILES = ("CMakeFiles", "Makefile", "cmake_install.cmake")
# Where a name used in a content file may lead, tried in turn.
NAMED = ("{}", "prefabs/{}.json", "sprites/{}.png", "sprites/{}.json", "animations/{}.json")


def content_files(root, leave_out):
    found = set()
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if f not in BUILD_FILES]
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            if name not in BUILD_FILES and not name.endswith(".cmake") and path not in leave_out:
                found.add(path)
    return found


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from strings_in(item)
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from strings_in(item)


def named_by(root, path, files):
    """Every content file that `path` names, and those they name in turn (sounds left out)."""
    seen, waiting = set(), [path]
    while waiting:
        current = waiting.pop()
        if current in seen or current not in files:
            continue
        seen.add(current)
        if not current.endswith(".json"):
            continue
        with open(os.path.join(root, current), encoding="utf-8") as f:
            document = json.load(f)
        for text in strings_in(document):
            for pattern in NAMED:
                candidate = pattern.format(text)
                if candidate in files and not candidate.startswith("audio/"):
                    waiting.append(candidate)
    return seen


def plan(root, files):
    with open(os.path.join(root, "build.json"), encoding="utf-8") as f:
        scenes = json.load(f)["scenes"]
    if len(scenes) < 2:
        sys.exit(f"pack_content: {root}/build.json names fewer than two scenes")
    wanted = [
        ("boot", {"build.json", "settings.json"} | named_by(root, f"scenes/{scenes[0]}.json", files)),
        ("menu", {p for p in files if p.startswith("fonts/")} |
         named_by(root, f"scenes/{scenes[1]}.json", files)),
        ("play", set().union(*(named_by(root, f"scenes/{s}.json", files) for s in scenes[2:]))),
        ("sounds", set(files)),
    ]
    placed, packages = set(), []
    for name, paths in wanted:
        own = sorted(p for p in paths if p in files and p not in placed)
        placed.update(own)
        packages.append((name, own))
    return packages


def remade(work, data, suffix, command, keep_smaller=True):
    """The file's bytes as command(source, made) writes them, from the work folder when it has made
    them before; the original bytes when they are smaller and keep_smaller holds."""
    kept = os.path.join(work, hashlib.sha1(data + " ".join(command("", "")).encode()).hexdigest() + suffix)
    if not os.path.exists(kept):
        os.makedirs(work, exist_ok=True)
        source = kept + ".in" + suffix
        with open(source, "wb") as f:
            f.write(data)
        subprocess.run(command(source, kept + ".out" + suffix), check=True, stdout=subprocess.DEVNULL)
        os.replace(kept + ".out" + suffix, kept)
        os.remove(source)
    with open(kept, "rb") as f:
        made = f.read()
    return made if len(made) < len(data) or not keep_smaller else data


def texts_in(value):
    """The strings a Text writes: the values of "text" keys."""
    if isinstance(value, list):
        for item in value:
            yield from texts_in(item)
    elif isinstance(value, dict):
        for key, item in value.items():
            if key == "text" and isinstance(item, str):
                yield item
            else:
                yield from texts_in(item)


def characters(root, paths, strings, besides=()):
    """The characters `besides` and every character of the strings that strings(document) gives for the
    JSON files among paths, as U+XXXX ranges."""
    found = set(besides)
    for path in paths:
        if path.endswith(".json"):
            with open(os.path.join(root, path), encoding="utf-8") as f:
                for text in strings(json.load(f)):
                    found.update(text)
    return ",".join(f"U+{ord(c):04X}" for c in sorted(found))


def subset(pyftsubset, unicodes):
    """The command that keeps the font's glyphs of those characters, without hinting, which the game's
    rasteriser does not use."""
    return lambda source, made: [pyftsubset, source, f"--unicodes={unicodes}", "--notdef-outline",
                                 "--no-hinting", f"--output-file={made}"]


def boot_fonts(root, files, boot, pyftsubset, work):
    """The boot package's fonts: fonts/boot/NAME for each fonts/NAME, with only the characters the boot
    package's texts write (the whole font without pyftsubset): packed path -> bytes."""
    made = {}
    for path in sorted(p for p in files if p.startswith("fonts/")):
        with open(os.path.join(root, path), "rb") as f:
            data = f.read()
        if pyftsubset:
            data = remade(work, data, ".ttf", subset(pyftsubset, characters(root, boot, texts_in)))
        made["fonts/boot/" + path[len("fonts/"):]] = data
    return made


def contents(root, paths, tools, work):
    def read(path):
        with open(os.path.join(root, path), "rb") as f:
            data = f.read()
        for suffix, command in tools:
            if path.endswith(suffix):
                return remade(work, data, suffix, command)
        return data
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        return dict(zip(paths, pool.map(read, paths)))


def as_webp(every, paths, cwebp, work):
    """The sprites among paths as lossless WebP (every pixel kept, even under full transparency), even
    the odd one a few bytes larger so, as the page decodes only WebP: packed path -> bytes."""
    packed = {}
    for path in paths:
        data = every[path]
        if cwebp and path.startswith("sprites/") and path.endswith(".png"):
            path = path[: -len(".png")] + ".webp"
            data = remade(work, data, ".webp",
                          lambda source, made: [cwebp, "-quiet", "-lossless", "-exact", "-z", "9", source,
                                                "-o", made], keep_smaller=False)
        packed[path] = data
    return packed


def remove_old_packages(out, names, made):
    """Removes the packages (and their compressed copies) of earlier builds."""
    package = re.compile(r"^(%s)(\.[0-9a-f]{16})?\.pack(\.br|\.gz)?$" % "|".join(map(re.escape, names)))
    for file in os.listdir(out):
        found = package.match(file)
        if found and file[: len(file) - len(found.group(3) or "")] not in made:
            os.remove(os.path.join(out, file))


def write(root, out, packages, boot_made, tools, cwebp, work):
    """Writes the packages; boot_made (packed path -> bytes) joins the boot package's files."""
    os.makedirs(out, exist_ok=True)
    every = contents(root, [path for _, paths in packages for path in paths], tools, work)
    index = []
    for number, (name, paths) in enumerate(packages):
        entries, offset = [], 0
        packed = as_webp(every, paths, cwebp, work)
        if number == 0:
            packed.update(boot_made)
        whole = b"".join(packed.values())
        for path, data in packed.items():
            entries.append([path, offset, len(data)])
            offset += len(data)
        sha256 = hashlib.sha256(whole).hexdigest()
        file = f"{name}.{sha256[:16]}.pack"
        with open(os.path.join(out, file), "wb") as pack:
            pack.write(whole)
        index.append({"name": name, "file": file, "bytes": offset, "sha256": sha256, "files": entries})
    remove_old_packages(out, [name for name, _ in packages], {entry["file"] for entry in index})
    with open(os.path.join(out, "packages.json"), "w", encoding="utf-8") as f:
        json.dump(index, f, separators=(",", ":"))


def main():
    parser = argparse.ArgumentParser(description="Packs the content into the browser build's packages.")
    parser.add_argument("content")
    parser.add_argument("out")
    parser.add_argument("--leave-out", nargs="*", default=[])
    parser.add_argument("--pyftsubset")
    parser.add_argument("--cwebp")
    parser.add_argument("--work")
    args = parser.parse_args()
    if (args.pyftsubset or args.cwebp) and not args.work:
        parser.error("--pyftsubset and --cwebp need --work")
    files = content_files(args.content, set(args.leave_out))
    tools = []
    if args.pyftsubset:
        # Printable ASCII, which the code's own texts keep to, and every string of the content.
        printable = [chr(c) for c in range(0x20, 0x7F)]
        written = characters(args.content, files, strings_in, printable)
        tools.append((".ttf", subset(args.pyftsubset, written)))
    packages = plan(args.content, files)
    made = boot_fonts(args.content, files, packages[0][1], args.pyftsubset, args.work)
    write(args.content, args.out, packages, made, tools, args.cwebp, args.work)


if __name__ == "__main__":
    main()
