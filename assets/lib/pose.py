"""Reference sampler for armature JSON and a pose renderer for checking rigs by eye.

This follows docs/armature-format.md literally (rest pose + keyframe offsets, clockwise
rotations, y up, z order), so what it draws is what the engine must draw. `contact_sheet`
renders chosen frames of chosen movements side by side into one PNG."""

import math
import os

from . import raster
from .rig import ease_fn
from .svg import f


def mat_mul(a, b):
    return (
        a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
        a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
        a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5],
    )


def local_mat(x, y, rot, sx, sy):
    c = math.cos(math.radians(rot))
    s = math.sin(math.radians(rot))
    # T * R(clockwise, y up) * S ; matrix layout (a b c d e f) maps (px,py) ->
    # (a*px + c*py + e, b*px + d*py + f)
    return (c * sx, -s * sx, s * sy, c * sy, x, y)


def sample_track(keys, t):
    if t <= keys[0]["frame"]:
        return dict(keys[0])
    if t >= keys[-1]["frame"]:
        return dict(keys[-1])
    for a, b in zip(keys, keys[1:]):
        if a["frame"] <= t < b["frame"]:
            u = (t - a["frame"]) / float(b["frame"] - a["frame"])
            w = ease_fn(a["ease"], u)
            out = dict(a)
            for k in ("x", "y", "rotation", "scaleX", "scaleY", "opacity"):
                out[k] = a[k] + (b[k] - a[k]) * w
            return out
    return dict(keys[-1])


def pose(arm, movement, t):
    """[(bone, world matrix, display index, opacity, visible, z)] at frame t (None = rest)."""
    mv = None
    if movement:
        mv = next(m for m in arm["movements"] if m["name"] == movement)
    world = {}
    out = []
    for i, b in enumerate(arm["bones"]):
        x, y, rot, sx, sy = b["x"], b["y"], b["rotation"], b["scaleX"], b["scaleY"]
        disp, op, vis, z = b["display"], 255, True, b["z"]
        if mv and b["name"] in mv["tracks"]:
            k = sample_track(mv["tracks"][b["name"]], t)
            x += k["x"]
            y += k["y"]
            rot += k["rotation"]
            sx *= k["scaleX"]
            sy *= k["scaleY"]
            disp, op, vis, z = k["display"], k["opacity"], k["visible"], k["z"]
        m = local_mat(x, y, rot, sx, sy)
        if b["parent"]:
            m = mat_mul(world[b["parent"]], m)
        world[b["name"]] = m
        out.append((i, b, m, disp, op, vis, z))
    out.sort(key=lambda e: (e[6], e[0]))
    return out


def svg_items(arm, frames_dir, movement, t, sizes):
    """SVG <image> elements drawing the pose, in armature units with y flipped for SVG."""
    items = []
    for _, b, m, disp, op, vis, _ in pose(arm, movement, t):
        if disp < 0 or not vis or op <= 0 or not b["displays"]:
            continue
        d = b["displays"][disp]
        w, h = sizes[d["name"]]
        dm = mat_mul(m, local_mat(d["x"], d["y"], d["rotation"], d["scaleX"], d["scaleY"]))
        # image pixel (u, v down) -> local y-up: (u - px*w, (1-py)*h - v)
        a = (1, 0, 0, -1, -d["pivotX"] * w, (1 - d["pivotY"]) * h)
        full = mat_mul((1, 0, 0, -1, 0, 0), mat_mul(dm, a))
        items.append('<image href="%s" width="%d" height="%d" opacity="%s" '
                     'transform="matrix(%s)"/>' % (os.path.join(frames_dir, d["name"]), w, h,
                                                   f(op / 255.0), " ".join(f(v) for v in full)))
    return items


def contact_sheet(arm, frames_dir, shots, out_png, cell=(500, 560), origin=(250, 480),
                  scale=0.5, bg="#f4efe6"):
    """shots: [(movement or None, frame)]; frames_dir holds one PNG per frame name."""
    sizes = {}
    for b in arm["bones"]:
        for d in b["displays"]:
            sizes[d["name"]] = raster.png_size(os.path.join(frames_dir, d["name"]))
    cw, ch = cell
    cols = min(len(shots), 6)
    rows = (len(shots) + cols - 1) // cols
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (cw * cols, ch * rows, bg)]
    for i, (mv, t) in enumerate(shots):
        cx = (i % cols) * cw + origin[0]
        cy = (i // cols) * ch + origin[1]
        body.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#c9b9a6" stroke-width="1"/>'
                    % (cx - 200, cy, cx + 200, cy))
        body.append('<g transform="translate(%d,%d) scale(%s)">' % (cx, cy, f(scale)))
        body += svg_items(arm, frames_dir, mv, t, sizes)
        body.append("</g>")
        body.append('<circle cx="%d" cy="%d" r="3" fill="#e33"/>' % (cx, cy))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'
           % (cw * cols, ch * rows, "".join(body)))
    path = os.path.join(frames_dir, "_contact.svg")
    with open(path, "w") as fh:
        fh.write(svg)
    raster.run(["rsvg-convert", path, "-o", out_png])
    return out_png


def render_pose(arm, frames_dir, movement, t, scale, out_png, flip=False):
    """Draws one pose alone at `scale` design points per armature unit... i.e. engine scale;
    returns (png, origin x, origin y) where origin is the registration point in the PNG."""
    sizes = {}
    for b in arm["bones"]:
        for d in b["displays"]:
            sizes[d["name"]] = raster.png_size(os.path.join(frames_dir, d["name"]))
    bx, by, bw, bh = arm["bounds"]
    pad = 220
    k = scale * 4.0 / 3.0  # output pixels per armature unit (the mock is drawn at 4/3 px/pt)
    w = int((bw + 2 * pad) * k)
    h = int((bh + 2 * pad) * k)
    ox = (-bx + pad) * k
    oy = (by + bh + pad) * k
    sx = -k if flip else k
    body = ['<g transform="translate(%s,%s) scale(%s,%s)">' % (f(ox if not flip else w - ox), f(oy), f(sx), f(k))]
    body += svg_items(arm, frames_dir, movement, t, sizes)
    body.append("</g>")
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % (w, h, "".join(body))
    path = out_png + ".svg"
    with open(os.path.join(frames_dir, "_pose.svg"), "w") as fh:
        fh.write(svg)
    raster.run(["rsvg-convert", os.path.join(frames_dir, "_pose.svg"), "-o", out_png])
    return out_png, (ox if not flip else w - ox), oy
