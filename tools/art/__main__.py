"""Writes every generated picture and sound into assets/."""

from pathlib import Path

import digits
import pictures
import sounds
import symbols
import tile_ring

ASSETS = Path(__file__).resolve().parents[2] / "assets"

WRITERS = {
    "Atlas": digits.write,
    "GIFImg": tile_ring.write,
    "Memory/Pictures": symbols.write,
    "Pictures": pictures.write,
    "Sounds": sounds.write,
}

for name, write in WRITERS.items():
    folder = ASSETS / name
    folder.mkdir(parents=True, exist_ok=True)
    write(folder)
