"""Effect pictures: the achievement icon (a gold medal with a heart) and the particle textures
(a soft sparkle, a star, a heart, a confetti square, a soft glow)."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, star, heart, cross


def medal(d):
    """Achievement icon, 150 x 180 points: ribbon and a gold medal with a heart and a paw."""
    cx = 75
    for sgn, col, col_d in ((-1, P.BLUE, P.BLUE_D), (1, P.RED, P.RED_D)):
        rib = poly([(cx + sgn * 6, 0), (cx + sgn * 46, 0), (cx + sgn * 24, 80), (cx - sgn * 10, 74)])
        d.shape(rib, col, col_d, off=(-3, -3), sw=5)
    d.fill(circle(cx, 112, 64), "#000000", 0.12)
    d.shape(circle(cx, 108, 62), "#ffd54a", "#f0b429", off=(-6, -7), sw=6,
            hl=(ellipse(cx - 24, 78, 18, 9, -30), 0.6))
    d.stroke(circle(cx, 108, 48), "#f7c23a", 5)
    teeth = []
    for k in range(24):
        a = 2 * math.pi * k / 24
        r = 48 if k % 2 == 0 else 44
        teeth.append((cx + r * math.cos(a), 108 + r * math.sin(a)))
    d.stroke(poly(teeth), "#e9a91f", 2.5, opacity=0.8)
    d.shape(heart(cx, 108, 26), P.RED, P.RED_D, off=(-3, -3), sw=4.5)
    d.fill(cross(cx, 106, 10), P.WHITE)
    for sx, sy in ((cx - 52, 58), (cx + 56, 64)):
        d.fill(star(sx, sy, 9, 3.5, n=4, rot=0), "#ffffff")


def sparkle(d):
    """Soft four-point sparkle with a glow, 64 points; white so particles can tint it."""
    c = 32
    d.raw('<defs><radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="0.9"/>'
          '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>')
    d.raw('<circle cx="%d" cy="%d" r="30" fill="url(#g)"/>' % (c, c))
    d.fill(star(c, c, 30, 6, n=4, rot=-90, round_k=0.5), "#ffffff")


def glow(d):
    c = 32
    d.raw('<defs><radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="1"/>'
          '<stop offset="0.4" stop-color="#fff" stop-opacity="0.6"/>'
          '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>')
    d.raw('<circle cx="%d" cy="%d" r="32" fill="url(#g)"/>' % (c, c))


def star_tex(d):
    """Outlined star in white (tinted by the particle colour) with a thin dark rim."""
    d.shape(star(24, 25, 21, 10, round_k=0.9), "#ffffff", "#e6e6e6", off=(-2, -2), sw=3, outline="#6b5a6b")


def heart_tex(d):
    d.shape(heart(24, 24, 19), "#ffffff", "#e6e6e6", off=(-2, -2), sw=3, outline="#6b5a6b")


def square_tex(d):
    d.shape(rrect(4, 8, 24, 16, 3), "#ffffff", "#e6e6e6", off=(-2, -2), sw=2.5, outline="#6b5a6b")


def pictures():
    return [
        ("achievement.png", (0, 0, 150, 180), medal, False),
        ("particle_sparkle.png", (0, 0, 63, 63), sparkle, False),
        ("particle_glow.png", (0, 0, 63, 63), glow, False),
        ("particle_star.png", (0, 0, 48, 48), star_tex, False),
        ("particle_heart.png", (0, 0, 48, 48), heart_tex, False),
        ("particle_square.png", (0, 0, 33, 33), square_tex, False),
    ]
