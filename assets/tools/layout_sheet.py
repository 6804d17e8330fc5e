"""Draws every background of props.json as 853, 1136 and 1387 points wide screens show it, with
what stands over it: the props' recorded boxes (orange), the corner buttons (blue), the waiting
patient's place and its way in in the lobby (green) and, when given, the tools' ready places (red)
and the treatment patients' boxes (green) that the bot's run recorded
(PELU_LAYOUT_OUT=FILE ctest --preset default -R ReadyPlaces). A clash shows at a glance.

    python3 assets/tools/layout_sheet.py OUT_DIR [READY_PLACES_FILE]
"""

import json
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PIC = os.path.join(ROOT, "res", "phone_en_pic")
BG_W, H = 1387, 640
WIDTHS = (853, 1136, 1387)
K = 0.5  # pixels a point on the sheet
BUTTON_HALF = 150 * 0.55 / 2
PATIENT_BOUNDS = json.load(open(os.path.join(PIC, "patient.json")))["armatures"][0]["bounds"]


def overlays(picture, W):
    """(colour, box) over the background at width W, in background coordinates (y up)."""
    shift = (BG_W - W) / 2
    corners = [0.06 * W] + ([W - 0.06 * W] if picture == "lobby_bg.png" else [])
    out = [("#2f7bff", (x + shift - BUTTON_HALF, 0.91 * H - BUTTON_HALF, x + shift + BUTTON_HALF,
                        0.91 * H + BUTTON_HALF)) for x in corners]
    if picture == "lobby_bg.png":
        px = W / 2 + 120 + shift
        out.append(("#1fa34a", (px, 40, px + 150, 280)))
        # the patient's box (patient.json's bounds at 0.6, mirrored) on its way in, every half second
        bx0, by0, bw, bh = (v * 0.75 * 0.6 for v in PATIENT_BOUNDS)
        bx0 = -bx0 - bw
        (fx, fy), (tx, ty) = (W + 300, 390), (W / 2 + 150, 120)
        for k in range(9):
            u = k / 8.0
            x, y = fx + (tx - fx) * u + shift, fy + (ty - fy) * u
            out.append(("#7fd37f", (x + bx0, y + by0, x + bx0 + bw, y + by0 + bh)))
    return out


def rect_args(box, colour, left):
    x0, y0, x1, y1 = box
    return ["-fill", "none", "-stroke", colour, "-strokewidth", "3", "-draw",
            "rectangle %d,%d %d,%d" % ((x0 - left) * K, (H - y1) * K, (x1 - left) * K, (H - y0) * K)]


def main(argv):
    out = argv[0]
    os.makedirs(out, exist_ok=True)
    props = json.load(open(os.path.join(PIC, "props.json")))["backgrounds"]
    ready = {}
    if len(argv) > 1:
        for line in open(argv[1]):
            pic, w, *box = line.split()
            kind = box[4] if len(box) > 4 else "tool"
            ready.setdefault((pic, int(float(w))), []).append((kind, tuple(float(v) for v in box[:4])))
    for picture in sorted(props):
        cells = []
        for W in WIDTHS:
            left = (BG_W - W) / 2
            cell = os.path.join(out, "%s_%d.png" % (picture[:-4], W))
            cmd = ["convert", os.path.join(PIC, picture), "-resize", "%dx%d!" % (BG_W * K, H * K),
                   "-crop", "%dx%d+%d+0" % (W * K, H * K, left * K), "+repage"]
            for row in props[picture]:
                cmd += rect_args(row["box"], "#ff8a00", left)
            for colour, box in overlays(picture, W):
                cmd += rect_args(box, colour, left)
            for kind, box in ready.get((picture, W), []):
                cmd += rect_args(box, "#1fa34a" if kind == "patient" else "#ff1f3d", left)
            subprocess.run(cmd + [cell], check=True)
            cells.append(cell)
        sheet = os.path.join(out, "layout_%s.png" % picture[:-4])
        subprocess.run(["convert"] + cells + ["-background", "#333333", "-splice", "0x8", "-append", sheet],
                       check=True)
        for c in cells:
            os.remove(c)
        print(sheet)


if __name__ == "__main__":
    main(sys.argv[1:])
