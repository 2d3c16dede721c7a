#!/usr/bin/env python3
# Every file or folder of the tree that the documents name exists: README.md, HACKING.md and docs/*.md.
# Usage: doc_paths.py SOURCE_DIR
# A name counts as a path of the tree when it begins with one of the tree's top-level entries (or names a
# top-level file); what a build makes (build/..., build-windows/...) is not in the tree and is not checked.
# Links are taken relative to their document, wherever they point.
import glob
import os
import re
import sys

source = os.path.realpath(sys.argv[1])
documents = ["README.md", "HACKING.md"] + sorted(os.path.relpath(p, source) for p in glob.glob(os.path.join(source, "docs", "*.md")))
top = {entry for entry in os.listdir(source) if not entry.startswith("build") and entry != ".git"}

# Words made of path characters: in backticks, in links' targets, and bare in the text.
word = re.compile(r"[A-Za-z0-9_.*/+-]+")


def candidates(text):
    for link in re.findall(r"\]\(([^)#\s]+)", text):
        yield link, True
    for token in word.findall(text):
        yield token, False


def tree_path(name):
    name = name.rstrip(".,:;")
    if name.startswith("./"):
        name = name[2:]
    first = name.split("/")[0]
    if first not in top or ("/" not in name and not os.path.isfile(os.path.join(source, first))):
        return None
    return name


missing = []
for document in documents:
    with open(os.path.join(source, document), encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        for name, is_link in candidates(line):
            if "://" in name or name.startswith("mailto:"):
                continue
            if is_link:
                # A link is relative to its document.
                target = os.path.normpath(os.path.join(os.path.dirname(document), name))
                if not os.path.exists(os.path.join(source, target)):
                    missing.append("%s:%d: link to %s" % (document, number, name))
                continue
            path = tree_path(name)
            if path is None:
                continue
            # "UnitN.cpp": N stands for a number; "windows/SpokenTexts": a source and its header.
            pattern = os.path.join(source, re.sub(r"(?<=[a-z-])N(?=[./-]|$)", "[0-9]*", path))
            if not glob.glob(pattern) and not glob.glob(pattern + ".*"):
                missing.append("%s:%d: %s" % (document, number, path))

for entry in missing:
    print(entry)
if missing:
    sys.exit("%d names of files or folders that the tree does not have" % len(missing))
print("%d documents: every file and folder they name is in the tree" % len(documents))
