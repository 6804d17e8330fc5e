#!/usr/bin/env python3
"""scripts/check-includes breaks on each of its rules: a small tree with the repository's own table
(docs/architecture.md) passes, and each case adds one include, or one change of the table, that
breaks one rule and must be reported (exit 1, naming the file). Run by ctest as
IncludeDirectionsCatchesEachBrokenRule."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHECK = os.path.join(REPO, "scripts", "check-includes")

# Files of a tree that holds every rule: each includes only what its row allows.
GOOD = {
    "engine/core/Node.hpp": ['engine/actions/Action.hpp'],
    "engine/actions/Action.hpp": ['engine/core/Node.hpp'],
    "engine/platform/FileUtils.hpp": ['engine/core/Node.hpp'],
    "engine/render/Texture.hpp": ['engine/platform/FileUtils.hpp'],
    "engine/ios/Bridge.mm": ['engine/platform/FileUtils.hpp'],
    "phone/android/Entry.cpp": ['app/config/LobbyConfig.hpp'],
    "game/app/config/LobbyConfig.hpp": ['engine/core/Node.hpp'],
    "game/app/common/Sound.hpp": ['app/config/LobbyConfig.hpp', 'engine/render/Texture.hpp'],
    "game/app/characters/Btn.hpp": ['app/common/Sound.hpp'],
    "game/app/treatments/Fever.hpp": ['app/common/Sound.hpp', 'Helper.hpp'],
    "game/app/treatments/Helper.hpp": [],
    "game/app/scenes/SelScene.hpp": ['app/treatments/Fever.hpp', 'app/characters/Btn.hpp'],
    "game/app/Runner.hpp": ['app/scenes/SelScene.hpp'],
    "tools/Autoplay.hpp": ['app/scenes/SelScene.hpp'],
    "tools/gallery/Gallery.hpp": ['tools/Autoplay.hpp'],
    "desktop/Args.hpp": ['tools/Autoplay.hpp', 'app/Runner.hpp'],
    "tests/support/Fixture.hpp": ['tools/Autoplay.hpp', 'desktop/Args.hpp'],
    "tests/game/FeverTest.cpp": ['support/Fixture.hpp', 'game/app/treatments/Fever.hpp'],
}

# (what breaks, the file given one more include, that include, what the report says)
CASES = [
    ("the engine includes the game", "engine/core/Node.hpp", "app/config/LobbyConfig.hpp",
     "engine/core/ may not include game/app/config/"),
    ("an engine module includes one above it", "engine/platform/FileUtils.hpp", "engine/render/Texture.hpp",
     "engine/platform/ may not include engine/render/"),
    ("an Objective-C++ bridge imports a module it may not", "engine/ios/Bridge.mm", "engine/render/Texture.hpp",
     "engine/ios/ may not include engine/render/"),
    ("a phone entry includes the tools", "phone/android/Entry.cpp", "tools/Autoplay.hpp",
     "phone/ may not include tools/"),
    ("the game includes the tools", "game/app/common/Sound.hpp", "tools/Autoplay.hpp",
     "game/app/common/ may not include tools/"),
    ("product code includes the tests", "tools/Autoplay.hpp", "tests/support/Fixture.hpp",
     "tools/ may not include tests/"),
    ("the tools include the desktop entry", "tools/Autoplay.hpp", "desktop/Args.hpp",
     "tools/ may not include desktop/"),
    ("a game folder includes one above it", "game/app/characters/Btn.hpp", "app/treatments/Fever.hpp",
     "game/app/characters/ may not include game/app/treatments/"),
    ("two game folders include each other", "game/app/treatments/Fever.hpp", "app/scenes/SelScene.hpp",
     "game/app/treatments/ may not include game/app/scenes/"),
    ("an include climbs with ../", "game/app/common/Sound.hpp", "../config/LobbyConfig.hpp", "climbs with ../"),
    ("an include names no file", "game/app/common/Sound.hpp", "app/common/Missing.hpp", "names no file"),
]


class IncludeDirections(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="check-includes-")
        os.makedirs(os.path.join(self.root, "docs"))
        shutil.copy(os.path.join(REPO, "docs", "architecture.md"), os.path.join(self.root, "docs"))
        for rel, targets in GOOD.items():
            self.write(rel, targets)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, rel, targets):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            directive = "#import" if rel.endswith(".mm") else "#include"
            f.write("#pragma once\n" + "".join(f'{directive} "{t}"\n' for t in targets))

    def run_check(self):
        done = subprocess.run([sys.executable, CHECK, "--root", self.root], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_a_tree_that_holds_every_rule_passes(self):
        self.assertEqual(self.run_check(), (0, ""))

    def test_each_broken_rule_is_reported_where_it_is_broken(self):
        for what, rel, target, report in CASES:
            with self.subTest(what):
                self.write(rel, GOOD[rel] + [target])
                code, out = self.run_check()
                self.assertEqual(code, 1, out)
                self.assertIn(f"{rel}:{len(GOOD[rel]) + 2}: ", out)
                self.assertIn(report, out)
                self.write(rel, GOOD[rel])

    def test_a_table_that_lets_a_folder_include_one_above_it_is_reported(self):
        path = os.path.join(self.root, "docs", "architecture.md")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        row = "| `game/app/config/` |"
        start = text.index(row)
        end = text.index("\n", start)
        broken = text[start:end].replace("| `engine/core/`, `engine/platform/` |",
                                         "| `game/app/common/`, `engine/core/`, `engine/platform/` |")
        self.assertNotEqual(broken, text[start:end])
        with open(path, "w", encoding="utf-8") as f:
            f.write(text[:start] + broken + text[end:])
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("game/app/config/ may include game/app/common/, which reaches a row above it", out)

    def test_a_file_in_a_folder_the_table_does_not_name_is_reported(self):
        self.write("engine/Stray.hpp", [])
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("engine/Stray.hpp: no row of the table", out)


if __name__ == "__main__":
    unittest.main()
