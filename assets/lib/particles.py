"""Writes particle files (docs/particle-format.md). Sources give only what differs from the
defaults; the writer fills in every field so the files are explicit."""

import json

DEFAULTS = {
    "format": "pelu-particles", "version": 1, "texture": "", "mode": "gravity", "duration": -1,
    "emissionRate": 10, "maxParticles": 100, "life": 1, "lifeVar": 0, "angle": 90, "angleVar": 0,
    "speed": 100, "speedVar": 0, "gravityX": 0, "gravityY": 0, "radialAccel": 0, "radialAccelVar": 0,
    "tangentialAccel": 0, "tangentialAccelVar": 0, "startRadius": 0, "startRadiusVar": 0,
    "endRadius": 0, "endRadiusVar": 0, "rotatePerSecond": 0, "rotatePerSecondVar": 0,
    "startSize": 32, "startSizeVar": 0, "endSize": 32, "endSizeVar": 0, "startSpin": 0,
    "startSpinVar": 0, "endSpin": 0, "endSpinVar": 0, "startColor": [1, 1, 1, 1],
    "startColorVar": [0, 0, 0, 0], "endColor": [1, 1, 1, 0], "endColorVar": [0, 0, 0, 0],
    "additive": False, "posVarX": 0, "posVarY": 0, "autoRemove": True,
}


def write(path, spec):
    unknown = set(spec) - set(DEFAULTS)
    if unknown:
        raise ValueError("unknown particle fields %s in %s" % (sorted(unknown), path))
    if not spec.get("texture"):
        raise ValueError("particle file %s names no texture" % path)
    doc = dict(DEFAULTS)
    doc.update(spec)
    if doc["mode"] not in ("gravity", "radial"):
        raise ValueError("bad mode in " + path)
    with open(path, "w") as fh:
        fh.write(json.dumps(doc, indent=2) + "\n")
