# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts a piece out of a glyph outline along a straight line.

Noto has no glyph of its own for the YA-phala that follows letters without a
stem: it draws TTYA as one outline. Flattening that outline and clipping it
to a half-plane keeps the YA part; the cut edge lies inside the head line of
the letter it attaches to, so it never shows.
"""

from fontTools.pens.basePen import BasePen
from fontTools.pens.ttGlyphPen import TTGlyphPen

STEPS = 8  # line segments per curve: finer than a pixel at text sizes


class _FlattenPen(BasePen):
    def __init__(self, glyphset):
        super().__init__(glyphset)
        self.polygons = []
        self._current = None

    def _moveTo(self, p):
        self._current = [p]
        self.polygons.append(self._current)

    def _lineTo(self, p):
        self._current.append(p)

    def _curveToOne(self, p1, p2, p3):
        p0 = self._current[-1]
        for i in range(1, STEPS + 1):
            t = i / STEPS
            u = 1 - t
            self._current.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                                  u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))

    def _qCurveToOne(self, p1, p2):
        p0 = self._current[-1]
        for i in range(1, STEPS + 1):
            t = i / STEPS
            u = 1 - t
            self._current.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                                  u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))

    def _closePath(self):
        self._current = None

    _endPath = _closePath


def _clip(polygon, inside, cross):
    """Sutherland-Hodgman against one half-plane."""
    out = []
    for i, cur in enumerate(polygon):
        prev = polygon[i - 1]
        if inside(cur):
            if not inside(prev):
                out.append(cross(prev, cur))
            out.append(cur)
        elif inside(prev):
            out.append(cross(prev, cur))
    return out


def _half_plane(rule):
    axis, value = rule
    if axis == "x>=":
        return (lambda p: p[0] >= value,
                lambda a, b: (value, a[1] + (b[1] - a[1]) * (value - a[0]) / (b[0] - a[0])))
    raise ValueError(axis)


def cut(glyphset, glyph_name, keep, shift_x=0):
    """Returns a TrueType glyph holding the part of glyph_name inside every
    half-plane of keep, e.g. [("x>=", 490)], moved by shift_x."""
    pen = _FlattenPen(glyphset)
    glyphset[glyph_name].draw(pen)
    out = TTGlyphPen(None)
    for polygon in pen.polygons:
        clipped = polygon
        for rule in keep:
            if clipped:
                clipped = _clip(clipped, *_half_plane(rule))
        points = []
        for x, y in clipped:
            p = (round(x + shift_x), round(y))
            if not points or points[-1] != p:
                points.append(p)
        if len(points) > 1 and points[0] == points[-1]:
            points.pop()
        if len(points) < 3:
            continue
        out.moveTo(points[0])
        for p in points[1:]:
            out.lineTo(p)
        out.closePath()
    return out.glyph()
