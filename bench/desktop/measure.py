#!/usr/bin/env python3
"""The desktop game measured beside a bare SDL2 window, in the same run, on a virtual X display
(Xvfb) drawn with Mesa's software OpenGL:

  - start-up: from starting the process to its first frame presented (for the game: the splash,
    with all its textures decoded), and the CPU time its main thread spent until then, the median of
    several runs;
  - idle: the process's CPU (the median of one-second samples over a window of some seconds) and
    the frames presented a second, on the level select, on level 1 while its clock runs, and on
    level 1 paused; the bare window presenting at 60 Hz beside it;
  - peak resident memory, beside the bare window's.

  measure.py --game BUILD/spotdiff --bare BUILD/bench/desktop/bare_window [--runs 15] [--seconds 20]

Needs Xvfb and xdotool (to tap a level and press Escape on the real window). Sound goes to SDL's
dummy device, so mixing is measured without a sound card. The machine may be shared: CPU figures
are compared only within one run, and the frames presented are counts, which a busy machine does
not change.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SIZE = "486x864"  # a 9:16 phone shape that fits the virtual display unscaled
TICKS = os.sysconf("SC_CLK_TCK")
REPORT_LINE = re.compile(r"benchmark [\d.]+ s in (\w+): (\d+) frames presented of (\d+) run")


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = os.read(read_end, 16).decode().strip()
    os.close(read_end)
    return xvfb, ":" + number


class Process:
    """A program whose standard error lines are collected, each with the moment it came."""

    def __init__(self, command, env):
        self.process = subprocess.Popen(command, env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        text=True)
        self.lines = []  # (time.monotonic(), line)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stderr:
            self.lines.append((time.monotonic(), line.rstrip("\n")))

    def wait_for(self, pattern, timeout=60):
        end = time.monotonic() + timeout
        seen = 0
        while time.monotonic() < end:
            for _, line in self.lines[seen:]:
                if re.search(pattern, line):
                    return True
            seen = len(self.lines)
            if self.process.poll() is not None and not self.reader.is_alive():
                break
            time.sleep(0.01)
        sys.exit("no '%s' from %s:\n%s" % (pattern, self.process.args[0], "\n".join(l for _, l in self.lines)))

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.process.pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS  # utime and stime

    def peak_megabytes(self):
        with open("/proc/%d/status" % self.process.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return 0

    def stop(self):
        self.process.terminate()  # the game quits on it; the bare window, which reads no events, is killed
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.reader.join()


def startup_seconds(command, env):
    """From starting the process to its first frame presented: the wall time, and the CPU time its
    main thread spent (from /proc's schedstat, in nanoseconds), which a busy machine changes less."""
    started = time.monotonic()
    process = Process(command, env)
    process.wait_for("benchmark first frame presented")
    elapsed = time.monotonic() - started
    pid = process.process.pid
    with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as schedstat:
        main_thread = int(schedstat.read().split()[0]) / 1e9
    process.stop()
    return elapsed, main_thread


def idle_figures(process, seconds):
    """The median CPU % over one-second samples, and the frames presented a second (from the game's
    report lines; None for the bare window), over the next `seconds`."""
    samples = []
    start = time.monotonic()
    last_cpu, last_time = process.cpu_seconds(), start
    while last_time < start + seconds:
        time.sleep(1)
        cpu, now = process.cpu_seconds(), time.monotonic()
        samples.append((cpu - last_cpu) * 100 / (now - last_time))
        last_cpu, last_time = cpu, now
    presented = [int(m.group(2)) for t, line in process.lines if start < t <= last_time
                 for m in [REPORT_LINE.search(line)] if m]
    frames = sum(presented) / (last_time - start) if presented else None
    return statistics.median(samples), frames


def level_button_centre(game, data_dir):
    """Where the first level's button is on a screen of SIZE, from the headless runner."""
    script = "start\nwait 4\nprint Level1\n"
    out = subprocess.run([game, "--headless", "--size", SIZE, "--data-dir", data_dir, "--script", "-"],
                         input=script, capture_output=True, text=True, check=True).stdout
    printed = next(line for line in out.splitlines() if " print " in line)
    x, y, w, h = json.loads(printed.split(" print ", 1)[1])["screenRect"]
    return int(x + w / 2), int(y + h / 2)


def xdotool(env, *words):
    return subprocess.run(["xdotool", *words], env=env, capture_output=True, text=True, timeout=20,
                          check=True).stdout


def game_idle(game, env, data_dir, tap, seconds):
    """The level select, then level 1 running, then level 1 paused: `seconds` of each."""
    process = Process([game, "--size", SIZE, "--data-dir", data_dir, "--benchmark-seconds", "100000"], env)
    process.wait_for(r"benchmark .* in MainMenu")
    time.sleep(1)
    figures = {"menu": idle_figures(process, seconds)}
    window = xdotool(env, "search", "--sync", "--name", "^spotdiff$").split()[0]
    xdotool(env, "mousemove", "--window", window, str(tap[0]), str(tap[1]), "click", "1")
    process.wait_for(r"benchmark .* in GamePlay")
    time.sleep(7)  # the level's opening and the hint button's coming
    figures["running"] = idle_figures(process, seconds)
    xdotool(env, "key", "--window", window, "Escape")
    time.sleep(2)  # the pause pop-up's opening
    figures["paused"] = idle_figures(process, seconds)
    peak = process.peak_megabytes()
    process.stop()
    return figures, peak


def bare_idle(bare, env, seconds):
    process = Process([bare, "--size", SIZE, "--frames", str(60 * (seconds + 10))], env)
    process.wait_for("benchmark first frame presented")
    time.sleep(1)
    cpu, _ = idle_figures(process, seconds)
    peak = process.peak_megabytes()
    process.stop()
    return cpu, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--seconds", type=int, default=20, help="of each idle measurement")
    args = parser.parse_args()

    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    try:
        with tempfile.TemporaryDirectory() as data:
            game_start = [args.game, "--size", SIZE, "--data-dir", data, "--benchmark-seconds", "1"]
            bare_start = [args.bare, "--size", SIZE, "--frames", "100000"]
            game_times, bare_times = [], []
            for _ in range(args.runs):  # interleaved, so a busy moment of the machine hits both
                bare_times.append(startup_seconds(bare_start, env))
                game_times.append(startup_seconds(game_start, env))
            tap = level_button_centre(args.game, data)
            bare_cpu, bare_mb = bare_idle(args.bare, env, args.seconds)
            game, game_mb = game_idle(args.game, env, data, tap, args.seconds)
    finally:
        xvfb.terminate()
        xvfb.wait()

    for i, what in enumerate(("start-up to the first frame", "the main thread's CPU time until then")):
        game_ms = statistics.median(t[i] for t in game_times) * 1000
        bare_ms = statistics.median(t[i] for t in bare_times) * 1000
        print("%s (median of %d): game %.0f ms, bare window %.0f ms (%.2f x)"
              % (what, args.runs, game_ms, bare_ms, game_ms / bare_ms))
    print("bare window presenting at 60 Hz: %.1f %% CPU" % bare_cpu)
    for state, label in (("menu", "the level select"), ("running", "level 1, its clock running"),
                         ("paused", "level 1 paused")):
        cpu, frames = game[state]
        print("%s: %.1f %% CPU (%.2f x the bare window), %.1f frames presented a second"
              % (label, cpu, cpu / bare_cpu if bare_cpu else 0, frames or 0))
    print("peak memory: game %.1f MB, bare window %.1f MB (+%.1f MB)" % (game_mb, bare_mb, game_mb - bare_mb))


if __name__ == "__main__":
    main()
