"""Flat, smooth-edged drawing for the pictures: shapes are masks, which combine with | & -, and are painted."""

import math

import numpy as np
from PIL import Image, ImageChops, ImageColor, ImageDraw, ImageFilter, ImageFont

OVERSAMPLING = 4
FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"


def polar(center, radius, degrees):
    """The point that far from `center`, clockwise from straight up."""
    angle = math.radians(degrees)
    return center[0] + radius * math.sin(angle), center[1] - radius * math.cos(angle)


class Shape:
    """A part of a sketch's area."""

    def __init__(self, mask):
        self.mask = mask

    def __or__(self, other):
        return Shape(ImageChops.lighter(self.mask, other.mask))

    def __and__(self, other):
        return Shape(ImageChops.darker(self.mask, other.mask))

    def __sub__(self, other):
        return Shape(ImageChops.subtract(self.mask, other.mask))

    def moved(self, x, y):
        mask = Image.new("L", self.mask.size)
        mask.paste(self.mask, (round(x * OVERSAMPLING), round(y * OVERSAMPLING)))
        return Shape(mask)

    def blurred(self, radius):
        return Shape(self.mask.filter(ImageFilter.GaussianBlur(radius * OVERSAMPLING)))

    def rounded(self, radius):
        """With its corners worn down."""
        return Shape(self.blurred(radius).mask.point(lambda level: 255 * (level >= 128)))


class Sketch:
    """A picture in the making. Coordinates are its pixels, from the top left."""

    def __init__(self, width, height):
        self.size = (width, height)
        self.center = (width / 2, height / 2)
        self._image = Image.new("RGBA", (width * OVERSAMPLING, height * OVERSAMPLING))

    def _shape(self, draw):
        mask = Image.new("L", self._image.size)
        draw(ImageDraw.Draw(mask))
        return Shape(mask)

    def box(self, left, top, right, bottom, radius=0):
        corners = [value * OVERSAMPLING for value in (left, top, right, bottom)]
        return self._shape(lambda pen: pen.rounded_rectangle(corners, radius * OVERSAMPLING, fill=255))

    def disc(self, center, radius):
        x, y = center
        corners = [value * OVERSAMPLING for value in (x - radius, y - radius, x + radius, y + radius)]
        return self._shape(lambda pen: pen.ellipse(corners, fill=255))

    def polygon(self, points):
        return self._shape(lambda pen: pen.polygon([(x * OVERSAMPLING, y * OVERSAMPLING) for x, y in points], fill=255))

    def star(self, center, radii, corners):
        """Its corners take their distances from `radii` in turn, so a single radius gives a regular polygon."""
        return self.polygon([polar(center, radii[i % len(radii)], 360 * i / corners) for i in range(corners)])

    def stroke(self, points, width):
        """A line through the points, with round ends and joints."""
        scaled = [(x * OVERSAMPLING, y * OVERSAMPLING) for x, y in points]
        shape = self._shape(lambda pen: pen.line(scaled, fill=255, width=round(width * OVERSAMPLING)))
        for point in points:
            shape |= self.disc(point, width / 2)
        return shape

    def text(self, center, text, size, weight=0):
        font = ImageFont.truetype(FONT, size * OVERSAMPLING)
        at = (center[0] * OVERSAMPLING, center[1] * OVERSAMPLING)
        width = weight * OVERSAMPLING
        return self._shape(lambda pen: pen.text(at, text, 255, font, "mm", stroke_width=width, stroke_fill=255))

    def halo(self, center, radius):
        """Solid in the middle, and fading to nothing at `radius`."""
        rows, columns = np.mgrid[: self._image.height, : self._image.width] / OVERSAMPLING
        nearness = np.clip(1 - np.hypot(columns - center[0], rows - center[1]) / radius, 0, 1)
        return Shape(Image.fromarray((255 * nearness**2 * (3 - 2 * nearness)).astype(np.uint8)))

    def paint(self, shape, color, lower_color=None, opacity=1.0):
        """Fills the shape, shading toward `lower_color` at its bottom."""
        _, top, _, bottom = shape.mask.getbbox()
        share = np.clip((np.arange(self._image.height) - top) / (bottom - top), 0, 1)[:, None, None]
        upper, lower = (np.array(ImageColor.getrgb(name)) for name in (color, lower_color or color))
        column = Image.fromarray(np.rint(upper + (lower - upper) * share).astype(np.uint8))
        layer = column.resize(self._image.size, Image.NEAREST)
        layer.putalpha(shape.mask.point(lambda level: round(level * opacity)))
        self._image.alpha_composite(layer)

    def save(self, path):
        self._image.resize(self.size, Image.BOX).save(path, optimize=True)
