#!/usr/bin/env python3
"""Every GoogleTest case ctest runs gets the whole environment its folder asks for (SDL's dummy video
and audio drivers), not only the first variable of it. Reads the tests of a build tree as ctest
lists them. Usage: test_environment_test.py CTEST BUILD-DIR. Run by ctest as TestEnvironment."""
import json
import os
import subprocess
import sys

WANTED = {"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"}


def main():
    ctest, build = sys.argv[1], sys.argv[2]
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    checked, wrong = 0, []
    for t in json.loads(listing)["tests"]:
        program = os.path.basename(t.get("command", [""])[0])
        # The test folders' programs: test_engine_*, test_game_*, test_e2e (the bridges ask for less).
        if not program.startswith(("test_engine", "test_game", "test_e2e")):
            continue
        checked += 1
        env = set()
        for p in t.get("properties", []):
            if p["name"] == "ENVIRONMENT":
                env.update(p["value"])
        if not WANTED <= env:
            wrong.append(f"{t['name']}: {sorted(env)}")
    if not checked:
        print("no discovered GoogleTest case found in " + build)
        return 1
    if wrong:
        print(f"{len(wrong)} of {checked} cases miss part of their environment, e.g.")
        print("\n".join(wrong[:5]))
        return 1
    print(f"{checked} cases, each with {sorted(WANTED)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
