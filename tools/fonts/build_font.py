#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the program's Kruti Dev 010 compatible font from Noto Sans Devanagari.

    build_font.py --family "Nivra Legacy Deva" --out-dir DIR NOTO-Regular.ttf NOTO-Bold.ttf

writes DIR/NivraLegacyDeva-Regular.ttf and DIR/NivraLegacyDeva-Bold.ttf.

Each 8-bit Kruti code (as its Windows-1252 character, and as its C1 twin)
draws the Devanagari piece the original font draws there, made of Noto's
glyphs; see kruti_codes.py. The font claims Latin only, so no system ever
picks it for real Devanagari text.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fontTools import subset
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

import features
import naming
import pieces as piece_builder
import spacing
from glyphnames import glyph_name
from kruti_codes import CODES, code_points
from shaping import shape_all


def _add_glyph(font, name, glyph, adv):
    glyf = font["glyf"]
    glyf[name] = glyph
    glyph.recalcBounds(glyf)
    font["hmtx"][name] = (adv, getattr(glyph, "xMin", 0))
    order = font.getGlyphOrder()
    if name not in order:
        order.append(name)
        font.setGlyphOrder(order)


def _composite(font, components):
    pen = TTGlyphPen(font["glyf"])
    for comp in components:
        name, dx, dy = comp[:3]
        scale = comp[3] if len(comp) > 3 else 1
        pen.addComponent(name, (scale, 0, 0, scale, dx, dy))
    return pen.glyph()


def build(noto_path, out_path, family, hb_shape="hb-shape", plain_lookups=False):
    # Noto's own time stamp, so that a rebuild gives the same bytes.
    font = TTFont(noto_path, recalcTimestamp=False)
    texts = piece_builder.texts_needed() + features.texts_needed()
    shaped = shape_all(noto_path, texts, hb_shape)
    pieces = piece_builder.build_pieces(font, shaped)
    spacing.settle_half_advances(shaped, pieces)

    for byte, piece in pieces.items():
        glyph = piece.outline if piece.outline is not None else _composite(font, piece.components)
        _add_glyph(font, glyph_name(byte), glyph, piece.advance)
    # Ligatures and i-sign lengths are Noto's glyphs, kept as they are.
    clusters, fused_signs = features.ligatures(
        font, shaped, pieces, lambda more: shaped.update(shape_all(noto_path, more, hb_shape)))

    cmap = {}
    for byte in CODES:
        for cp in code_points(byte):
            cmap[cp] = glyph_name(byte)
    for table in font["cmap"].tables:
        table.cmap = {cp: g for cp, g in cmap.items()} if table.isUnicode() else {}
    font["cmap"].tables = [t for t in font["cmap"].tables if t.isUnicode() and t.format == 4]

    for tag in ("GSUB", "GPOS", "GDEF", "DSIG"):
        if tag in font:
            del font[tag]
    addOpenTypeFeaturesFromString(font, features.build(font, shaped, pieces, clusters, fused_signs, plain_lookups))

    options = subset.Options()
    options.layout_features = ["calt", "kern"]
    options.hinting = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.glyph_names = True
    options.notdef_outline = True
    options.drop_tables += ["DSIG"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=cmap.keys())
    subsetter.subset(font)

    naming.apply(font, family)
    font.save(out_path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("noto", nargs="+", help="Noto Sans Devanagari files, one per weight")
    ap.add_argument("--out-dir", required=True)
    ap.add_argument("--family", required=True)
    ap.add_argument("--hb-shape", default="hb-shape")
    ap.add_argument("--plain-lookups", action="store_true",
                    help="i-sign rules as one list, ligatures without their gate: the reference check_shaping.py uses")
    args = ap.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    for noto in args.noto:
        style = TTFont(noto, lazy=True)["name"].getDebugName(2) or "Regular"
        out = os.path.join(args.out_dir, "%s-%s.ttf" % (args.family.replace(" ", ""), style.replace(" ", "")))
        build(noto, out, args.family, args.hb_shape, args.plain_lookups)


if __name__ == "__main__":
    main()
