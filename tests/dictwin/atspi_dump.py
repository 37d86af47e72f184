#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets from the running program, read through AT-SPI.

    atspi_dump.py words                 the store's rows, as SQL for sqlcipher
    atspi_dump.py CHECK PID [ARGS...]   waits until CHECK holds for the
                                        program PID, or fails with a dump of
                                        its accessible tree

A check is tried again and again until it holds or its time is up, so the
caller only has to wait for what the window manager does (activating a
window) before it asks.
"""
import sys
import time

import pyatspi

HINDI_WINDOW = "Nivra Hindi to English Dictionary"
ENGLISH_WINDOW = "Nivra English to Hindi Dictionary"

# The words in the store, in list order: Kruti Dev as the store holds it,
# Unicode as a screen reader must hear it, and the English. Plain letters and
# vowel signs only, so each has one spelling in Unicode. The first is one
# character longer in Kruti Dev ("ks" is one vowel sign), so a position
# counted in the wrong text shows. The lookup shows the word at the top of
# the list, so there are enough words after the second for it to scroll to
# the top in both windows.
WORDS = [
    ("yksgk", "लोहा", "Iron"),
    ("dey", "कमल", "Lotus"),
    ("fdrkc", "किताब", "Book"),
    ("?kj", "घर", "House"),
    ("uke", "नाम", "Name"),
    ("dye", "कलम", "Pen"),
    ("lwjt", "सूरज", "Sun"),
    ("ued", "नमक", "Salt"),
    ("ckny", "बादल", "Cloud"),
    ("pkoy", "चावल", "Rice"),
    ("nw/k", "दूध", "Milk"),
    ("Qy", "फल", "Fruit"),
    ("gkFk", "हाथ", "Hand"),
    ("efgyk", "महिला", "Woman"),
    ("jkr", "रात", "Night"),
    ("fnu", "दिन", "Day"),
    ("cdjh", "बकरी", "Goat"),
    ("eNyh", "मछली", "Fish"),
    ("rkjk", "तारा", "Star"),
    ("ikuh", "पानी", "Water"),
    ("lsc", "सेब", "Apple"),
    ("Hkkyw", "भालू", "Bear"),
    ("dkxt", "कागज", "Paper"),
    ("twrk", "जूता", "Shoe"),
    ("xk;", "गाय", "Cow"),
]

# Kruti Dev captions of the Hindi window; none may reach a screen reader.
KRUTI_CAPTIONS = ["QksusfVd", "nsoukxjh", "'kCn", "[kksats", "fgUnh", "vaxzsth", "la[;k"]

TIMEOUT = 20.0


def words_sql():
    def quoted(text):
        return "'" + text.replace("'", "''") + "'"
    rows = []
    for n, (kruti, _, english) in enumerate(WORDS, start=1):
        rows.append("insert into dict values (%d, %s, %s);" % (n, quoted(kruti), quoted(english)))
        rows.append("insert into Dicteng values (%d, %s, %s);" % (n, quoted(english.lower()), quoted(kruti)))
    return "\n".join(["begin;"] + rows + ["commit;"])


# ----- reading the tree -----

def is_devanagari(text):
    """Whether a text is Devanagari letters and blanks alone (a Kruti Dev
    code is ASCII or Latin-1, so any of it fails)."""
    return bool(text.strip()) and all(
        c.isspace() or "\u0900" <= c <= "\u097f" or c in "\u200c\u200d" for c in text)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def has_state(node, state):
    return node.getState().contains(state)


def children(node):
    return [c for c in node if c is not None]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find_all(root, role, name=None):
    return [n for n in walk(root) if n.getRole() == role and (name is None or n.name == name)]


ROLE_NAMES = {pyatspi.ROLE_FRAME: "window", pyatspi.ROLE_TEXT: "text box", pyatspi.ROLE_LIST: "list"}


def find_one(root, role, name):
    found = find_all(root, role, name)
    if len(found) != 1:
        raise Failed("%d %s named %r, expected one" % (len(found), ROLE_NAMES[role], name))
    return found[0]


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.get_process_id() == pid:
            return app
    raise Failed("no application with process id %d on the accessibility bus" % pid)


def window(app, title):
    frame = find_one(app, pyatspi.ROLE_FRAME, title)
    if not has_state(frame, pyatspi.STATE_ACTIVE):
        raise Failed("the window %r is not active" % title)
    return frame


SHOWN_STATES = [
    (pyatspi.STATE_ACTIVE, "active"),
    (pyatspi.STATE_FOCUSED, "focused"),
    (pyatspi.STATE_SELECTED, "selected"),
    (pyatspi.STATE_CHECKED, "checked"),
    (pyatspi.STATE_SHOWING, "showing"),
]


def dump(node, depth=0, out=None):
    out = sys.stdout if out is None else out
    try:
        role = node.getRoleName()
        if role in ("scroll bar", "menu bar"):
            return
        line = "%s[%s] %r" % ("  " * depth, role, node.name)
        text = text_of(node)
        if text:
            line += " text=%r" % text
        if node.description:
            line += " description=%r" % node.description
        states = [label for state, label in SHOWN_STATES if has_state(node, state)]
        if states:
            line += " (" + ", ".join(states) + ")"
        print(line, file=out)
        for child in children(node):
            dump(child, depth + 1, out)
    except Exception as error:  # a node that went away while it was read
        print("%s<unreadable: %s>" % ("  " * depth, error), file=out)


class Failed(Exception):
    pass


def expect(failures, what, actual, wanted):
    if actual != wanted:
        failures.append("%s: got %r, expected %r" % (what, actual, wanted))


def expect_devanagari(failures, what, actual):
    if not is_devanagari(actual or ""):
        failures.append("%s is not Devanagari: %r" % (what, actual))


# ----- the checks; each returns its failures (an empty list when it holds) -----

def hindi_boxes(app):
    frame = window(app, HINDI_WINDOW)
    return (frame,
            find_one(frame, pyatspi.ROLE_TEXT, "शब्द खोजें"),
            find_one(frame, pyatspi.ROLE_LIST, "हिंदी शब्द"),
            find_one(frame, pyatspi.ROLE_TEXT, "अंग्रेज़ी अर्थ"))


def selected_items(items):
    return [i.name for i in items if has_state(i, pyatspi.STATE_SELECTED)]


def check_hindi_start(app):
    """The Hindi window as it opens: names, options, the list, the first word."""
    failures = []
    frame, search, lst, translation = hindi_boxes(app)

    # The input-mode options are named by their captions in Unicode.
    options = sorted(b.name for b in find_all(frame, pyatspi.ROLE_RADIO_BUTTON))
    expect(failures, "the option buttons", options, sorted(["फोनेटिक", "देवनागरी"]))

    # Every word of the list is an item named in Devanagari, in list order.
    items = children(lst)
    if any(i.getRole() != pyatspi.ROLE_LIST_ITEM for i in items):
        failures.append("the list has children that are not list items")
    names = [i.name for i in items]
    for name in names:
        if not is_devanagari(name):
            failures.append("list item %r is not plain Devanagari" % name)
    expect(failures, "the list's items", names, [unicode for _, unicode, _ in WORDS])
    expect(failures, "the list's description", lst.description, "%d items" % len(WORDS))
    # The first word is selected, and only it.
    _, first, english = WORDS[0]
    expect(failures, "the selected items", selected_items(items), [first])

    # The search box holds the selected word, read in Unicode, wholly
    # selected, with its length and the selection counted in Unicode too.
    text = text_of(search)
    expect(failures, "the search box's text", text, first)
    expect_devanagari(failures, "the search box's text", text)
    expect(failures, "the search box has the focus", has_state(search, pyatspi.STATE_FOCUSED), True)
    box = search.queryText()
    expect(failures, "the search box's character count", box.characterCount, len(first))
    expect(failures, "the search box's selections", box.getNSelections(), 1)
    if box.getNSelections() == 1:
        expect(failures, "the search box's selection", tuple(box.getSelection(0)), (0, len(first)))
    expect(failures, "the translation", text_of(translation), english)
    return failures


def check_hindi_typed(app, word, english):
    """After Devanagari typed into the search box: the box reads it back in
    Unicode and the translation box shows its English."""
    failures = []
    _, search, _, translation = hindi_boxes(app)
    text = text_of(search)
    expect(failures, "the search box's text", text, word)
    expect_devanagari(failures, "the search box's text", text)
    box = search.queryText()
    expect(failures, "the search box's caret", box.caretOffset, len(word))
    expect(failures, "the translation", text_of(translation), english)
    return failures


def check_hindi_list(app, word):
    """The list has the focus: the word is its selected and focused item."""
    failures = []
    _, _, lst, _ = hindi_boxes(app)
    expect(failures, "the list has the focus", has_state(lst, pyatspi.STATE_FOCUSED), True)
    items = children(lst)
    expect(failures, "the selected items", selected_items(items), [word])
    focused = [i.name for i in items if has_state(i, pyatspi.STATE_FOCUSED)]
    expect(failures, "the focused items", focused, [word])
    return failures


def check_english(app, word, hindi):
    """The English window: its boxes are named in English, and its
    translation box reads the Hindi meaning in Unicode."""
    failures = []
    frame = window(app, ENGLISH_WINDOW)
    search = find_one(frame, pyatspi.ROLE_TEXT, "Search Word")
    translation = find_one(frame, pyatspi.ROLE_TEXT, "Hindi meaning")
    find_one(frame, pyatspi.ROLE_LIST, "English words")
    expect(failures, "the search box's text", text_of(search), word)
    text = text_of(translation)
    expect(failures, "the Hindi meaning", text, hindi)
    expect_devanagari(failures, "the Hindi meaning", text)
    expect(failures, "the Hindi meaning's character count", translation.queryText().characterCount, len(hindi))
    return failures


def check_no_kruti_dev(app):
    """Nowhere in the program, shown or hidden, is a Kruti Dev spelling of a
    stored word or a caption heard."""
    codes = {kruti for kruti, _, _ in WORDS} | set(KRUTI_CAPTIONS)
    failures = []
    for node in walk(app):
        for what, value in (("name", node.name), ("description", node.description), ("text", text_of(node))):
            leaked = codes.intersection((value or "").split())
            if leaked:
                failures.append("the %s of a %s named %r is %r: Kruti Dev %s"
                                % (what, node.getRoleName(), node.name, value, ", ".join(sorted(leaked))))
    return failures


CHECKS = {
    "hindi-start": check_hindi_start,
    "hindi-typed": check_hindi_typed,
    "hindi-list": check_hindi_list,
    "english": check_english,
    "no-kruti-dev": check_no_kruti_dev,
}


def main(argv):
    if argv[1:] == ["words"]:
        print(words_sql())
        return 0
    name, pid, args = argv[1], int(argv[2]), argv[3:]
    check = CHECKS[name]
    deadline = time.monotonic() + TIMEOUT
    while True:
        app = None
        try:
            app = application(pid)
            # Read every property afresh: what was cached on the last try
            # may have changed since.
            app.clear_cache()
            failures = check(app, *args)
        except Failed as error:
            failures = [str(error)]
        except Exception as error:  # the tree is still being built
            failures = ["the accessible tree could not be read: %s" % error]
        if not failures:
            print("%s: ok" % name)
            return 0
        if time.monotonic() > deadline:
            break
        time.sleep(0.2)
    print("%s %s failed:" % (name, " ".join(args)))
    for failure in failures:
        print("  " + failure)
    if app is not None:
        print("What the program exposes:")
        dump(app)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
