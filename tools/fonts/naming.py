# SPDX-License-Identifier: GPL-3.0-or-later
"""Names and character-set claims of the generated font.

The Open Font Licence keeps "Noto" for Google's own fonts, so the derived
font carries a family name of ours and keeps Noto's copyright and licence
notices. It claims Latin and code page 1252 only: font matching must never
offer it for real Devanagari text, which it would draw as Latin gibberish.
"""

VERSION = "1.000"
VENDOR = "NIVR"
DESCRIPTION = ("Draws the 8-bit codes of the legacy Kruti Dev 010 Devanagari layout, "
               "built from Noto Sans Devanagari for the Nivra dictionary.")
MODIFICATIONS = "Rearranged for a legacy 8-bit layout by the Nivra developers."

# OS/2 ulUnicodeRange1 bits: Basic Latin, Latin-1 Supplement, Latin Extended-A,
# General Punctuation (the Windows-1252 quotes and dashes live there).
LATIN_RANGES = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 31)
CODE_PAGE_1252 = 1 << 0


def apply(font, family):
    name = font["name"]
    style = name.getDebugName(2) or "Regular"
    copyright_ = name.getDebugName(0) or ""
    licence = name.getDebugName(13)
    licence_url = name.getDebugName(14)
    designer = name.getDebugName(9)
    postscript = "%s-%s" % (family.replace(" ", ""), style.replace(" ", ""))

    name.names = []
    records = {
        0: "%s %s" % (copyright_, MODIFICATIONS),
        1: family,
        2: style,
        3: "%s;%s;%s" % (VERSION, VENDOR, postscript),
        4: "%s %s" % (family, style) if style != "Regular" else family + " Regular",
        5: "Version " + VERSION,
        6: postscript,
        10: DESCRIPTION,
    }
    if designer:
        records[9] = designer
    if licence:
        records[13] = licence
    if licence_url:
        records[14] = licence_url
    for name_id, text in records.items():
        name.setName(text, name_id, 3, 1, 0x409)

    font["head"].fontRevision = float(VERSION)
    os2 = font["OS/2"]
    os2.achVendID = VENDOR
    os2.ulUnicodeRange1 = LATIN_RANGES
    os2.ulUnicodeRange2 = os2.ulUnicodeRange3 = os2.ulUnicodeRange4 = 0
    os2.ulCodePageRange1 = CODE_PAGE_1252
    os2.ulCodePageRange2 = 0
    codes = sorted(font.getBestCmap())
    os2.usFirstCharIndex = min(codes[0], 0xFFFF)
    os2.usLastCharIndex = min(codes[-1], 0xFFFF)
    os2.recalcAvgCharWidth(font)
    # Kruti text is shaped as Latin: context never spans more than a cluster.
    os2.usMaxContext = 4
