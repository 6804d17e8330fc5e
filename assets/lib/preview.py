"""Checks an emitted armature by eye: slices the frames back out of the written sheet (so the
sheet and its description are checked too) and renders poses of its movements."""

import json
import os
import re

from . import pose, raster


def frames_from_sheet(pic_dir, sheet_base, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    text = open(os.path.join(pic_dir, sheet_base + ".plist")).read()
    png = os.path.join(pic_dir, sheet_base + ".png")
    for name, x, y, w, h in re.findall(
            r"<key>([^<]+\.png)</key>\s*<dict>\s*<key>frame</key>\s*"
            r"<string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>", text):
        raster.run(["convert", png, "-crop", "%sx%s+%s+%s" % (w, h, x, y), "+repage",
                    os.path.join(out_dir, name)])
    return out_dir


def preview(pic_dir, json_name, out_png, shots=None, sheet=None, per_movement=4, scale=0.5,
            cell=(300, 330), origin=(150, 300)):
    doc = json.load(open(os.path.join(pic_dir, json_name)))
    arm = doc["armatures"][0]
    fdir = raster.cache_path("preview", json_name.replace(".json", ""), sheet or doc["sheets"][0], "x")
    fdir = os.path.dirname(fdir)
    frames_from_sheet(pic_dir, sheet or doc["sheets"][0], fdir)
    if shots is None:
        shots = [(None, 0)]
        for mv in arm["movements"]:
            n = per_movement
            for i in range(n):
                shots.append((mv["name"], mv["length"] * i / float(n)))
    return pose.contact_sheet(arm, fdir, shots, out_png, cell=cell, origin=origin, scale=scale)
