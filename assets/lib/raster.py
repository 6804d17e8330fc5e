"""Rasterising and PNG handling: rsvg-convert for SVG, ImageMagick for trimming, cropping,
composing and the final stripped, maximally compressed PNG (no time stamps, so rebuilds are
byte-identical)."""

import hashlib
import os
import struct
import subprocess
import zlib

CACHE = os.environ.get("PELU_ASSET_CACHE", "/tmp/pelu-asset-cache")
PNG_OUT = [
    "-strip",
    "-define", "png:exclude-chunks=date,time",
    "-define", "png:compression-level=9",
    "-define", "png:compression-strategy=1",
    "-define", "png:compression-filter=5",
]


def run(cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)
    if r.returncode != 0:
        raise RuntimeError("command failed: %s\n%s" % (" ".join(cmd[:6]), r.stderr.decode()[-2000:]))
    return r.stdout


def cache_path(*parts):
    p = os.path.join(CACHE, *parts)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p


def render_svg(svg_text, out_png):
    """Rasterise SVG text to out_png. Results are cached by the text's hash, so an unchanged
    picture is not rendered twice within one cache."""
    h = hashlib.sha1(svg_text.encode()).hexdigest()[:16]
    svg_path = cache_path("svg", h + ".svg")
    png_path = cache_path("svg", h + ".png")
    if not os.path.exists(png_path):
        with open(svg_path, "w") as fh:
            fh.write(svg_text)
        run(["rsvg-convert", svg_path, "-o", png_path + ".tmp"])
        os.replace(png_path + ".tmp", png_path)
    os.makedirs(os.path.dirname(out_png) or ".", exist_ok=True)
    if os.path.abspath(out_png) != png_path:
        with open(png_path, "rb") as a, open(out_png, "wb") as b:
            b.write(a.read())
    return out_png


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    w, h = struct.unpack(">II", head[16:24])
    return w, h


def alpha_bbox(path):
    """(x, y, w, h) of the non-transparent pixels, or None when the picture is empty."""
    out = run(["convert", path, "-alpha", "extract", "-format", "%@", "info:"]).decode().strip()
    # "WxH+X+Y"
    wh, x, y = out.split("+")
    w, h = wh.split("x")
    w, h, x, y = int(w), int(h), int(x), int(y)
    if w <= 1 and h <= 1:
        # ImageMagick reports a 1x1 box for an empty picture; check it really is empty
        mean = float(run(["convert", path, "-alpha", "extract", "-format", "%[fx:maxima]", "info:"]))
        if mean == 0:
            return None
    return (x, y, w, h)


def crop(src, box, dst):
    x, y, w, h = box
    run(["convert", src, "-background", "none", "-extent", "%dx%d%+d%+d" % (w, h, x, y),
         "+repage"] + PNG_OUT + ["PNG32:" + dst])
    return dst


def finish_png(src, dst, opaque=False):
    """Write the shipped PNG: stripped, best compression; opaque pictures drop the alpha
    channel (smaller files for full-screen backgrounds)."""
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    kind = "PNG24:" if opaque else "PNG32:"
    extra = ["-background", "white", "-alpha", "remove", "-alpha", "off"] if opaque else []
    run(["convert", src] + extra + PNG_OUT + [kind + dst])
    return dst


def compose(size, items, dst):
    """Compose pictures onto a transparent canvas: items = [(png, x, y)]."""
    cmd = ["convert", "-size", "%dx%d" % size, "xc:none"]
    for png, x, y in items:
        cmd += [png, "-geometry", "%+d%+d" % (x, y), "-composite"]
    cmd += PNG_OUT + ["PNG32:" + dst]
    run(cmd)
    return dst


def blank_png(w, h, dst):
    """A fully transparent RGBA PNG written directly (for parts that are empty in a costume)."""
    raw = b"".join(b"\x00" + b"\x00" * (4 * w) for _ in range(h))
    def chunk(t, data):
        c = struct.pack(">I", len(data)) + t + data
        return c + struct.pack(">I", zlib.crc32(t + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(dst, "wb") as fh:
        fh.write(png)
    return dst
