#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Brings the catalogues (translations/*.ts) up to date with the guide's texts.

Usage: update_translations.py CODE.ts DECLARED.ts CATALOGUE.ts...

CODE.ts is what lupdate found in the code, DECLARED.ts what tools/declared_texts.cpp found in the
declared content. Every catalogue gets each text once, with the translation it had (matched by
context, source text and comment); new texts are left unfinished, texts that are gone are kept as
vanished, as lupdate keeps them, so that Linguist can offer them again.
"""
import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, quoteattr


def read_messages(path):
    """[(context, source, comment, locations, element)] in file order."""
    out = []
    base = os.path.dirname(os.path.abspath(path))
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            locations = []
            for loc in message.iter("location"):
                filename = loc.get("filename")
                if filename:
                    locations.append((os.path.normpath(os.path.join(base, filename)), loc.get("line")))
            out.append((name, message.findtext("source") or "", message.findtext("comment") or "", locations, message))
    return out


def write_catalogue(path, language, messages):
    here = os.path.dirname(os.path.abspath(path))
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language=%s>' % quoteattr(language)]
    by_context = {}
    for m in messages:
        by_context.setdefault(m["context"], []).append(m)
    for context, items in by_context.items():
        lines.append("<context>")
        lines.append("    <name>%s</name>" % escape(context))
        for m in items:
            lines.append("    <message>")
            for filename, line in m["locations"]:
                rel = os.path.relpath(filename, here)
                attr = ' line="%s"' % line if line else ""
                lines.append("        <location filename=%s%s/>" % (quoteattr(rel), attr))
            lines.append("        <source>%s</source>" % escape(m["source"]))
            if m["comment"]:
                lines.append("        <comment>%s</comment>" % escape(m["comment"]))
            kind = ' type="%s"' % m["type"] if m["type"] else ""
            lines.append("        <translation%s>%s</translation>" % (kind, escape(m["translation"])))
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    sources = []
    seen = set()
    for context, source, comment, locations, _ in read_messages(argv[1]) + read_messages(argv[2]):
        key = (context, source, comment)
        if key in seen:
            continue
        seen.add(key)
        sources.append((key, locations))
    for path in argv[3:]:
        old = {}
        language = "en"
        if os.path.exists(path):
            language = ET.parse(path).getroot().get("language", language)
            for context, source, comment, _, element in read_messages(path):
                t = element.find("translation")
                old[(context, source, comment)] = (t.text or "" if t is not None else "",
                                                   t.get("type", "") if t is not None else "unfinished")
        merged = []
        for key, locations in sources:
            text, kind = old.pop(key, ("", "unfinished"))
            if kind in ("vanished", "obsolete"):
                kind = ""
            merged.append({"context": key[0], "source": key[1], "comment": key[2], "locations": locations,
                           "translation": text, "type": kind})
        for key, (text, kind) in old.items():
            merged.append({"context": key[0], "source": key[1], "comment": key[2], "locations": [],
                           "translation": text, "type": "vanished"})
        write_catalogue(path, language, merged)
        unfinished = sum(1 for m in merged if m["type"] == "unfinished")
        print("%s: %d texts, %d unfinished" % (path, len(sources), unfinished))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
