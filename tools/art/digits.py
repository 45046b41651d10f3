"""Draws the digits that UIImageNumber shows by default, and writes the atlas that names them "0" to "9"."""

from palette import GOLD, INK
from sketch import Sketch

WIDTH, HEIGHT = 100, 150
DIGITS = range(10)


def strip():
    sketch = Sketch(WIDTH * len(DIGITS), HEIGHT)
    for digit in DIGITS:
        center = (WIDTH * (digit + 0.5), HEIGHT / 2 - 5)
        outline = sketch.text(center, str(digit), 140, weight=9)
        sketch.paint(outline | outline.moved(0, 6), INK)
        sketch.paint(sketch.text(center, str(digit), 140, weight=2), GOLD[0], GOLD[1])
    return sketch


def atlas():
    lines = ["# Written by scripts/make-assets.", "$type: Atlas"]
    lines.append(f"SpriteNames: {[str(digit) for digit in DIGITS]}")
    lines.append("Sprites:")
    lines += [f"  - {{texture: Atlas/Digits, rect: [{WIDTH * digit}, 0, {WIDTH}, {HEIGHT}]}}" for digit in DIGITS]
    return "\n".join(lines) + "\n"


def write(folder):
    strip().save(folder / "Digits.png")
    (folder / "UI.yaml").write_text(atlas())
