#!/usr/bin/python3
"""Makes the pseudo-language from English: every text 40 % longer, its letters accented, in
brackets, so that a window test sees at once a text that does not fit and a text that stays
English. Placeholders (%1, %n), accelerator marks (&) and line breaks stay where they are.

  tools/i18n/pseudo.py i18n/tessaro_en.ts build/tessaro_en_XA.ts
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = str.maketrans("aceinousyACEINOUSY", "áçéîñöûšýÁÇÉÎÑÖÛŠÝ")
# What a text keeps as it is: placeholders, and an accelerator mark with its letter.
KEPT = re.compile(r"(%n|%\d|&&|&.)")


def pseudo(text):
    lines = []
    for line in text.split("\n"):
        parts = KEPT.split(line)
        said = "".join(part if KEPT.fullmatch(part) else part.translate(ACCENTED) for part in parts)
        letters = sum(len(part) for part in parts if not KEPT.fullmatch(part))
        padding = "~" * ((letters * 4 + 9) // 10) if letters else ""
        lines.append("[%s%s]" % (said, padding) if line else line)
    return "\n".join(lines)


def make(english, out):
    tree = ElementTree.parse(english)
    tree.getroot().set("language", "en_XA")
    for message in tree.iter("message"):
        translation = message.find("translation")
        if message.get("numerus") == "yes":
            for form in translation.findall("numerusform"):
                form.text = pseudo(form.text or "")
        else:
            translation.text = pseudo(message.findtext("source"))
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    make(sys.argv[1], sys.argv[2])
