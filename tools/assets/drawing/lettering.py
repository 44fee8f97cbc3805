"""Pen-stroke numerals, Latin and Persian, and the few capitals that the cards and the logo need."""

from .svg import *

# Each stroke lies in a box 100 high and as wide as its first number.
_GLYPHS = {
    "0": (52, "M26 0C62 0 62 100 26 100C-10 100 -10 0 26 0Z"),
    "1": (18, "M0 16L18 0V100"),
    "2": (58, "M2 24C4 -8 58 -8 56 28C55 52 16 70 1 100H58"),
    "3": (58, "M3 16C16 -10 56 -2 53 24C52 40 38 47 24 47C70 46 66 100 28 100Q8 100 0 84"),
    "4": (62, "M46 100V0L0 72H62"),
    "5": (58, "M52 0H10L5 45C30 30 58 42 58 68C58 104 12 108 0 86"),
    "6": (58, "M48 3C16 -8 0 22 0 62C0 112 58 112 58 68C58 32 10 30 1 62"),
    "7": (58, "M0 0H58Q28 48 20 100"),
    "8": (58, "M29 46C-4 42 -2 0 29 0C60 0 62 42 29 46C-12 52 -8 100 29 100C66 100 70 52 29 46Z"),
    "9": (58, "M10 97C42 108 58 78 58 38C58 -12 0 -12 0 32C0 68 48 70 57 38"),
    "A": (70, "M0 100L35 0L70 100M13 70H57"),
    "E": (50, "M50 0H0V100H50M0 49H42"),
    "H": (60, "M0 0V100M60 0V100M0 50H60"),
    "J": (46, "M46 0V70C46 108 2 108 0 76"),
    "K": (60, "M0 0V100M56 0L2 58M22 40L60 100"),
    "O": (76, "M38 0C89 0 89 100 38 100C-13 100 -13 0 38 0Z"),
    "Q": (72, "M35 0C82 0 82 98 35 98C-12 98 -12 0 35 0ZM42 72L72 108"),
    "R": (60, "M0 100V0H26C66 0 66 54 26 54H0M28 54L60 100"),
    "S": (58, "M54 12C36 -8 2 -2 2 25C2 54 58 44 58 74C58 104 16 108 0 86"),
    "Z": (58, "M2 0H58L0 100H58"),
    "?": (54, "M0 22C4 -8 56 -8 54 24C53 46 27 46 27 68M27 99V100"),
    # The Persian digits and question mark that the Persian drawings need; a Persian text is passed in the order in
    # which it is seen, from the left.
    "۱": (24, "M2 4Q20 40 22 100"),
    "۲": (54, "M20 100C20 64 14 30 0 4C14 24 38 24 54 0"),
    "۴": (56, "M8 100C5 70 5 40 8 6M54 6C38 -4 16 0 18 14C20 26 32 28 40 27C22 30 10 36 12 46C14 58 38 58 56 48"),
    "۷": (58, "M0 0Q22 40 29 100Q36 40 58 0"),
    "۸": (58, "M0 100Q22 60 29 0Q36 60 58 100"),
    "؟": (54, "M54 22C50 -8 -2 -8 0 24C1 46 27 46 27 68M27 99V100"),
}


def letters(text, height, colour, weight=18, gap=28):
    """The text centred on the origin. `weight` and `gap` are in hundredths of the height."""
    strokes, x = "", 0
    for character in text:
        width, stroke = _GLYPHS[character]
        strokes += place(line(stroke, colour, weight), x, 0)
        x += width + gap
    return place(place(strokes, (gap - x) / 2, -50), scale=height / 100)
