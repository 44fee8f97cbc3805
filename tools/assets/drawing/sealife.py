"""The creatures of the Go Fish pack, one for each rank, about 100 units across."""

from .objects import *


def _body(outline, colour):
    return path(outline, shaded(colour, 0.28), darker(colour, 0.5), 1.5)


def _limb(outline, colour, width):
    return line(outline, darker(colour, 0.5), width + 3) + line(outline, colour, width)


def _smile(y, spread=10):
    return place(mirrored(circle(spread, 0, 5.5, WHITE) + circle(spread - 0.5, 0.5, 3.2, INK))
                 + line("M-6 9Q0 15 6 9", INK, 1.8), 0, y)


def _crab():
    side = (_limb("M22 12L40 14L46 26M20 18L34 26L36 36M22 0Q38 -4 36 -20", SCARLET, 4)
            + _body("M36 -16C18 -22 24 -42 32 -44L36 -30L44 -42C54 -32 48 -18 36 -16Z", SCARLET))
    return mirrored(side) + _body(symmetric("M0 -14C36 -14 42 28 0 28"), "#F0583C") + _smile(0)


def _starfish():
    return (path(star(48, 5, 0.46), SAFFRON, BRONZE, 9) + path(star(48, 5, 0.46), shaded(SAFFRON), SAFFRON, 6)
            + around(circle(0, 0, 2.2, IVORY) + circle(0, -10, 1.6, IVORY), 5, 27) + _smile(-3, 8))


def _jellyfish():
    return (row(_limb("M0 0q-8 12 0 22t0 24", ROSE, 3), 4, (-21, 0), (21, 0))
            + _body("M-38 2C-42 -58 42 -58 38 2q-9.5 10 -19 0q-9.5 10 -19 0q-9.5 10 -19 0q-9.5 10 -19 0Z", ROSE)
            + _smile(-18))


def _turtle():
    flippers = mirrored(_body("M20 -16Q44 -30 50 -2Q36 -10 24 -2ZM18 24Q38 28 34 46Q20 42 12 32Z", "#8FD08A"))
    return (flippers + _body(disc(0, -34, 17), "#8FD08A") + _body(symmetric("M0 -20C40 -20 38 42 0 42"), EMERALD)
            + place(line(star(13, 3, 1), PALE_GOLD, 1.6) + around(line("M0 0V-14", PALE_GOLD, 1.6), 6, 13), 0, 10)
            + place(_smile(0), 0, -38, 0.75))


def _octopus():
    arms = mirrored(_limb("M6 8Q6 44 20 42M14 6Q24 36 40 28M20 0Q40 18 46 0", "#9A63D6", 8))
    return arms + _body(symmetric("M0 -46C38 -46 36 14 0 16"), "#9A63D6") + _smile(-12)


def _shell():
    ribs = "".join(place(_body("M0 0L-13 -56Q0 -74 13 -56Z", "#F7A98F"), 0, 30, turn=turn)
                   for turn in (-46, 46, -23, 23, 0))
    return ribs + _body("M-40 20Q0 8 40 20Q30 44 0 44Q-30 44 -40 20Z", "#E8806A") + jewel(0, 12, 13, "#E9E4F7")


def _whale():
    return (line("M-14 -24V-38Q-18 -50 -28 -42M-14 -38Q-10 -50 0 -42", "#3FA9F0", 3)
            + _body("M-48 8C-48 -34 8 -30 20 2Q32 6 32 -10Q20 -16 22 -28Q32 -26 36 -20Q42 -26 52 -24Q52 -12 42 -8"
                    "C44 46 -48 48 -48 8Z", "#3F7BE0")
            + path("M-45 18Q-14 26 16 28Q-30 44 -45 18Z", IVORY) + circle(-24, 4, 5, WHITE) + circle(-25, 4, 3, INK))


def _puffer():
    return (mirrored(_body("M30 6L50 -6Q58 10 48 24Z", SCARLET)) + _body(star(44, 20, 0.8), DEEP_GOLD)
            + _body(disc(0, 0, 36), GOLD) + path("M-31 14Q0 24 31 14C18 42 -18 42 -31 14Z", IVORY)
            + _smile(-6, 14))


def _seahorse():
    return (_body("M12 -8L32 -14Q36 2 30 14L12 10ZM-4 -42L4 -52L9 -42L20 -44L17 -30Z", GOLD)
            + _limb("M6 18C14 44 -8 52 -13 40Q-14 32 -6 34", TURQUOISE, 6)
            + _body("M-34 -26L-16 -32C-8 -54 24 -42 16 -18C22 0 18 18 8 28C-20 20 -22 -4 -4 -18L-32 -17Z", TURQUOISE)
            + line("M-12 0H-2M-11 8H-1M-6 16H2", TEAL, 1.5) + circle(-3, -31, 5, WHITE) + circle(-4, -31, 3, INK))


CREATURES = {
    "2": _seahorse(), "3": _starfish(), "4": _crab(), "5": _jellyfish(), "6": _turtle(), "7": _shell(),
    "8": _octopus(), "9": _puffer(), "10": _whale(), "ace": fish(104),
}
