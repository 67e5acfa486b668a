#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Prints a catalogue's translation of a text, for the scripts that find the guide's windows by their
# captions in a language (tests/e2e_languages.sh, tools/screenshots.sh):
#   tools/catalogue_text.py translations/settings_ja.ts CONTEXT SOURCE
# Exit code 1 (and nothing printed) when the catalogue has no finished translation of it.
import sys
import xml.etree.ElementTree as ET

catalogue, context, source = sys.argv[1:4]
for c in ET.parse(catalogue).getroot().iter('context'):
    if c.findtext('name') != context:
        continue
    for m in c.iter('message'):
        t = m.find('translation')
        if m.findtext('source') == source and t is not None and t.text and t.get('type') not in ('unfinished', 'vanished', 'obsolete'):
            print(t.text)
            sys.exit(0)
sys.exit(1)
