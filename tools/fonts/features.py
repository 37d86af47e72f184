"""The generated font's only layout: `calt` and `kern`.

Kruti text is Latin text to a shaper, so no Indic shaping runs on it; `calt`
and `kern` are applied to Latin text by every shaper, which is why all the
layout the font needs is written with these two features. Every number comes
from Noto's own shaping of the same Unicode text.
"""

import isign
import signs
import spacing


def texts_needed():
    return isign.texts_needed() + signs.texts_needed() + spacing.texts_needed()


def build(font, shaped, pieces, ligs):
    """Returns the feature file text."""
    lines = ["languagesystem DFLT dflt;", "languagesystem latn dflt;", "",
             isign.feature_code(shaped),
             spacing.sha_alternate_code(),
             signs.ligature_code(ligs),
             "",
             # The i-sign looks at the letters as typed, so it goes first.
             "feature calt {", "  lookup isign_context;", "  lookup sha_alternate;", "  lookup sign_ligatures;",
             "} calt;", "",
             "feature kern {"]
    for a, b, d in spacing.kern_pairs(shaped, pieces, ligs):
        lines.append("  pos %s %s %d;" % (a, b, d))
    for a, b, dx, dy in signs.mark_pairs(font, shaped, pieces, ligs):
        lines.append("  pos %s <0 0 0 0> %s <%d %d 0 0>;" % (a, b, dx, dy))
    lines.append("} kern;")
    return "\n".join(lines) + "\n"
