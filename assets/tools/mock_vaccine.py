"""Mock of the vaccination (see tools/mock.py): the fennec at P = (cx, cy - 100) at 0.7, the cotton
and the syringe waiting, and with "areas" the wipe area and the two tap areas (drawn unturned).

    python3 assets/tools/mock.py vaccine /tmp/v.png 1136 [movement] [frame] [areas]"""

from tools.mock_trip import box


def scene(m, movement="idle", frame="0", areas=""):
    W = m.W
    cx, cy = W / 2, 320
    px, py = cx, cy - 100
    m.bg("treatment_bg_6.png")
    m.picture("back.png", 0.06 * W, 0.91 * 640, 0.55, z=99)
    m.armature("vaccine_patient.json", px, py, 0.7, movement, float(frame))
    if movement == "idle":
        m.picture("vaccine_cotton.png", W - 100 - 20, cy - 100, 0.4, z=4)
        m.armature("vaccine_syringe.json", px - 243, py + 32, 0.7, "idle", 0, z=4)
    if areas:
        box(m, px - 118, py - 1, 50, 50)
        box(m, px - 290, py + 84, 60, 60)
        box(m, px - 268, py + 72, 35, 60)
