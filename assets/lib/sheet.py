"""Shelf packer and property-list writer for sprite sheets (docs/sheet-format.md)."""

import os

from . import raster

PAD = 2


def pack(sizes, max_w=2048):
    """sizes: {name: (w, h)} -> (texture (w, h), {name: (x, y)}). Tallest first, then by name;
    the width is the smallest power of two that keeps the sheet roughly square."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    area = sum((w + 2 * PAD) * (h + 2 * PAD) for w, h in sizes.values())
    widest = max(w for w, _ in sizes.values()) + 2 * PAD
    width = 64
    while width < widest or width * width < area * 1.15:
        width *= 2
    width = min(width, max_w)
    if widest > width:
        raise ValueError("frame wider than the largest sheet")
    pos = {}
    x = y = 0
    shelf_h = 0
    for n in order:
        w, h = sizes[n]
        if x + w + 2 * PAD > width:
            x = 0
            y += shelf_h
            shelf_h = 0
        pos[n] = (x + PAD, y + PAD)
        x += w + 2 * PAD
        shelf_h = max(shelf_h, h + 2 * PAD)
    height = y + shelf_h
    height = (height + 3) // 4 * 4
    if height > max_w:
        raise ValueError("sheet taller than %d" % max_w)
    return (width, height), pos


def plist_text(texture_name, size, frames):
    """frames: list of (name, x, y, w, h) in pixel coordinates, top-left origin."""
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
        '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
        "    <key>frames</key>",
        "    <dict>",
    ]
    for name, x, y, w, h in sorted(frames):
        out += [
            "        <key>%s</key>" % name,
            "        <dict>",
            "            <key>frame</key>",
            "            <string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
            "            <key>offset</key>",
            "            <string>{0,0}</string>",
            "            <key>rotated</key>",
            "            <false/>",
            "            <key>sourceColorRect</key>",
            "            <string>{{0,0},{%d,%d}}</string>" % (w, h),
            "            <key>sourceSize</key>",
            "            <string>{%d,%d}</string>" % (w, h),
            "        </dict>",
        ]
    out += [
        "    </dict>",
        "    <key>metadata</key>",
        "    <dict>",
        "        <key>format</key>",
        "        <integer>2</integer>",
        "        <key>realTextureFileName</key>",
        "        <string>%s</string>" % texture_name,
        "        <key>size</key>",
        "        <string>{%d,%d}</string>" % size,
        "        <key>textureFileName</key>",
        "        <string>%s</string>" % texture_name,
        "    </dict>",
        "</dict>",
        "</plist>",
    ]
    return "\n".join(out) + "\n"


def write_sheet(base, frame_pngs, outdir, layout=None):
    """frame_pngs: {frame name: png path}. Writes <base>.png and <base>.plist into outdir and
    returns the layout so costume sheets can reuse it (same names, same sizes)."""
    sizes = {n: raster.png_size(p) for n, p in frame_pngs.items()}
    if layout is None:
        layout = pack(sizes)
    size, pos = layout
    items = [(frame_pngs[n], pos[n][0], pos[n][1]) for n in sorted(frame_pngs)]
    tmp = raster.cache_path("sheets", base + ".png")
    raster.compose(size, items, tmp)
    raster.finish_png(tmp, os.path.join(outdir, base + ".png"))
    frames = [(n, pos[n][0], pos[n][1], sizes[n][0], sizes[n][1]) for n in frame_pngs]
    with open(os.path.join(outdir, base + ".plist"), "w") as fh:
        fh.write(plist_text(base + ".png", size, frames))
    return layout
