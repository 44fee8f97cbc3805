"""Writes the part of SVG that Qt renders. An element is a string, so a drawing is elements added together."""

import hashlib
import math
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[3] / "assets"

_definitions = {}


def num(value):
    return f"{round(value, 3 if abs(value) < 2 else 1) + 0:g}"


def _tag(name, content="", **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{value if isinstance(value, str) else num(value)}"'
                     for key, value in attributes.items() if value is not None)
    return f"<{name}{listed}>{content}</{name}>" if content else f"<{name}{listed}/>"


def _define(name, content, **attributes):
    """Registers a definition under a name made from its content; `save` writes those that a picture uses."""
    key = "d" + hashlib.sha256(_tag(name, content, **attributes).encode()).hexdigest()[:8]
    _definitions[key] = _tag(name, content, id=key, **attributes)
    return key


def _stops(colours):
    """A stop is a colour, spread evenly, or (offset, colour) or (offset, colour, opacity)."""
    stops = ((at / (len(colours) - 1), stop) if isinstance(stop, str) else stop for at, stop in enumerate(colours))
    return "".join(_tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
                   for offset, colour, *opacity in stops)


def linear(*colours, to=(0, 1)):
    """A gradient over the shape's box, from its top left corner towards `to`."""
    return f"url(#{_define('linearGradient', _stops(colours), x1=0, y1=0, x2=to[0], y2=to[1])})"


def radial(*colours, centre=(0.5, 0.5), radius=0.5):
    return f"url(#{_define('radialGradient', _stops(colours), cx=centre[0], cy=centre[1], r=radius)})"


def _shape(name, fill, stroke=None, width=2, opacity=None, **geometry):
    return _tag(name, **geometry, fill=fill or "none", stroke=stroke, stroke_width=width if stroke else None,
                opacity=opacity)


def path(outline, fill, stroke=None, width=2, opacity=None):
    return _shape("path", fill, stroke, width, opacity, d=outline)


def line(outline, colour, width=2, opacity=None):
    return path(outline, None, colour, width, opacity)


def circle(x, y, radius, fill, stroke=None, width=2, opacity=None):
    return _shape("circle", fill, stroke, width, opacity, cx=x, cy=y, r=radius)


def ellipse(x, y, rx, ry, fill, stroke=None, width=2, opacity=None):
    return _shape("ellipse", fill, stroke, width, opacity, cx=x, cy=y, rx=rx, ry=ry)


def rect(x, y, w, h, fill, stroke=None, width=2, opacity=None, radius=None):
    return _shape("rect", fill, stroke, width, opacity, x=x, y=y, rx=radius).replace(
        "<rect", f'<rect width="{num(w)}" height="{num(h)}"')


def polygon(points):
    """The closed outline through the points."""
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def disc(x, y, radius):
    """A circle as an outline. Outlines fill even-odd, so one added inside another cuts a hole."""
    arc = f"a{num(radius)} {num(radius)} 0 1 0 "
    return f"M{num(x - radius)} {num(y)}{arc}{num(2 * radius)} 0{arc}{num(-2 * radius)} 0Z"


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def symmetric(half):
    """Closes an outline of absolute M, L, Q and C steps with its mirror image about x = 0."""
    steps = [(verb, re.findall(r"(-?[\d.]+)[ ,]+(-?[\d.]+)", rest))
             for verb, rest in re.findall(r"([MLQC])([^MLQC]*)", half)]

    def flipped(points):
        return " ".join(f"{num(-float(x))} {y}" for x, y in points)

    back = "".join(verb + flipped(points[-2::-1] + [before[-1]])
                   for (verb, points), (_, before) in zip(steps[:0:-1], steps[-2::-1]))
    return f"{half}L{flipped(steps[-1][1][-1:])}{back}Z"


def place(body, x=0, y=0, scale=1, turn=0, opacity=None):
    """Scales (by a number or an (x, y) pair), turns clockwise, then moves. Qt fades each shape by itself."""
    scales = scale if isinstance(scale, tuple) else (scale,)
    steps = [f"translate({num(x)} {num(y)})" if x or y else "", f"rotate({num(turn)})" if turn else "",
             f"scale({' '.join(map(num, scales))})" if scale != 1 else ""]
    return _tag("g", body, transform="".join(steps) or None, opacity=opacity) if any(steps) or opacity else body


def shared(body):
    """A reference to the drawing, which is then stored once however often it is placed."""
    return f'<use xlink:href="#{_define("g", body)}"/>'


def mirrored(body):
    """The drawing and its mirror image about x = 0."""
    return body + place(body, scale=(-1, 1))


def around(body, count, radius=0, start=0):
    """Copies around the origin, each pointing outwards."""
    copy = shared(place(body, 0, -radius))
    return "".join(place(copy, turn=start + 360 * at / count) for at in range(count))


def row(body, count, first, last):
    """Copies spread evenly from the first point to the last."""
    copy = shared(body)
    shares = (at / max(count - 1, 1) for at in range(count))
    return "".join(place(copy, *(a + (b - a) * share for a, b in zip(first, last))) for share in shares)


def _gather(body, found):
    """Qt resolves a reference as it reads it, so a definition follows those that it uses."""
    for key in re.findall(r"#(d[0-9a-f]{8})", body):
        if key not in found:
            _gather(_definitions[key], found)
            found[key] = _definitions[key]
    return found


def save(name, width, height, body, centred=False):
    """Writes assets/art/<name>.svg. The origin is the top left corner, or the middle when `centred`."""
    definitions = "\n".join(_gather(body, {}).values())
    content = _tag("g", place(body, width / 2, height / 2) if centred else body, fill_rule="evenodd",
                   stroke_linecap="round", stroke_linejoin="round")
    file = ASSETS / "art" / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                    f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
                    + (f"<defs>\n{definitions}\n</defs>\n" if definitions else "") + f"{content}\n</svg>\n")
