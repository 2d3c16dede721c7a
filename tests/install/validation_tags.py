#!/usr/bin/python3
# Prints the tag and hint of every issue in the YAML report of `appstreamcli validate --format=yaml`, "TAG HINT" one a line;
# fails on input that is no such report. Read as YAML, since releases write the same report differently.
import sys

import yaml

documents = [d for d in yaml.safe_load_all(sys.stdin) if d is not None]
if not documents:
    sys.exit("no report")


def tags(node):
    if isinstance(node, dict):
        if "tag" in node:
            yield f"{node['tag']} {node.get('hint', '')}".strip()
        for value in node.values():
            yield from tags(value)
    elif isinstance(node, list):
        for item in node:
            yield from tags(item)


for document in documents:
    for tag in tags(document):
        print(tag)
