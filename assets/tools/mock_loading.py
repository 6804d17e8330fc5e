"""Mock of the loading scene (see tools/mock.py)."""


def scene(m, t="0"):
    W = m.W
    m.bg("loading_bg.png")
    m.picture("loading_head.png", W / 2 - 50, 76.8)
    for i in range(1, 4):
        m.picture("loading_dot_%d.png" % i, W / 2 - 50 + 140 + 43 * i, 76.8 + (28 if i == 2 else 0))
    m.armature("loading.json", W / 2 - 15, 300, 0.9, "loading", float(t), z=3)
