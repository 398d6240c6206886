#!/usr/bin/env python3
"""The desktop game measured beside a bare SDL2 window, in the same run, on a virtual X display
(Xvfb) drawn with Mesa's software OpenGL:

  - start-up: from starting the process to its first frame presented (for the game: the splash,
    with all its textures decoded), the median of several runs;
  - CPU time per frame, idle in the level-select screen and while playing a level: the game's own
    code, and the whole process beside the bare window's;
  - peak resident memory, beside the bare window's.

  measure.py --game BUILD/spotdiff --bare BUILD/bench/desktop/bare_window [--runs 15]

Needs Xvfb and xdotool (to tap a level on the real window). Sound goes to SDL's dummy device, so
mixing is measured without a sound card.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

SIZE = "486x864"  # a 9:16 phone shape that fits the virtual display unscaled
FRAME_LINE = re.compile(r"benchmark frames (\d+)-(\d+)(?: in (\w+))?: (?:own code ([\d.]+) ms/frame "
                        r"\(max ([\d.]+)\), )?whole process ([\d.]+) ms/frame, ([\d.]+) frames/s")


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = os.read(read_end, 16).decode().strip()
    os.close(read_end)
    return xvfb, ":" + number


def launch(command, env):
    return subprocess.Popen(command, env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)


def read_until(process, pattern, lines):
    for line in process.stderr:
        lines.append(line.rstrip("\n"))
        if re.search(pattern, line):
            return True
    return False


def startup_seconds(command, env):
    started = time.monotonic()
    process = launch(command, env)
    lines = []
    if not read_until(process, "benchmark first frame presented", lines):
        sys.exit("no first frame from %s:\n%s" % (command[0], "\n".join(lines)))
    elapsed = time.monotonic() - started
    process.stderr.read()
    process.wait()
    return elapsed


def level_button_centre(game, data_dir):
    """Where the first level's button is on a screen of SIZE, from the headless runner."""
    script = "start\nwait 4\nprint Level1\n"
    out = subprocess.run([game, "--headless", "--size", SIZE, "--data-dir", data_dir, "--script", "-"],
                         input=script, capture_output=True, text=True, check=True).stdout
    printed = next(line for line in out.splitlines() if " print " in line)
    x, y, w, h = json.loads(printed.split(" print ", 1)[1])["screenRect"]
    return int(x + w / 2), int(y + h / 2)


def frame_costs(game, env, data_dir, tap):
    """Plays 20 s: the splash, the level select (idle), then a tap on level 1 and the level."""
    process = launch([game, "--size", SIZE, "--data-dir", data_dir, "--benchmark-frames", "1200"], env)
    lines = []
    for _ in range(4):  # four seconds of frames into the level select
        read_until(process, r"benchmark frames .* in MainMenu", lines)
    window = subprocess.run(["xdotool", "search", "--sync", "--name", "^spotdiff$"], env=env,
                            capture_output=True, text=True, timeout=20).stdout.split()[0]
    subprocess.run(["xdotool", "mousemove", "--window", window, str(tap[0]), str(tap[1]), "click", "1"],
                   env=env, check=True)
    lines += process.stderr.read().splitlines()
    process.wait()
    return lines


def bare_costs(bare, env):
    process = launch([bare, "--size", SIZE, "--frames", "600"], env)
    lines = process.stderr.read().splitlines()
    process.wait()
    return lines


def summarise(lines, scene):
    """Over a scene's report lines, but its first (the scene's loading frame): the mean own and
    whole-process ms/frame, the worst frame of own code, and the frame rate."""
    rows = [m for m in map(FRAME_LINE.search, lines) if m and m.group(3) == scene][1:]
    if not rows:
        return None
    def mean(group):
        return statistics.mean(float(m.group(group)) for m in rows)
    return mean(4), max(float(m.group(5)) for m in rows), mean(6), mean(7)


def summarise_bare(lines):
    m = next(filter(None, map(FRAME_LINE.search, lines)))
    return float(m.group(6)), float(m.group(7))


def peak_memory(lines):
    return next(float(re.search(r"([\d.]+) MB", l).group(1)) for l in lines if "peak memory" in l)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()

    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    try:
        with tempfile.TemporaryDirectory() as data:
            game_start = [args.game, "--size", SIZE, "--data-dir", data, "--benchmark-frames", "1"]
            bare_start = [args.bare, "--size", SIZE, "--frames", "1"]
            game_times, bare_times = [], []
            for _ in range(args.runs):  # interleaved, so a busy moment of the machine hits both
                bare_times.append(startup_seconds(bare_start, env))
                game_times.append(startup_seconds(game_start, env))
            tap = level_button_centre(args.game, data)
            game_lines = frame_costs(args.game, env, data, tap)
            bare_lines = bare_costs(args.bare, env)
    finally:
        xvfb.terminate()
        xvfb.wait()

    game_ms, bare_ms = statistics.median(game_times) * 1000, statistics.median(bare_times) * 1000
    print("start-up to the first frame (median of %d): game %.0f ms, bare window %.0f ms (%.2f x)"
          % (args.runs, game_ms, bare_ms, game_ms / bare_ms))
    for scene, label in (("MainMenu", "idle in the level select"), ("GamePlay", "playing level 1")):
        costs = summarise(game_lines, scene)
        if not costs:
            print("%s: no frames measured" % label)
            continue
        print("%s: own code %.2f ms/frame (worst frame %.2f), whole process %.2f ms/frame at %.1f frames/s"
              % (label, *costs))
    print("bare window: whole process %.2f ms/frame at %.1f frames/s" % summarise_bare(bare_lines))
    game_mb, bare_mb = peak_memory(game_lines), peak_memory(bare_lines)
    print("peak memory: game %.1f MB, bare window %.1f MB (+%.1f MB)" % (game_mb, bare_mb, game_mb - bare_mb))


if __name__ == "__main__":
    main()
