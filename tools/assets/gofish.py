"""The Go Fish table's own ornaments. Its cards and its carpet are drawn with the others."""

from drawing import *


def _sign():
    ropes = line("M60 0V84M240 0V84", PALE_GOLD, 6) + line("M60 0V84M240 0V84", darker(GOLD, 0.4), 2)
    board = rect(14, 78, 272, 100, "#000000", opacity=0.3, radius=30)
    board += rect(14, 70, 272, 100, linear(lighter(NIGHT, 0.15), darker(NIGHT, 0.35)), GILT, 6, radius=30)
    studs = circle(60, 72, 9, GILT) + circle(240, 72, 9, GILT)
    return ropes + board + studs + place(fish(96), 150, 44, turn=12)


def _card_shadow():
    rings = (rect(inset, inset + 3, 238 - 2 * inset, 319 - 2 * inset, "#040A26", opacity=0.09, radius=32 - inset)
             for inset in range(2, 15, 3))
    return "".join(rings)


def build():
    save("gofish/fish", 128, 128, fish(104), centred=True)
    save("gofish/sign", 300, 190, _sign())
    save("gofish/card_shadow", 238, 322, _card_shadow())
    bubble = circle(0, 0, 28, WHITE, opacity=0.12) + circle(0, 0, 28, "none", "#BFEFFF", 3, 0.7)
    save("gofish/bubble", 64, 64, bubble + line("M-17 -6A18 18 0 0 1 -5 -18", WHITE, 4), centred=True)
