# SPDX-License-Identifier: GPL-3.0-or-later
"""The generated font's only layout: `calt` and `kern`.

Kruti text is Latin text to a shaper, so no Indic shaping runs on it; `calt`
and `kern` are applied to Latin text by every shaper, which is why all the
layout the font needs is written with these two features. Every number comes
from Noto's own shaping of the same Unicode text.
"""

import conjuncts
import isign
import signs
import spacing


def texts_needed():
    return isign.texts_needed() + signs.texts_needed() + spacing.texts_needed() + conjuncts.texts_needed()


def ligatures(font, shaped, pieces, shape_more):
    """Every run of codes the font draws with one Noto glyph: conjuncts,
    letters with a nukta, and (on those or on plain letters) fused signs.
    shape_more(texts) adds the shaping of signs on the clusters to shaped."""
    clusters = conjuncts.ligatures(shaped) + signs.nukta_ligatures(shaped)
    shape_more(signs.texts_on(clusters))
    return clusters, signs.sign_ligatures(font, shaped, pieces, clusters)


def build(font, shaped, pieces, clusters, fused_signs, plain=False):
    """Returns the feature file text. `plain` writes the i-sign rules as one
    list and runs the ligatures without their gate: slow to shape, the same
    result, the form check_shaping.py compares the quick one with."""
    ligs = clusters + fused_signs
    lines = ["languagesystem DFLT dflt;", "languagesystem latn dflt;", "",
             (isign.flat_feature_code if plain else isign.feature_code)(font, shaped),
             # One lookup, so that the longest run that Noto fuses wins.
             signs.ligature_code("clusters", ligs),
             "" if plain else signs.gate_code("clusters", ligs),
             "",
             # The i-sign looks at the codes as typed, so it goes first.
             "feature calt {", "  lookup isign_context;",
             "  lookup clusters;" if plain else "  lookup clusters_gate;", "} calt;", "",
             "feature kern {"]
    # Ligatures that end in the same Noto glyph give the same pair twice.
    kern = {(a, b): d for a, b, d in spacing.kern_pairs(shaped, pieces, ligs)}
    marks = {(a, b): (dx, dy) for a, b, dx, dy in signs.mark_pairs(font, shaped, pieces, clusters, fused_signs)}
    for (a, b), d in kern.items():
        lines.append("  pos %s %s %d;" % (a, b, d))
    for (a, b), (dx, dy) in marks.items():
        lines.append("  pos %s <0 0 0 0> %s <%d %d 0 0>;" % (a, b, dx, dy))
    lines.append("} kern;")
    return "\n".join(lines) + "\n"
