"""Builds res/ from assets/ (see docs/assets.md). Run through assets/build."""

import importlib
import os
import shutil
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "assets"))

import catalog  # noqa: E402
from lib import jobs, raster, rig  # noqa: E402
from lib.svg import Doc  # noqa: E402

RES = os.path.join(ROOT, "res")
PIC = os.path.join(RES, "phone_en_pic")
GROUPS = ("pictures", "rigs", "particles", "sounds")


def build_rigs(names, pool):
    for n in names:
        mod = importlib.import_module("rigs." + n)
        path, sheets = rig.write_armature_file([rig.Rig(mod)], PIC, pool)
        print("  %-24s %s" % (os.path.basename(path), " ".join(s + ".png" for s in sheets)))


def render_picture(fname, box, draw, opaque):
    d = Doc()
    draw(d)
    tmp = raster.cache_path("pictures", fname)
    raster.render_svg(d.svg(box), tmp)
    raster.finish_png(tmp, os.path.join(PIC, fname), opaque=opaque)
    return fname


def build_pictures(mods, pool):
    futs = []
    for m in mods:
        mod = importlib.import_module("art." + m)
        for fname, box, draw, opaque in mod.pictures():
            futs.append(pool.submit(render_picture, fname, box, draw, opaque))
    names = [fu.result() for fu in futs]
    assert len(names) == len(set(names)), "two pictures share a file name"
    print("  %d pictures" % len(names))


def build_icons(pool):
    """The program's icon at every desktop size, into res/icons/NxN.png."""
    from art import corner
    d = Doc()
    corner.icon(d)

    def one(size):
        svg = d.svg(corner.ICON_BOX, scale=size / corner.ICON_BOX[2])
        tmp = raster.cache_path("icons", "%d.png" % size)
        raster.render_svg(svg, tmp)
        raster.finish_png(tmp, os.path.join(RES, "icons", "%dx%d.png" % (size, size)))

    for fu in [pool.submit(one, s) for s in corner.ICON_SIZES]:
        fu.result()
    print("  %d icon sizes" % len(corner.ICON_SIZES))


def build_particles(mods):
    from lib import particles
    n = 0
    for m in mods:
        mod = importlib.import_module("particles." + m)
        for fname, spec in mod.particles():
            particles.write(os.path.join(PIC, fname), spec)
            n += 1
    print("  %d particle files" % n)


def build_sounds(mods, pool):
    from lib import audio
    for m in mods:
        mod = importlib.import_module("sounds." + m)
        audio.build_module(mod, RES, pool)


def main(argv):
    t0 = time.time()
    sel = {}
    for a in argv:
        g, _, names = a.partition(":")
        if g not in GROUPS:
            sys.exit("unknown group %r (groups: %s)" % (g, ", ".join(GROUPS)))
        sel.setdefault(g, set()).update(n for n in names.split(",") if n)
    full = not sel
    if full:
        for d in os.listdir(RES) if os.path.isdir(RES) else []:
            if d.startswith("phone_") or d.startswith("music_"):
                shutil.rmtree(os.path.join(RES, d))
    os.makedirs(PIC, exist_ok=True)

    def want(group, items):
        if full:
            return list(items)
        if group not in sel:
            return []
        return [i for i in items if not sel[group] or i in sel[group]]

    with jobs.pool() as pool:
        if want("pictures", catalog.PICTURES):
            print("pictures")
            build_pictures(want("pictures", catalog.PICTURES), pool)
            if full or not sel["pictures"] or "corner" in sel["pictures"]:
                build_icons(pool)
        if want("rigs", catalog.RIGS):
            print("rigs")
            build_rigs(want("rigs", catalog.RIGS), pool)
        if want("particles", catalog.PARTICLES):
            print("particles")
            build_particles(want("particles", catalog.PARTICLES))
        if want("sounds", catalog.SOUNDS):
            print("sounds")
            build_sounds(want("sounds", catalog.SOUNDS), pool)
    print("done in %.0f s" % (time.time() - t0))


if __name__ == "__main__":
    main(sys.argv[1:])
