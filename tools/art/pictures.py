"""Draws assets/Pictures. Most are twice the size at which a 1280x720 window shows them, and white ones get tinted."""

from functools import partial

from palette import BRONZE, GOLD, INK, SILVER, VIOLET, WHITE
from sketch import Sketch, polar

LIP = "#b4a4bc"  # Tinted, this is the shaded edge of whatever colour the face has.


def raised(sketch, face, depth, shadow):
    """Paints a white face that stands on a lip and casts a soft shadow."""
    sketch.paint(face.moved(0, depth + shadow).blurred(shadow), INK, opacity=0.35)
    sketch.paint(face.moved(0, depth), LIP)
    sketch.paint(face, WHITE, "#f4eef2")


def panel():
    sketch = Sketch(192, 192)
    raised(sketch, sketch.box(16, 8, 176, 152, 56), depth=14, shadow=7)
    return sketch


def button():
    sketch = Sketch(192, 208)
    raised(sketch, sketch.box(8, 4, 184, 180, 86), depth=14, shadow=4)
    return sketch


def disc():
    sketch = Sketch(128, 128)
    sketch.paint(sketch.disc(sketch.center, 63), WHITE)
    return sketch


def hexagon():
    sketch = Sketch(200, 240)
    raised(sketch, sketch.star((100, 108), [108], 6).rounded(7), depth=16, shadow=4)
    return sketch


def icon(outline):
    sketch = Sketch(96, 96)
    shape = outline(sketch)
    sketch.paint(shape.moved(0, 4), INK, opacity=0.3)
    sketch.paint(shape, WHITE)
    return sketch


def house(sketch):
    walls = sketch.polygon([(48, 6), (94, 48), (80, 48), (80, 84), (16, 84), (16, 48), (2, 48)])
    return (walls - sketch.box(38, 54, 58, 96, 8)).rounded(2)


def circling_arrow(sketch):
    middle = (48, 48)
    arc = sketch.stroke([polar(middle, 30, degrees) for degrees in range(100, 391, 10)], 14)
    return arc | sketch.polygon([polar(middle, 50, 30), polar(middle, 10, 30), polar(middle, 38, 74)]).rounded(1.5)


def chevron(sketch):
    return sketch.stroke([(36, 18), (64, 46), (36, 74)], 18)


def robot_head(sketch):
    head = sketch.box(14, 30, 82, 86, 16) | sketch.box(4, 48, 92, 68, 6)
    antenna = sketch.stroke([(48, 30), (48, 14)], 6) | sketch.disc((48, 12), 8)
    return (head | antenna) - sketch.box(30, 46, 41, 66, 5) - sketch.box(55, 46, 66, 66, 5)


def gear(sketch, center, radius, teeth):
    tooth = [(0.8, -0.33), (1, -0.21), (1, 0.21), (0.8, 0.33)]  # Shares of the radius, and of the teeth's spacing.
    outline = [polar(center, radius * out, 360 * (i + along) / teeth) for i in range(teeth) for out, along in tooth]
    return sketch.polygon(outline).rounded(radius / 32)


def cog():
    """The currency."""
    light, middle, dark = GOLD
    sketch = Sketch(256, 256)
    center = (128, 122)
    wheel = gear(sketch, center, 120, 8) - sketch.disc(center, 28)
    sketch.paint(wheel.moved(0, 12) | wheel.moved(0, 6), dark)
    sketch.paint(wheel, light, middle)
    sketch.paint(sketch.disc(center, 68) - sketch.disc(center, 54), dark, opacity=0.45)
    return sketch


def medal(metal, label=None):
    """Without a label it is the blank on which the window writes the other ranks."""
    light, middle, dark = metal
    sketch = Sketch(360, 400)
    center = (180, 168)
    for side in (-1, 1):
        tail = [(10, 250), (100, 210), (160, 350), (104, 346), (70, 394)]
        sketch.paint(sketch.polygon([(180 + side * x, y) for x, y in tail]).rounded(3), "#c43c72", "#ff6b9a")
    wheel = gear(sketch, center, 164, 12) | sketch.disc(center, 142)
    sketch.paint(wheel.moved(0, 12) | wheel.moved(0, 6), dark)
    sketch.paint(wheel, light, middle)
    sketch.paint(sketch.disc(center, 120), dark)
    sketch.paint(sketch.disc(center, 120) & sketch.disc((180, 176), 116), middle)
    if label:
        at = (180, 166)
        sketch.paint(sketch.text(at, label, 170, weight=12).moved(0, 5), dark)
        sketch.paint(sketch.text(at, label, 170, weight=4), WHITE)
    return sketch


def rays():
    sketch = Sketch(256, 256)
    beams = sketch.disc(sketch.center, 1)
    for degrees in range(0, 360, 30):
        beams |= sketch.polygon([sketch.center] + [polar(sketch.center, 140, degrees + edge) for edge in (0, 15)])
    sketch.paint(beams & sketch.halo(sketch.center, 127), WHITE)
    return sketch


def sparkle():
    sketch = Sketch(64, 64)
    sketch.paint(sketch.halo(sketch.center, 22), WHITE, opacity=0.5)
    sketch.paint(sketch.star(sketch.center, [31, 9], 8).rounded(0.6), WHITE)
    return sketch


PICTURES = {
    "Panel": panel,
    "Button": button,
    "Disc": disc,
    "Hexagon": hexagon,
    "Home": partial(icon, house),
    "Retry": partial(icon, circling_arrow),
    "Chevron": partial(icon, chevron),
    "Robot": partial(icon, robot_head),
    "Cog": cog,
    "Medal1": partial(medal, GOLD, "1"),
    "Medal2": partial(medal, SILVER, "2"),
    "Medal3": partial(medal, BRONZE, "3"),
    "MedalBlank": partial(medal, VIOLET),
    "Rays": rays,
    "Sparkle": sparkle,
}


def write(folder):
    for name, draw in PICTURES.items():
        draw().save(folder / f"{name}.png")
