"""Mock of the title screen (see tools/mock.py)."""


def scene(m, t="0"):
    W = m.W
    m.bg("title_bg.png")
    for design, x, y, s in (("a", 80, 650, 1), ("b", 220, 655, 1), ("a", 500, 650, 1), ("b", 405, 705, 1),
                            ("a", 800, 660, 0.8), ("b", 980, 655, 1)):
        m.bgchild("title_star_%s.png" % design, x, y, s, anchor=(0.5, 1))
    m.armature("title_doctor.json", W / 2 - 160, 220, 0.8, "idle", 60)
    m.armature("title_logo.json", W / 2 + 150, 555, 0.9, "idle", 0)
    m.armature("title_play.json", W / 2 + 150, 240, 0.8, "idle", 0)
    m.armature("title_bunny.json", W / 2 + 330, 70, 0.9, "idle", 0)
    m.armature("title_snail.json", W / 2 - 360, 60, 0.9, "idle", 0)
