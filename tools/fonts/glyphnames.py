# SPDX-License-Identifier: GPL-3.0-or-later
"""Names of the generated font's glyphs and the classes of Kruti codes the
layout rules work on."""

from kruti_codes import CODES, HALF_BYTES, resolve
from pieces import REPH

STEM = 107            # `k`: the AA-sign, also the stem that completes a half form
NUKTA = 43
RAKAR = 122           # `z`: the RA-phala stroke
SHA_HALF = 39         # `'`
SHA_HALF_ALT = 220    # the half SHA the original font draws before CA, VA, NA, LA
I_FAMILY = (102, 198, 199, 201)   # i-sign alone, with reph, anusvara, both


def glyph_name(byte):
    return "kd%03d" % resolve(byte)


class Ligature:
    """Codes typed in a row that Noto draws as one glyph, which the font
    keeps under Noto's name: `text` is the Unicode Noto shapes into it;
    `full` when it ends in a full letter, so that signs typed after it sit
    on it."""

    def __init__(self, seq, glyph, text, full=True):
        self.seq, self.name, self.advance = tuple(seq), glyph.name, glyph.advance
        self.text, self.full = text, full


def is_letter(byte):
    kind, text = CODES[byte]
    return kind == "full" and any("\u0915" <= c <= "\u0939" or "\u0958" <= c <= "\u095f" for c in text)


def consonant_bytes():
    return sorted(b for b in CODES if resolve(b) == b and is_letter(b))


def half_bytes():
    return HALF_BYTES


def hanging_signs(pieces):
    """Signs with no advance of their own, drawn over the glyph before."""
    return sorted(b for b, (k, _) in CODES.items()
                  if k == "sign" and resolve(b) == b and pieces[b].advance == 0 and pieces[b].components)


def sign_bytes():
    return sorted(b for b, (k, _) in CODES.items() if k == "sign" and resolve(b) == b)


def with_sign(letter_text, sign_text):
    """Logical order of a letter and a sign (a reph comes first)."""
    if sign_text.startswith(REPH):
        return REPH + letter_text + sign_text[len(REPH):]
    return letter_text + sign_text
