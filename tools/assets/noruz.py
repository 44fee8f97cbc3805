"""What the menu wears for the new year: blossoms, and the greens, fish and eggs of the Haft-Sin."""

from drawing import *


def branch():
    wood = line("M-10 30C90 50 170 40 260 100S370 170 420 180M150 52C170 110 160 160 200 220M260 100C310 80 350 70 390 84", "#7A4A2A", 11)
    leaves = "".join(place(path(petal(54, 22), shaded(EMERALD)), x, y, 1, turn)
                     for x, y, turn in ((90, 46, 160), (220, 76, 40), (170, 150, 230), (340, 158, 170), (330, 80, 20)))
    blossoms = "".join(place(rosette(size, lighter(ROSE, 0.5), GOLD, 5), x, y, 1, x)
                       for x, y, size in ((44, 44, 34), (130, 50, 40), (165, 124, 30), (200, 214, 34), (258, 98, 42), (386, 84, 28), (400, 174, 32)))
    return wood + leaves + blossoms


def sabzeh():
    blades = "".join(line(f"M{x} 170Q{x * 1.02} 100 {100 + (x - 100) * 1.45} {26 + (x * 7) % 26}", mix(EMERALD, "#B6EE70", (x * 13) % 10 / 10), 7)
                     for x in range(48, 154, 4))
    return (blades + rect(42, 120, 116, 20, SCARLET, radius=6) + place(rosette(20, SCARLET, GOLD, 6), 100, 130)
            + path("M14 166H186Q176 206 130 208H70Q24 206 14 166Z", shaded(TURQUOISE), GOLD, 5))


def fish_bowl():
    eggs = "".join(place(ellipse(0, 0, 21, 28, shaded(colour)) + path(star(11), IVORY), x, 182, 1, turn)
                   for x, colour, turn in ((26, ROSE, -14), (176, GOLD, 12)))
    return (circle(100, 124, 80, "#BDEBFF", IVORY, 4, 0.35) + path("M26 100H174A78 78 0 1 1 26 100Z", linear("#7FD8F5", "#2D8FD0"), opacity=0.85)
            + place(fish(92, "#F2592B"), 100, 146) + ellipse(100, 52, 46, 10, "#DFF6FF", IVORY, 4, 0.9) + eggs)


def build():
    save("noruz/branch", 440, 260, branch())
    save("noruz/sabzeh", 200, 212, sabzeh())
    save("noruz/fish_bowl", 200, 212, fish_bowl())
