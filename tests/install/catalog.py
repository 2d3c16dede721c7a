#!/usr/bin/python3
# Reads the component out of an AppStream catalog that `appstreamcli compose` wrote, one line a fact.
# Usage: catalog.py CATALOG.xml.gz ID  -> lines "FIELD LANG VALUE" (LANG "-" for the untranslated default;
# an icon is "icon TYPE WxH[@SCALE] NAME")
import gzip
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
catalog, wanted = sys.argv[1], sys.argv[2]
with gzip.open(catalog) as f:
    root = ET.parse(f).getroot()
found = [c for c in root.iter("component") if c.findtext("id") == wanted]
if len(found) != 1:
    sys.exit(f"{catalog}: {len(found)} components with id {wanted}")
component = found[0]


def say(field, element, value):
    print(field, element.get(LANG, "-"), " ".join(value.split()))


for field in ("name", "summary"):
    for element in component.findall(field):
        say(field, element, element.text or "")
for element in component.findall("description"):
    say("description", element, " ".join("".join(p.itertext()) for p in element))
for element in component.findall("keywords"):
    for keyword in element.findall("keyword"):
        say("keyword", element, keyword.text or "")
for element in component.findall("icon"):
    scale = "" if element.get("scale", "1") == "1" else "@" + element.get("scale")
    print("icon", element.get("type"), f"{element.get('width', '-')}x{element.get('height', '-')}{scale}", element.text)
