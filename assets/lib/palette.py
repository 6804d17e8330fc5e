"""The game's palette. Every picture takes its colours from here so the whole game stays one
family: warm dark outlines, saturated but soft character colours, calm pastel scenery."""

OUTLINE = "#3a2438"  # warm aubergine instead of black: bold but friendly
OUTLINE_SOFT = "#5b4257"
WHITE = "#ffffff"
SNOW = "#f7f4ef"
SHADE_WHITE = "#ddd6e3"
BLUSH = "#ff8fa3"
EYE = "#2d1b2e"
EYE_SHINE = "#ffffff"
MOUTH = "#8c2f45"
TONGUE = "#ff7a8a"

# accent colours (UI, props, confetti)
RED = "#ff5a5f"
RED_D = "#d63d4a"
ORANGE = "#ff9f43"
ORANGE_D = "#e67e22"
YELLOW = "#ffd93d"
YELLOW_D = "#f0b429"
GREEN = "#6bcb77"
GREEN_D = "#3fa55a"
TEAL = "#4ecdc4"
TEAL_D = "#2fa39b"
BLUE = "#4d96ff"
BLUE_D = "#2f6fd0"
PURPLE = "#9b7bff"
PURPLE_D = "#7353d6"
PINK = "#ff8fc7"
PINK_D = "#e0609f"
BROWN = "#a8734a"
BROWN_D = "#7f5233"
WOOD = "#e2b07a"
WOOD_D = "#c48a52"

# pastel scenery
SKY = "#cdeefb"
SKY_D = "#a9dcf2"
MINT = "#d8f3e4"
MINT_D = "#bfe6d1"
CREAM = "#fff4dc"
CREAM_D = "#f6e2bb"
PEACH = "#ffe1d0"
PEACH_D = "#f8c9b0"
LILAC = "#e9e1fb"
LILAC_D = "#d6cbf3"
FLOOR = "#f3d9b1"
FLOOR_D = "#e6c493"
GRASS = "#bfe8a6"
GRASS_D = "#9bd37e"

CONFETTI = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, TEAL]


def mix(a, b, t):
    """Blend two #rrggbb colours: t = 0 gives a, 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def darker(c, t=0.22):
    return mix(c, "#2a1030", t)


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)
