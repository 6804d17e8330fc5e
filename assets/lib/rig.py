"""Rigs: figures drawn whole, cut into parts, packed into a sheet and written as armature JSON
(docs/armature-format.md).

A rig source (a module under assets/rigs/) draws its figure in one coordinate system: design
points at design scale 1, y down, origin at the registration point. It lists its bones as
(name, parent, joint, z, parts): the joint is where the bone turns, in figure coordinates; the
bone's pictures are its parts, cut out of the figure with that joint as their pivot. The rest
pose is therefore exactly the drawing. Movements are written with `Movement` in points (y up)
and degrees clockwise; the writer converts to armature units (x 4/3)."""

import json
import math
import os

from . import raster, sheet
from .svg import Doc

K = 4.0 / 3.0  # armature units (texture pixels) per design point
FIELDS = ("x", "y", "rotation", "scaleX", "scaleY", "opacity", "display", "z", "visible")
EASES = {
    "linear", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut", "backOut",
    "bounceOut", "elasticOut", "step",
}
ALIAS = {"rot": "rotation", "sx": "scaleX", "sy": "scaleY", "op": "opacity", "d": "display"}


def ease_fn(name, u):
    if name == "linear":
        return u
    if name == "sineIn":
        return 1 - math.cos(u * math.pi / 2)
    if name == "sineOut":
        return math.sin(u * math.pi / 2)
    if name == "sineInOut":
        return -(math.cos(math.pi * u) - 1) / 2
    if name == "quadIn":
        return u * u
    if name == "quadOut":
        return 1 - (1 - u) ** 2
    if name == "quadInOut":
        return 2 * u * u if u < 0.5 else 1 - (-2 * u + 2) ** 2 / 2
    if name == "backOut":
        c1 = 1.70158
        c3 = c1 + 1
        return 1 + c3 * (u - 1) ** 3 + c1 * (u - 1) ** 2
    if name == "bounceOut":
        n, d = 7.5625, 2.75
        if u < 1 / d:
            return n * u * u
        if u < 2 / d:
            u -= 1.5 / d
            return n * u * u + 0.75
        if u < 2.5 / d:
            u -= 2.25 / d
            return n * u * u + 0.9375
        u -= 2.625 / d
        return n * u * u + 0.984375
    if name == "elasticOut":
        if u <= 0:
            return 0.0
        if u >= 1:
            return 1.0
        return 2 ** (-10 * u) * math.sin((10 * u - 0.75) * 2 * math.pi / 3) + 1
    if name == "step":
        return 0.0 if u < 1 else 1.0
    raise ValueError("unknown easing " + name)


class Movement:
    """One movement being authored. Keys hold offsets from the rest pose (points, y up,
    degrees clockwise, scale factors); a key's `ease` shapes the segment to the next key."""

    def __init__(self, name, length, loop=False, durationTo=6, fps=24):
        self.name = name
        self.length = length
        self.loop = loop
        self.durationTo = durationTo
        self.fps = fps
        self.tracks = {}
        self.events = []

    def key(self, bone, frame, ease="sineInOut", **vals):
        if ease not in EASES:
            raise ValueError("unknown easing " + ease)
        v = {}
        for k, val in vals.items():
            k = ALIAS.get(k, k)
            if k not in FIELDS:
                raise ValueError("unknown key field " + k)
            v[k] = val
        tr = self.tracks.setdefault(bone, {})
        tr[int(frame)] = (v, ease)
        return self

    def keys(self, bone, seq, ease="sineInOut"):
        """seq: [(frame, {values})] or [(frame, {values}, ease)]."""
        for item in seq:
            fr, vals = item[0], item[1]
            self.key(bone, fr, item[2] if len(item) > 2 else ease, **vals)
        return self

    def curve(self, bone, fn, step=1, tol=0.15):
        """Bake a procedural motion: fn(frame) -> {values}; keys every `step` frames, then the
        ones that linear interpolation reproduces (within tol points / degrees) are dropped."""
        frames = list(range(0, self.length + 1, step))
        if frames[-1] != self.length:
            frames.append(self.length)
        samples = [(fr, {ALIAS.get(k, k): v for k, v in fn(fr).items()}) for fr in frames]
        keep = [samples[0]]
        i = 0
        while i < len(samples) - 1:
            j = i + 2
            while j < len(samples):
                a, b = samples[i], samples[j]
                ok = True
                for m in range(i + 1, j):
                    fr, vals = samples[m]
                    u = (fr - a[0]) / float(b[0] - a[0])
                    for k, val in vals.items():
                        if isinstance(val, bool) or k in ("display", "z"):
                            if a[1].get(k) != val:
                                ok = False
                            continue
                        lin = a[1].get(k, val) + (b[1].get(k, val) - a[1].get(k, val)) * u
                        scale = 100.0 if k in ("scaleX", "scaleY") else 1.0
                        if abs(lin - val) * scale > tol:
                            ok = False
                if not ok:
                    break
                j += 1
            i = j - 1
            keep.append(samples[i])
        for fr, vals in keep:
            self.key(bone, fr, "linear", **vals)
        return self

    def event(self, name, frame, bone):
        self.events.append((int(frame), name, bone))
        return self


