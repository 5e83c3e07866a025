#!/usr/bin/python3
"""The first download's font subsets draw every text of the app as the full
fonts do, in every language it ships:  tests/web/font_subset_test.py SITE

SITE is the web site (build/web): the subsets are read out of its first
download (tavrelo.data, placed by tavrelo-data.js), the full fonts from the
files that arrive later (SITE/res/fuentes). Checked for each subset:
  - every character of the app's texts (the message catalogues' English and
    translated texts, the scenes, the string literals of the sources) that
    the full font has is in the subset, and the pixel font (every text's
    fallback) has them all;
  - each glyph the subset has is the full font's: same outline, advance and
    hinting, so a text drawn before the full font arrives looks the same.
Needs Debian's python3 with fontTools (the fonttools package).
"""
import glob
import io
import json
import os
import re
import sys

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


def po_texts(path):
    """{"en": [...], "es": [...]}: the English (msgid) and translated texts."""
    texts = {"en": [], "es": []}
    key = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r'(msgid|msgstr)\s+"(.*)"\s*$', line)
            c = re.match(r'"(.*)"\s*$', line)
            if m:
                key = "en" if m.group(1) == "msgid" else "es"
                texts[key].append(m.group(2))
            elif c and key:
                texts[key][-1] += c.group(1)
    return {k: [unescape(t) for t in v] for k, v in texts.items()}


def unescape(s):
    s = re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), s)
    return s.replace('\\"', '"').replace("\\n", "\n").replace("\\t", "\t").replace("\\\\", "\\")


def app_texts():
    langs = {"en": [], "es": []}
    for po in glob.glob(os.path.join(REPO, "po", "*.po")):
        for k, v in po_texts(po).items():
            langs[k] += v
    # Scene texts and the sources' literals are shown in English or stand
    # for themselves (names, numbers): both languages draw them.
    shared = []
    for xml in glob.glob(os.path.join(REPO, "assets", "scenes", "*.xml")):
        with open(xml, encoding="utf-8") as f:
            shared += [unescape(t) for t in re.findall(r'\btext="([^"]*)"', f.read())]
    for src in glob.glob(os.path.join(REPO, "src", "**", "*.cpp"), recursive=True) + glob.glob(
            os.path.join(REPO, "src", "**", "*.h"), recursive=True):
        with open(src, encoding="utf-8") as f:
            code = re.sub(r"//[^\n]*", "", f.read())
        shared += [unescape(t) for t in re.findall(r'"((?:[^"\\\n]|\\.)*)"', code)]
    return {k: v + shared for k, v in langs.items()}


def first_download_files(site):
    with open(os.path.join(site, "tavrelo-data.js"), encoding="utf-8") as f:
        js = f.read()
    with open(os.path.join(site, "tavrelo.data"), "rb") as f:
        data = f.read()
    files = {}
    for m in re.finditer(r'"filename":\s*"([^"]+)",\s*"start":\s*(\d+),\s*"end":\s*(\d+)', js):
        files[m.group(1)] = data[int(m.group(2)):int(m.group(3))]
    return files


def glyph_of(font, ch):
    name = font.getBestCmap().get(ord(ch))
    if name is None:
        return None
    glyf = font["glyf"]
    g = glyf[name]
    coords, ends, flags = g.getCoordinates(glyf)
    program = g.program.getBytecode() if hasattr(g, "program") and g.program else b""
    return (list(coords), list(ends), bytes(flags), font["hmtx"][name], program)


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build", "web")
    files = first_download_files(site)
    subsets = {p: b for p, b in files.items() if p.startswith("/res/fuentes/") and p.endswith(".subset.ttf")}
    problems = []
    if not subsets:
        problems.append("the first download holds no font subset")
    if "/res/fuentes/pixel.subset.ttf" not in subsets:
        problems.append("the first download lacks the pixel font's subset (every text's fallback)")
    texts = app_texts()
    for path, blob in sorted(subsets.items()):
        name = os.path.basename(path)[:-len(".subset.ttf")]
        sub = TTFont(io.BytesIO(blob))
        full = TTFont(os.path.join(site, "res", "fuentes", name + ".ttf"))
        for lang, strings in sorted(texts.items()):
            chars = sorted({c for t in strings for c in t if c >= " " and c != "\x7f"})
            missing = [c for c in chars if glyph_of(sub, c) is None and
                       (name == "pixel" or glyph_of(full, c) is not None)]
            if missing:
                problems.append(f"{name} subset lacks {lang} characters: " +
                                " ".join(f"U+{ord(c):04X}({c})" for c in missing))
        differ = [chr(u) for u in sub.getBestCmap() if glyph_of(sub, chr(u)) != glyph_of(full, chr(u))]
        if differ:
            problems.append(f"{name} subset draws {len(differ)} glyphs unlike the full font: " +
                            " ".join(f"U+{ord(c):04X}" for c in differ[:20]))
        print(f"font-subset: {name}: {len(sub.getBestCmap())} characters, "
              f"{len(blob)} bytes (full font {os.path.getsize(os.path.join(site, 'res', 'fuentes', name + '.ttf'))})")
    for p in problems:
        print("font-subset: FAILED: " + p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
