#!/usr/bin/python3
# Reads the program's accessible tree over AT-SPI and checks roles, names, relations and states of one of
# its windows: the question window, the notice over it, the About window or the answers sheet (argv[1]).
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def program():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "taviron":
                return app
        time.sleep(0.1)
    sys.exit("the program is not on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name=None):
    return [n for n in walk(root) if n.getRole() == role and (name is None or n.name == name) and showing(n)]


def targets(node, relation):
    return [r.getTarget(i) for r in node.getRelationSet() if r.getRelationType() == relation for i in range(r.getNTargets())]


def window(app, role):
    for _ in range(100):
        found = [w for w in app if w is not None and w.getRole() == role and showing(w)]
        active = [w for w in found if w.getState().contains(pyatspi.STATE_ACTIVE)]
        if active or found:
            return (active or found)[0]
        time.sleep(0.1)
    sys.exit("no showing window of role %s" % pyatspi.Role(role))


state = sys.argv[1]
app = program()

if state == "question":
    frame = window(app, pyatspi.ROLE_FRAME)
    check(frame.name.startswith("Вопрос 1 из 12. Кто упрекал Господа") and "0 баллов" in frame.name and not frame.description,
          "the window is named by its number, question and score before its caption: %r, %r" % (frame.name, frame.description))
    groups = [g for g in find(frame, pyatspi.ROLE_LIST) if g.childCount == 3]
    check(len(groups) == 1, "one group of three options, found %d" % len(groups))
    if groups:
        group = groups[0]
        labels = targets(group, pyatspi.RELATION_LABELLED_BY)
        check(len(labels) == 1 and labels[0].name.startswith("1. Кто упрекал"), "the options' group is labelled by the question")
        if labels:
            check(group in targets(labels[0], pyatspi.RELATION_LABEL_FOR), "the question is the label for the group")
        options = [group[i] for i in range(group.childCount)]
        check([o.getRole() for o in options] == [pyatspi.ROLE_RADIO_BUTTON] * 3, "the group holds three radio buttons")
        check([o.name for o in options] == ["Иов", "Иона", "Илия"], "options: %r" % [o.name for o in options])
        check([o.description for o in options] == ["1 из 3", "2 из 3", "3 из 3"], "places: %r" % [o.description for o in options])
        check(all(o.parent == group for o in options), "each option's parent is the group")
        checked = [o.name for o in options if o.getState().contains(pyatspi.STATE_CHECKED)]
        check(checked == sys.argv[2:3], "checked: %r" % checked)
    fillers = {f.name for f in find(frame, pyatspi.ROLE_FILLER)}
    check({"О викторине", "Вопрос"} <= fillers, "named panels: %r" % fillers)
    images = find(frame, pyatspi.ROLE_IMAGE)
    check([i.name for i in images] == ["Фотография"], "picture names: %r" % [i.name for i in images])
    check(images and images[0].description == "Сложенные руки на открытой Библии", "the picture's description")
elif state == "notice":
    alert = window(app, pyatspi.ROLE_ALERT)
    check(alert.name == "Information", "notice name: %r" % alert.name)
    check(alert.getState().contains(pyatspi.STATE_MODAL), "the notice is modal")
    names = [n.name for n in walk(alert) if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE) and n.name]
    check("Сделай выбор!" in names and "Information" in names, "the notice's text and named icon: %r" % names)
elif state == "about":
    dialog = window(app, pyatspi.ROLE_DIALOG)
    check(dialog.name == "О программе", "About name: %r" % dialog.name)
    texts = [n.name for n in walk(dialog) if n.getRole() == pyatspi.ROLE_LABEL and showing(n)]
    # Each told whole as a sentence of its own, so that a reader never runs two of them together.
    check(texts[:2] == ["Тавирон. Мирелан. ", "Программу сделал автор сайта VELORIAN для всех его посетителей."]
          and len(texts) == 3 and '"как есть"' in texts[2] and '"as is"' in texts[2] and texts[2].endswith("."),
          "About texts: name, credit line, terms of use, blank ones left out: %r" % texts)
    images = find(dialog, pyatspi.ROLE_IMAGE)
    check([i.name for i in images] == ["Эмблема VELORIAN", "Значок VELORIAN"], "About pictures: %r" % [i.name for i in images])
    check(all(len(i.description) > len(i.name) for i in images), "About pictures are described")
elif state == "sheet":
    frame = [w for w in app if w is not None and showing(w) and w.getRole() == pyatspi.ROLE_FRAME and find(w, pyatspi.ROLE_HEADING)]
    check(len(frame) == 1, "one showing window with a heading")
    if frame:
        headings = find(frame[0], pyatspi.ROLE_HEADING)
        check([h.name for h in headings] == ["Правильные ответы."], "headings: %r" % [h.name for h in headings])
        # The questions and answers as one list, an item each, in the order they are shown.
        lists = find(frame[0], pyatspi.ROLE_LIST)
        check([l.name for l in lists] == ["Вопросы и правильные ответы"], "the sheet's list: %r" % [l.name for l in lists])
        items = [lists[0][i] for i in range(lists[0].childCount)] if lists else []
        check(len(items) == 12 and all(i.getRole() == pyatspi.ROLE_LIST_ITEM for i in items),
              "twelve list items: %r" % [(i.getRole(), i.name) for i in items])
        for number, item in enumerate(items, 1):
            question, _, answer = item.name.partition(" Ответ: ")
            check(question.startswith("%d. " % number) and answer and item.name.endswith(".")
                  and "Ответ:" not in answer and item.getState().contains(pyatspi.STATE_FOCUSABLE),
                  "item %d is its question and its answer, told as one: %r" % (number, item.name))
            check(item.parent == lists[0] and item.getIndexInParent() == number - 1, "item %d stands in its place" % number)
else:
    sys.exit("unknown window " + state)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
