"""Renders a contact sheet of an armature's rest pose and movements (see lib/preview.py)."""

import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "assets"))

from lib import preview  # noqa: E402


def main(argv):
    js, out = argv[0], argv[1]
    sheet = None
    shots = None
    rest = argv[2:]
    if rest and ":" not in rest[0]:
        sheet = rest[0]
        rest = rest[1:]
    if rest:
        shots = []
        for r in rest:
            m, _, fr = r.partition(":")
            shots.append((None if m in ("", "rest") else m, float(fr or 0)))
    scale = float(os.environ.get("PREVIEW_SCALE", "0.5"))
    preview.preview(os.path.join(ROOT, "res", "phone_en_pic"), js, out, shots, sheet,
                    scale=scale, cell=(int(600 * scale), int(660 * scale)),
                    origin=(int(300 * scale), int(600 * scale)))


if __name__ == "__main__":
    main(sys.argv[1:])
