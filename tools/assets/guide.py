"""What the guided Hokm match points with."""

from drawing import *

GLOVE = ("M-14 -104C-14 -126 18 -126 18 -104V-44C22 -58 46 -56 48 -36C54 -48 76 -44 76 -24C84 -32 102 -28 102 -8V24"
         "C102 54 88 66 82 86H-4C-14 62 -44 40 -62 6C-72 -14 -48 -28 -34 -10L-14 14Z")


def pointing_hand():
    creases = "".join(line(f"M{x} {y}v26", INK, 5, 0.55) for x, y in ((18, -42), (48, -34), (76, -22)))
    cuff = rect(-14, 80, 106, 40, shaded(TURQUOISE), INK, 6, radius=12) + place(path(star(15), GILT, INK, 2), 39, 100)
    return place(path(GLOVE, INK, opacity=0.3), 6, 8) + path(GLOVE, PAPER, INK, 6) + creases + cuff


def build():
    save("guide/hand", 256, 256, pointing_hand(), centred=True)
    rings = circle(0, 0, 108, "none", INK, 18, 0.5) + circle(0, 0, 108, "none", GOLD, 10) + circle(0, 0, 122, "none", IVORY, 3)
    save("guide/touch", 256, 256, rings, centred=True)
