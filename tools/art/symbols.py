"""Draws assets/Memory/Pictures, the faces of the memory boards. No two symbols share a shape or a colour."""

from palette import INK, WHITE
from sketch import Sketch, polar

SIZE = 256
MIDDLE = (128, 128)
RIM = "#fff1dc"  # The colour of the block under a face.


def star(sketch):
    return sketch.star((128, 135), [106, 50], 10).rounded(5)


def heart(sketch):
    lobes = sketch.disc((88, 100), 50) | sketch.disc((168, 100), 50)
    return (lobes | sketch.polygon([(52, 135), (128, 90), (204, 135), (128, 216)])).rounded(4)


def moon(sketch):
    return (sketch.disc((132, 126), 88) - sketch.disc((174, 100), 72)).rounded(3)


def drop(sketch):
    middle = (128, 152)
    tip = sketch.polygon([(128, 24), polar(middle, 64, 60), polar(middle, 64, -60)])
    return (sketch.disc(middle, 64) | tip).rounded(4)


def clover(sketch):
    middle = (128, 126)
    shape = sketch.stroke([middle, (128, 186), (136, 210)], 20)
    for degrees in (0, 112, -112):
        shape |= sketch.disc(polar(middle, 49, degrees), 42)
    return (shape | sketch.disc(middle, 24)).rounded(2)


def bolt(sketch):
    return sketch.polygon([(160, 18), (56, 146), (116, 146), (94, 236), (202, 104), (140, 104)]).rounded(3)


def question(sketch):
    return sketch.text((128, 124), "?", 200, weight=6)


# The outline; then the light, middle and dark of the ground behind it.
SYMBOLS = {
    "Star": (star, "#ffc933", "#ffa31f", "#c96a0c"),
    "Heart": (heart, "#ff6b85", "#f23d62", "#ab1c48"),
    "Moon": (moon, "#a978ff", "#8450ea", "#5229a8"),
    "Drop": (drop, "#45c4ff", "#1e96f0", "#135fb0"),
    "Clover": (clover, "#5fd96c", "#27b358", "#137543"),
    "Bolt": (bolt, "#474169", "#2b2547", "#141024"),
}


def face(light, middle):
    sketch = Sketch(SIZE, SIZE)
    sketch.paint(sketch.box(0, 0, SIZE, SIZE), RIM)
    sketch.paint(sketch.box(3, 3, SIZE - 3, SIZE - 3, 30), light, middle)
    return sketch


def card(outline, light, middle, dark):
    sketch = face(light, middle)
    shape = outline(sketch)
    sketch.paint(shape.moved(0, 8), dark)
    sketch.paint(shape, WHITE)
    return sketch


def blank():
    """Quiet, so that a symbol stands out beside it."""
    sketch = face("#eadcf0", "#dccbea")
    wheel = sketch.star(MIDDLE, [60, 60, 47, 47], 32).rounded(2) - sketch.disc(MIDDLE, 20)
    sketch.paint(wheel, WHITE, opacity=0.4)
    return sketch


def pointer():
    """The ring on the ground around the player, with an arrow that points up."""
    sketch = Sketch(SIZE, SIZE)
    for grow, color in ((6, INK), (0, "#ffe14d")):
        ring = sketch.disc(MIDDLE, 62 + grow) - sketch.disc(MIDDLE, 50 - grow)
        sketch.paint(ring | sketch.stroke([(102, 46), (128, 18), (154, 46)], 18 + 2 * grow), color)
    return sketch


def write(folder):
    for name, look in SYMBOLS.items():
        card(*look).save(folder / f"{name}.png")
    card(question, "#d9c8ea", "#bfaadc", "#9a82c4").save(folder / "Question.png")
    blank().save(folder / "Blank.png")
    pointer().save(folder / "Pointer.png")