class Rig:
    """A rig module wrapped with its derived data (parts cut, pivots, rest pose)."""

    def __init__(self, mod):
        self.mod = mod
        self.name = mod.NAME
        self.file = getattr(mod, "FILE", mod.NAME)
        self.box = mod.BOX
        self.costumes = getattr(mod, "COSTUMES", [None])
        self.sheets = getattr(mod, "SHEETS", [self.file])
        self.prefix = getattr(mod, "PREFIX", self.name)
        self.bones = []
        for b in mod.BONES:
            name, parent, joint, z, parts = b[:5]
            rest_display = b[5] if len(b) > 5 else 0
            self.bones.append(dict(name=name, parent=parent, joint=joint, z=z, parts=list(parts),
                                   display=rest_display if parts else -1))
        # the file lists parents before children; keep the source order otherwise
        ordered, seen = [], set()
        pending = list(self.bones)
        while pending:
            for b in pending:
                if b["parent"] is None or b["parent"] in seen:
                    ordered.append(b)
                    seen.add(b["name"])
                    pending.remove(b)
                    break
            else:
                raise ValueError("bone tree of %s has a cycle or a missing parent" % mod.NAME)
        self.bones = ordered
        self.by_name = {b["name"]: b for b in self.bones}
        assert len(self.by_name) == len(self.bones), "duplicate bone names in " + self.name
        # REST_ROT turns a bone's own axes at rest (degrees clockwise, a multiple of 90), for a
        # game that adds bones in that bone's frame; the bone's pictures and its children's stay
        # upright, and movements are still written in screen axes.
        rest_rot = getattr(mod, "REST_ROT", {})
        for b in self.bones:
            b["rot"] = rest_rot.get(b["name"], 0)
            assert b["rot"] % 90 == 0, "rest rotations are multiples of 90 degrees"
            b["cum"] = b["rot"] + (self.by_name[b["parent"]]["cum"] if b["parent"] else 0)
        for b in self.bones:
            assert b["parent"] is None or b["parent"] in self.by_name, b
        x, y, w, h = self.box
        assert abs(w * K - round(w * K)) < 1e-6 and abs(h * K - round(h * K)) < 1e-6, \
            "canvas of %s must be a multiple of 3 points" % self.name
        self.movements = mod.movements()
        self.frames = {}  # part -> frame png (per costume list)
        self.pivots = {}

    def frame_name(self, part):
        return "%s_%s.png" % (self.prefix, part)

    def part_owner(self):
        own = {}
        for b in self.bones:
            for p in b["parts"]:
                assert p not in own, "part %s used by two bones" % p
                own[p] = b
        return own

    # --- cutting -----------------------------------------------------------------------
    def cut(self, pool):
        """Rasterise each part of each costume on the whole canvas and crop all costumes of a
        part to one common box, so every costume has the same frame sizes and pivots."""
        own = self.part_owner()
        x0, y0, w, h = self.box
        cw, ch = int(round(w * K)), int(round(h * K))
        jobs = {}
        for ci, cost in enumerate(self.costumes):
            for part in own:
                d = Doc()
                self.mod.draw(d, part, cost)
                svg = d.svg(self.box)
                out = raster.cache_path("rigs", self.file, "c%d" % ci, part + "_full.png")
                jobs[(ci, part)] = pool.submit(_render_and_bbox, svg, out)
        full = {k: v.result() for k, v in jobs.items()}
        crops = {}
        for part, bone in own.items():
            boxes = [full[(ci, part)][1] for ci in range(len(self.costumes))]
            boxes = [b for b in boxes if b]
            if not boxes:
                raise ValueError("part %s of %s is empty in every costume" % (part, self.name))
            bx0 = max(0, min(b[0] for b in boxes) - 2)
            by0 = max(0, min(b[1] for b in boxes) - 2)
            bx1 = min(cw, max(b[0] + b[2] for b in boxes) + 2)
            by1 = min(ch, max(b[1] + b[3] for b in boxes) + 2)
            jx = (bone["joint"][0] - x0) * K
            jy = (bone["joint"][1] - y0) * K
            # keep the pivot inside the picture (pivots stay within 0-1)
            bx0 = min(bx0, int(jx) - 1)
            by0 = min(by0, int(jy) - 1)
            bx1 = max(bx1, int(jx) + 2)
            by1 = max(by1, int(jy) + 2)
            box = (bx0, by0, bx1 - bx0, by1 - by0)
            self.pivots[part] = ((jx - bx0) / box[2], 1.0 - (jy - by0) / box[3], box)
            for ci in range(len(self.costumes)):
                out = raster.cache_path("rigs", self.file, "c%d" % ci, part + ".png")
                crops[(ci, part)] = pool.submit(raster.crop, full[(ci, part)][0], box, out)
        for k, v in crops.items():
            self.frames.setdefault(k[0], {})[k[1]] = v.result()

    # --- writing -----------------------------------------------------------------------
    def rest_local(self, b):
        jx, jy = b["joint"]
        if b["parent"]:
            px, py = self.by_name[b["parent"]]["joint"]
        else:
            px, py = 0.0, 0.0
        return self.to_parent_axes(b, (jx - px) * K, -(jy - py) * K)

    def parent_cum(self, b):
        return self.by_name[b["parent"]]["cum"] if b["parent"] else 0

    def to_parent_axes(self, b, x, y):
        """A screen-axes offset (y up) in the axes of the bone's parent."""
        a = math.radians(self.parent_cum(b))
        c, s = math.cos(a), math.sin(a)
        return (c * x - s * y, s * x + c * y)

    def bounds(self):
        """Rest-pose union of display rectangles, armature units (y up)."""
        xs, ys = [], []
        for b in self.bones:
            if not b["parts"]:
                continue
            part = b["parts"][max(b["display"], 0)]
            px, py, (bx, by, bw, bh) = self.pivots[part]
            jx, jy = b["joint"]
            # picture corners relative to the joint, y up
            left = -px * bw
            bottom = -py * bh
            xs += [jx * K + left, jx * K + left + bw]
            ys += [-jy * K + bottom, -jy * K + bottom + bh]
        return [r2(min(xs)), r2(min(ys)), r2(max(xs) - min(xs)), r2(max(ys) - min(ys))]

    def to_json(self):
        bones = []
        for b in self.bones:
            x, y = self.rest_local(b)
            disp = []
            for part in b["parts"]:
                px, py, _ = self.pivots[part]
                disp.append({
                    "type": "frame", "name": self.frame_name(part), "pivotX": r4(px),
                    "pivotY": r4(py), "x": 0, "y": 0, "rotation": r2(-b["cum"]), "scaleX": 1, "scaleY": 1,
                })
            bones.append({
                "name": b["name"], "parent": b["parent"] or "", "x": r2(x), "y": r2(y),
                "rotation": r2(b["rot"]), "scaleX": 1, "scaleY": 1, "z": b["z"], "display": b["display"],
                "displays": disp,
            })
        movs = []
        for mv in self.movements:
            tracks = {}
            for bone in sorted(mv.tracks, key=lambda n: [b["name"] for b in self.bones].index(n)):
                if bone not in self.by_name:
                    raise ValueError("movement %s names unknown bone %s" % (mv.name, bone))
                tracks[bone] = [self.full_key(bone, fr, v, e) for fr, (v, e) in
                                sorted(mv.tracks[bone].items())]
                for k in tracks[bone]:
                    if not 0 <= k["frame"] <= mv.length:
                        raise ValueError("key outside movement %s" % mv.name)
            if mv.loop:
                for bone, keys in tracks.items():
                    if keys[-1]["frame"] != mv.length:
                        last = dict(keys[0])
                        last["frame"] = mv.length
                        keys.append(last)
            movs.append({
                "name": mv.name, "fps": mv.fps, "length": mv.length, "loop": mv.loop,
                "durationTo": mv.durationTo, "tracks": tracks,
                "events": [{"name": n, "frame": fr, "bone": bn} for fr, n, bn in sorted(mv.events)],
            })
        return {
            "name": self.name, "bounds": self.bounds(), "bones": bones, "movements": movs,
        }

    def full_key(self, bone, frame, vals, ease):
        b = self.by_name[bone]
        k = {"frame": frame}
        x, y = self.to_parent_axes(b, vals.get("x", 0) * K, vals.get("y", 0) * K)
        k["x"] = r2(x)
        k["y"] = r2(y)
        k["rotation"] = r2(vals.get("rotation", 0))
        # a bone turned a quarter at rest scales along the other screen axis
        sx, sy = vals.get("scaleX", 1), vals.get("scaleY", 1)
        if b["cum"] % 180 == 90:
            sx, sy = sy, sx
        k["scaleX"] = r4(sx)
        k["scaleY"] = r4(sy)
        k["opacity"] = int(round(vals.get("opacity", 255)))
        k["display"] = int(vals.get("display", b["display"]))
        k["z"] = int(vals.get("z", b["z"]))
        k["visible"] = bool(vals.get("visible", True))
        k["ease"] = ease
        return k


