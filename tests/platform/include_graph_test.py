#!/usr/bin/env python3
"""include_graph.py on small engines of a few files: what it refuses and what it lets through."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).with_name("include_graph.py")

# Each case: the files of a tree (path: the headers it includes), whether the checker passes it,
# and lines its report must hold.
CASES = [
    ("folders in layers",
     {"platform/base/log.h": [], "platform/draw/list.h": ["platform/base/log.h"],
      "platform/scene/world.h": ["platform/draw/list.h", "platform/base/log.h"]},
     True, ["  0: base", "  1: draw", "  2: scene"]),
    ("each backend a folder of its own",
     {"platform/backends/common/latch.h": [],
      "platform/backends/web/pointer.h": ["platform/backends/common/latch.h"]},
     True, ["  0: backends/common", "  1: backends/web"]),
    ("two files that include each other",
     {"platform/scene/object.h": ["platform/scene/world.h"],
      "platform/scene/world.cpp": ["platform/scene/object.h"]},
     False, ["a loop of 2 files (each should include only what lies below it): platform/scene/object "
             "platform/scene/world"]),
    ("two folders that include each other through different files",
     {"platform/scene/world.h": ["platform/time/clock.h"], "platform/time/clock.h": [],
      "platform/time/scheduler.h": ["platform/scene/behaviour.h"], "platform/scene/behaviour.h": []},
     False, ["a loop of 2 folders (each should include only folders below it): platform/scene platform/time"]),
    ("a game header in the engine",
     {"platform/app/app.cpp": ["gameplay/game_play.h"], "gameplay/game_play.h": []},
     False, ["the engine includes the game: platform/app/app.cpp includes gameplay/game_play.h"]),
]


class IncludeGraphTest(unittest.TestCase):
    def test_cases(self):
        for name, files, passes, lines in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for path, includes in files.items():
                    file = Path(root) / path
                    file.parent.mkdir(parents=True, exist_ok=True)
                    file.write_text("".join(f'#include "{i}"\n' for i in includes))
                run = subprocess.run([sys.executable, str(CHECKER), root], capture_output=True, text=True)
                self.assertEqual(run.returncode == 0, passes, run.stdout)
                for line in lines:
                    self.assertIn(line, run.stdout.splitlines())


if __name__ == "__main__":
    unittest.main()
