#!/usr/bin/python3
"""Fills the English catalogue: every text is its own translation, and a counted text gets its
two English forms from its source, where "(s)" marks the plural ending: "%n move(s)" is
"%n move" for one and "%n moves" for more.

  tools/i18n/fill_english.py i18n/tessaro_en.ts

Run it after `update_translations` has brought new texts into the catalogue, then run that
again, which writes the catalogue back in its own layout.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

PLURAL = re.compile(r"(\w+)\(s\)")
# The nouns that do not just take an s.
IRREGULAR = {"life": "lives"}


def forms(source):
    return (PLURAL.sub(lambda m: m.group(1), source),
            PLURAL.sub(lambda m: IRREGULAR.get(m.group(1), m.group(1) + "s"), source))


def fill(path):
    tree = ElementTree.parse(path)
    for message in tree.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for form in forms(source):
                ElementTree.SubElement(translation, "numerusform").text = form
        else:
            translation.text = source
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")


if __name__ == "__main__":
    for name in sys.argv[1:]:
        fill(name)