def _render_and_bbox(svg, out):
    raster.render_svg(svg, out)
    return out, raster.alpha_bbox(out)


def r2(v):
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def r4(v):
    v = round(float(v), 4)
    return int(v) if v == int(v) else v


def write_armature_file(rigs, outdir, pool):
    """Cut, pack and write one armature file holding the given rigs (normally one). Costume
    sheets beyond the first are written next to it."""
    arms = []
    sheets_written = []
    for rig in rigs:
        rig.cut(pool)
        layout = None
        for ci, frames in sorted(rig.frames.items()):
            base = rig.sheets[ci] if ci < len(rig.sheets) else "%s_%d" % (rig.file, ci + 1)
            named = {rig.frame_name(p): png for p, png in frames.items()}
            layout = sheet.write_sheet(base, named, outdir, layout)
            sheets_written.append(base)
        arms.append(rig.to_json())
    doc = {
        "format": "pelu-armature", "version": 1,
        "sheets": [rigs[0].sheets[0]] if len(rigs) == 1 else sorted({r.sheets[0] for r in rigs}),
        "armatures": arms,
    }
    path = os.path.join(outdir, rigs[0].file + ".json")
    with open(path, "w") as fh:
        fh.write(dump_json(doc))
    return path, sheets_written


def dump_json(doc):
    """Readable, stable JSON: objects and arrays that hold only plain values go on one line
    (a keyframe, a display, an event), everything else is indented."""

    def flat(v):
        if isinstance(v, dict):
            return all(not isinstance(x, (dict, list)) for x in v.values())
        if isinstance(v, list):
            return all(not isinstance(x, (dict, list)) for x in v)
        return True

    def enc(v, ind):
        if flat(v):
            return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
        pad = "  " * (ind + 1)
        if isinstance(v, dict):
            items = ["%s%s: %s" % (pad, json.dumps(k), enc(x, ind + 1)) for k, x in v.items()]
            return "{\n" + ",\n".join(items) + "\n" + "  " * ind + "}"
        items = [pad + enc(x, ind + 1) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + "  " * ind + "]"

    text = enc(doc, 0)
    json.loads(text)
    return text + "\n"
