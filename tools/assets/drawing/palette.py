"""The game's colours, and the gradients that recur."""

from .svg import linear

NIGHT = "#1C2F7A"
MIDNIGHT = "#0B1440"
LAPIS = "#2650B8"
TURQUOISE = "#22C4BE"
TEAL = "#0C6E70"
GOLD = "#F2C14E"
PALE_GOLD = "#FFEDB0"
DEEP_GOLD = "#D08F1E"
BRONZE = "#8A5412"
RUBY = "#B02A40"
WINE = "#6E1428"
SCARLET = "#D32B3F"
SAFFRON = "#F39A2B"
EMERALD = "#23955F"
PLUM = "#6A3596"
ROSE = "#F07C9B"
SAND = "#E5BE85"
IVORY = "#FFF8E7"
INK = "#1B1F3B"
WHITE = "#FFFFFF"
BLACK = "#000000"


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    pairs = ((int(first[at:at + 2], 16), int(second[at:at + 2], 16)) for at in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def lighter(colour, share=0.3):
    return mix(colour, WHITE, share)


def darker(colour, share=0.3):
    """Shadows lean to violet, which keeps warm colours from turning muddy."""
    return mix(colour, "#1A0A26", share)


def shaded(colour, depth=0.22, across=False):
    """The colour lit from above, or from the left when `across`."""
    return linear(lighter(colour, depth), colour, darker(colour, depth), to=(1, 0) if across else (0, 1))


GILT = linear(PALE_GOLD, GOLD, DEEP_GOLD)
GILT_ACROSS = linear(DEEP_GOLD, PALE_GOLD, GOLD, DEEP_GOLD, "#A86A14", to=(1, 0))
PAPER = linear(WHITE, IVORY, "#F5E9CC")
