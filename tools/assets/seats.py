"""What the seats and the dialogs of both card tables show: timer, emblems and the banners of a hand's result."""

from drawing import *

SILVER = linear(WHITE, "#C3CBE6", "#7F8AB4")
BANNER_WIDTH, BANNER_HEIGHT = 820, 210

# The field, the metal and the accent of each banner.
BANNERS = {
    "win_normal": ("#0F8F8C", GILT, TURQUOISE),
    "win_cot": (LAPIS, GILT, TURQUOISE),
    "win_trump_cot": (PLUM, GILT, RUBY),
    "lose_normal": ("#39426E", SILVER, "#6672AC"),
    "lose_cot": ("#7A2238", SILVER, "#39426E"),
    "lose_trump_cot": ("#3A1020", SILVER, RUBY),
}


def small_card(name):
    face = rect(-62, -88, 124, 176, PAPER, DEEP_GOLD, 4, radius=14)
    return face + place(suit(name, 62), 0, 6) + place(suit(name, 24), -40, -64) + place(suit(name, 24), 40, -64)


def card_back():
    return (rect(-62, -88, 124, 176, shaded(NIGHT), "#9AA5CF", 4, radius=14)
            + rect(-50, -76, 100, 152, "none", "#6672AC", 3, radius=8) + path(star(34), "#6672AC"))


def fan(cards, reach, spread):
    """Cards that lean away from the middle, two to each side, the outer ones behind."""
    places = ((-1, 1), (1, 1), (-1, 0.58), (1, 0.58))
    return "".join(place(card, side * reach * share, 30 * share * share - 18, turn=side * spread * share)
                   for card, (side, share) in zip(cards, places))


def suit_cards():
    return [small_card(name) for name in ("clubs", "diamonds", "hearts", "spades")]


def emblem(won, sea=False):
    if sea:
        if won:
            heart = star_badge(175, TURQUOISE) + place(fish(200), 0, 14) + place(crown(120), 0, -96)
            return place(fan(suit_cards(), 205, 34), 0, 62, 1.25) + heart
        heart = star_badge(160, "#39426E", SILVER) + place(fish(180, "#9AA5CF"), 0, -4)
        return place(fan([card_back()] * 4, 190, 34), 0, 70, 1.2) + place(heart, 0, 16)
    if won:
        heart = star_badge(175, TURQUOISE) + place(crown(215), 0, -16)
        glints = "".join(place(sparkle(size), x, y) for x, y, size in ((-190, -140, 26), (205, -120, 20), (120, -172, 14)))
        return place(fan(suit_cards(), 205, 34), 0, 62, 1.25) + heart + glints
    heart = star_badge(160, "#39426E", SILVER) + place(suit("spades", 150, SILVER, MIDNIGHT), 0, -8)
    return place(fan([card_back()] * 4, 190, 34), 0, 70, 1.2) + place(heart, 0, 16)


def cartouche(w, h):
    x, y, tip = w / 2, h / 2, h * 0.36
    return (f"M{-x + tip} {-y}H{x - tip}C{x - tip * 0.3} {-y} {x - tip * 0.6} {-y * 0.3} {x} 0"
            f"C{x - tip * 0.6} {y * 0.3} {x - tip * 0.3} {y} {x - tip} {y}H{-x + tip}"
            f"C{-x + tip * 0.3} {y} {-x + tip * 0.6} {y * 0.3} {-x} 0"
            f"C{-x + tip * 0.6} {-y * 0.3} {-x + tip * 0.3} {-y} {-x + tip} {-y}Z")


def banner(field, metal):
    stars = row(path(star(7), IVORY, opacity=0.55), 19, (-315, 0), (315, 0))
    return (path(cartouche(BANNER_WIDTH, BANNER_HEIGHT), metal)
            + path(cartouche(BANNER_WIDTH - 26, BANNER_HEIGHT - 22), shaded(field, 0.3))
            + path(cartouche(BANNER_WIDTH - 58, BANNER_HEIGHT - 48), "none", IVORY, 2, opacity=0.45)
            + place(stars, 0, -66) + place(stars, 0, 66))


def crest(kind, metal, accent):
    """What sits on the banner's upper edge; the greater the result, the richer."""
    won, rank = kind.startswith("win"), ("normal", "cot", "trump_cot").index(kind.split("_", 1)[1])
    cards = suit_cards() if won else [card_back()] * 4
    wings = place(fan(cards, 190 + 30 * rank, 38), 0, -48, 0.62) if rank else ""
    if rank == 2:
        sign = place(crown(104), 0, -4, turn=0 if won else 160)
    else:
        sign = suit("spades", 76, metal, darker(accent, 0.5), 3)
    return wings + place(star_badge(78 + 8 * rank, accent, metal) + sign, 0, -44 - 8 * rank)


def finial(metal, accent):
    leaf = path(petal(104, 30), metal, darker(accent, 0.5), 2)
    leaves = "".join(place(leaf, turn=turn, scale=size) for turn, size in ((30, 0.8), (150, 0.8), (60, 0.92), (120, 0.92), (90, 1)))
    return leaves + star_badge(42, accent, metal)


def build():
    save("seats/timer_ring", 240, 240, circle(0, 0, 111, "none", WHITE, 16), centred=True)
    tail = path("M-17 -13H17L15 -9L0 13L-15 -9Z", IVORY) + line("M-19 -8.5H-16L0 13L16 -8.5H19", GOLD, 5)
    save("seats/bubble_tail", 44, 36, tail, centred=True)
    save("seats/card_wings", 580, 260, fan(suit_cards(), 190, 26), centred=True)
    save("seats/emblem_win", 800, 400, emblem(True), centred=True)
    save("seats/emblem_lose", 800, 400, emblem(False), centred=True)
    save("seats/emblem_win_sea", 800, 400, emblem(True, sea=True), centred=True)
    save("seats/emblem_lose_sea", 800, 400, emblem(False, sea=True), centred=True)
    save("seats/trump_motif", 640, 640, medallion(310), centred=True)
    for kind, (field, metal, accent) in BANNERS.items():
        save(f"seats/hand_{kind}_frame", BANNER_WIDTH, BANNER_HEIGHT, banner(field, metal), centred=True)
        save(f"seats/hand_{kind}_middle", 460, 330, crest(kind, metal, accent), centred=True)
        save(f"seats/hand_{kind}_side", 220, 180, finial(metal, accent), centred=True)
