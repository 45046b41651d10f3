#!/usr/bin/python3
"""Draws the digits that UIImageNumber shows by default, and writes the atlas that names them "0" to "9"."""

from pathlib import Path

from make_pictures import GOLD, INK
from sketch import Sketch

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "Atlas"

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
    lines = [f"# Written by tools/{Path(__file__).name}.", "$type: Atlas"]
    lines.append(f"SpriteNames: {[str(digit) for digit in DIGITS]}")
    lines.append("Sprites:")
    lines += [f"  - {{texture: Atlas/Digits, rect: [{WIDTH * digit}, 0, {WIDTH}, {HEIGHT}]}}" for digit in DIGITS]
    return "\n".join(lines) + "\n"


def main():
    FOLDER.mkdir(exist_ok=True)
    strip().save(FOLDER / "Digits.png")
    (FOLDER / "UI.yaml").write_text(atlas())


if __name__ == "__main__":
    main()
