"""Draws assets/GIFImg/test1.gif, which a GIFPlay shows by default: a ring of tiles that shrink one after another."""

from PIL import Image, ImageDraw

from sketch import polar

SIDE = 96
FRAMES = 18
FRAME_MILLISECONDS = 50
TILE_RADIUS = 16
RING_RADIUS = 30
CLEAR = 0
PALETTE = [(0, 0, 0), (255, 93, 115), (255, 159, 67), (255, 210, 63), (59, 206, 172), (72, 159, 255), (155, 109, 255)]
TILES = len(PALETTE) - 1


def draw_frame(phase):
    """The picture at `phase` of the cycle, from 0 to 1."""
    picture = Image.new("P", (SIDE, SIDE), CLEAR)
    picture.putpalette([channel for color in PALETTE for channel in color])
    pen = ImageDraw.Draw(picture)
    for tile in range(TILES):
        center = polar((SIDE / 2, SIDE / 2), RING_RADIUS, 360 * tile / TILES)
        age = (phase - tile / TILES) % 1
        pen.regular_polygon((center, TILE_RADIUS * (1 - 0.8 * age * age)), 6, fill=tile + 1)
    return picture


def write(folder):
    first, *rest = (draw_frame(frame / FRAMES) for frame in range(FRAMES))
    first.save(folder / "test1.gif", save_all=True, append_images=rest, duration=FRAME_MILLISECONDS, loop=0,
               transparency=CLEAR, disposal=2, optimize=False)
