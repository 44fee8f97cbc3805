"""Currencies, suits, ornaments, light effects, the backdrop and the logo."""

from drawing import *

# The name in Persian, from the right: kaf, shin and alef joined, then re and vav.
PERSIAN_NAME = ("M238 -92L170 -56C214 -30 236 4 226 24Q220 38 190 38H150Q122 38 120 -2Q120 38 92 38Q68 38 66 2"
                "Q66 38 40 38Q14 38 12 4Q12 38 -22 38H-36Q-66 38 -66 4V-84"
                "M-122 0C-104 46 -120 78 -158 90"
                "M-186 38H-212C-250 38 -244 -18 -212 -18C-166 -18 -168 78 -240 90")


def gilded(strokes):
    """Raised gold lettering; `strokes` draws it in a colour and a weight."""
    return (place(strokes(MIDNIGHT, 50), 0, 6) + strokes(MIDNIGHT, 50) + place(strokes(BRONZE, 31), 0, 5)
            + strokes(DEEP_GOLD, 30) + place(strokes(GOLD, 24), 0, -2) + place(strokes(PALE_GOLD, 7), -3, -6))


def persian_name():
    def strokes(colour, weight):
        dots = "".join(place(path(star(5, 2, 1), colour, colour, weight * 0.75), x, y)
                       for x, y in ((46, -44), (86, -44), (66, -76)))
        return line(PERSIAN_NAME, colour, weight) + dots

    return place(gilded(strokes), 0, -2, 0.92)


def english_name():
    return place(gilded(lambda colour, weight: letters("KESHARO", 100, colour, weight, 40)), scale=0.92)


def emblem():
    """Four aces fanned before a sunburst, under the Hakem's crown."""
    def ace(name):
        return (rect(-68, -300, 136, 196, PAPER, BRONZE, 3, radius=14) + place(suit(name, 70), 4, -196)
                + place(letters("A", 28, suit_colour(name)), -44, -270))

    fan = "".join(place(ace(name), 0, 240, turn=turn)
                  for name, turn in (("clubs", -27), ("diamonds", -9), ("spades", 9), ("hearts", 27)))
    sunburst = (path(scallop(250, 16, 1.2), shaded(TEAL), GOLD, 7) + around(palmette(36, GOLD, RUBY, TEAL), 16, 212)
                + circle(0, 0, 186, radial(LAPIS, MIDNIGHT), GOLD, 5) + rays(184, 16, PALE_GOLD, 0.9))
    return sunburst + fan + place(crown(160), 0, -122)


def logo(name):
    plaque = symmetric("M0 -108L300 -108Q345 -108 350 -60Q385 -40 410 0Q385 40 350 60Q345 108 300 108L0 108")
    banner = (place(path(plaque, BLACK, opacity=0.3), 0, 12) + path(plaque, linear(SCARLET, RUBY, WINE), GOLD, 9)
              + place(line(plaque, PALE_GOLD, 2, 0.6), scale=(0.96, 0.87)) + place(name, scale=0.95))
    return place(emblem(), 0, -70) + place(banner, 0, 190)


def backdrop():
    return (rect(0, 0, 1080, 1920, linear(NIGHT, "#14226A", MIDNIGHT)) + tilework(1080, 1920, 180, "#8FB4FF", 0.11)
            + place(glow(760, "#3F7BE0", 0.3), 540, 760)
            + rect(0, 0, 1080, 1920, radial((0.55, MIDNIGHT, 0), (1, MIDNIGHT, 0.65), radius=0.75)))


def arch_frame():
    body = (path(arch(580, 780, 260), radial("#17A39F", TEAL, "#08474F", radius=0.7), GOLD, 10)
            + place(line(arch(540, 734, 240), PALE_GOLD, 2.5, 0.6), 0, -20)
            + place(medallion(220), 0, -380, opacity=0.07))
    return place(body, 300, 792)


def build():
    square = {
        "coin": coin(124), "chip": chip(124), "trophy": trophy(124), "crown": crown(124), "lock": padlock(124),
        "xp": star_badge(62, PLUM) + path(star(33, 5, 0.48), GILT, BRONZE),
        "star": path(star(61), GILT, BRONZE, 2) + line(star(51), PALE_GOLD, 2),
        "sparkle": glow(44, WHITE, 0.6) + sparkle(62),
    }
    square |= {f"suit_{name}": suit(name, 114, shaded(suit_colour(name), 0.15), IVORY, 4) for name in SUITS}
    for name, body in square.items():
        save(f"common/{name}", 128, 128, body, centred=True)
    for name, colour in (("turquoise", TURQUOISE), ("ruby", RUBY), ("night", NIGHT)):
        save(f"common/badge_{name}", 256, 256, star_badge(124, colour), centred=True)

    save("common/medallion", 512, 512, medallion(250), centred=True)
    save("common/glow", 512, 512, glow(256), centred=True)
    save("common/rays", 1024, 1024, rays(510) + glow(300), centred=True)
    save("common/arch", 600, 800, arch_frame())
    save("common/divider", 600, 80,
         mirrored(place(scroll(150), 26, 0) + line("M176 0H280", GOLD, 3) + circle(288, 0, 5, GOLD))
         + star_badge(28), centred=True)
    tendril = place(scroll(120), 34, 24)
    save("common/corner", 160, 160, tendril + place(tendril, scale=(1, -1), turn=90)
         + place(palmette(52, GOLD, TURQUOISE, BRONZE), 34, 34, turn=135))
    save("common/tile", 180, 180, tilework(180, 180, 180, "#8FB4FF", 0.11))
    save("common/backdrop", 1080, 1920, backdrop())
    save("common/logo_en", 860, 660, logo(english_name()), centred=True)
    save("common/logo_fa", 860, 660, logo(persian_name()), centred=True)
    save("common/app_icon", 512, 512, rect(-256, -256, 512, 512, shaded(LAPIS, 0.3), radius=110)
         + place(emblem(), scale=0.95), centred=True)
