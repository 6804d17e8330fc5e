"""Mock of the scrape treatment (see tools/mock.py) at the game's positions: the leg, the layers
to wipe, the debris and a tool, in one of its phases.

    python3 assets/tools/mock.py trip /tmp/trip.png 1136 [phase 1|2|3|4]

Phase 1: the cotton bud over the knee; 2: the blood wiped, the dabber at work; 3: the tray, the
plasters and the outline; 4: the plaster stuck on."""

import os

from lib import raster
from tools import mock


def rotated(m, name, x, y, scale, rot, z=0):
    """A centred picture turned clockwise by rot degrees (the engine's sense)."""
    src = os.path.join(mock.PIC, name)
    png = raster.cache_path("mock", "%s_%s_r%s.png" % (name, scale, rot))
    w, h = raster.png_size(src)
    raster.run(["convert", src, "-resize", "%dx%d!" % (w * scale, h * scale), "-background", "none",
                "-rotate", str(rot), png])
    rw, rh = raster.png_size(png)
    X, Y = m.px(x, y)
    m.n += 1
    m.items.append((z, m.n, png, X - rw / 2, Y - rh / 2))


def box(m, x, y, w, h, z=90):
    """A translucent red rectangle, lower-left (x, y), to check where a brush erases."""
    png = raster.cache_path("mock", "box_%dx%d.png" % (w, h))
    raster.run(["convert", "-size", "%dx%d" % (w * 4 / 3, h * 4 / 3), "xc:#ff000066", png])
    X, Y = m.px(x, y + h)
    m.n += 1
    m.items.append((z, m.n, png, X, Y))


def scene(m, phase="1", brushes=""):
    W = m.W
    cx, cy = W / 2, 320
    right = W
    L = (cx - 150, cy + 90)
    m.bg("treatment_bg_1.png")
    m.picture("back.png", 0.06 * W, 0.91 * 640, 0.55, z=99)
    m.picture("trip_leg.png", L[0], L[1], 0.8)
    if phase in ("1", "2", "3"):
        m.picture("trip_water.png", L[0] + 48, L[1] + 35, 0.65)
    if phase in ("1", "2"):
        m.picture("trip_dirt.png", L[0] + 48, L[1] + 35, 0.65)
    if phase == "1":
        m.picture("trip_blood.png", L[0] + 50, L[1] + 40)
        m.picture("trip_stone_big.png", L[0] + 80, L[1] + 70)
        m.picture("trip_stone_small.png", L[0] + 20, L[1] + 35)
        m.picture("trip_twig_big.png", L[0] + 100, L[1] - 10, 0.9)
        m.picture("trip_twig_small.png", L[0], L[1] + 80)
    m.picture("trip_wound.png", L[0] + 50, L[1] + 35, z=20)
    if phase == "1":
        # the bud held so its brush (27 x 63, 75 points above the finger) is on the knee
        T = (L[0] + 70, L[1] - 30)
        m.picture("trip_cotton_bud.png", T[0], T[1], 0.6, z=21)
        if brushes:
            box(m, T[0] + 53 - 70.5, T[1] + 128 - 85.5, 27, 63)
        m.picture("trip_cotton_bud.png", right - 72 * 0.6 - 40, cy - 100, 0.6, z=21)
    if phase == "2":
        T = (L[0] + 50 + 120, L[1] + 35 - 50)
        m.picture("trip_disinfectant.png", T[0], T[1], 0.65, z=21)
        if brushes:
            box(m, T[0] - 27 - 90, T[1] + 128 - 126, 60, 60)
    if phase == "3":
        tx = right - 270 * 0.6 + 20
        m.picture("trip_tray.png", tx, cy - 100, 0.6)
        for k, dy in enumerate((100, 50, 0, -50, -100)):
            m.picture("trip_plaster_%d.png" % (k + 1), tx, cy - 100 + dy, 0.6, z=21)
        rotated(m, "trip_plaster_outline.png", L[0] + 50, L[1] + 35, 0.9, 100)
    if phase == "4":
        rotated(m, "trip_plaster_2.png", L[0] + 50, L[1] + 35, 0.9, 100, z=21)
