# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A topic chosen in the help viewer's contents or index is told by its title, once: the
viewer hands the focus to the topic, and tells the title there. Orca 43 speaks only what
changes in the focused object or just below it, and in a list or tree the focus is on an
item, below which nothing can be told. In the topic the arrows move a caret, so that the
topic is read line by line. A search tells how many topics it found. Runs against the stand-alone viewer showing its own
help on using help."""
import os
import re
import sys

from atspi_testing import Events, application, find, keys, states, until

events = Events(os.path.join(sys.argv[1], "events"))
app = application("winhelp")
tree = find(app, "Contents", "tree")
keys("search", "--sync", "--onlyvisible", "--name", "^How to Use Help", "windowfocus", "--sync")
topic = find(app, "Topic", "label")


def told(start, end=None):
    """What was told beside the focus between two marks: the text, and where."""
    return [(e["data"], e["parent"]) for e in events.lines()[start:end]
            if e["type"].startswith("object:text-changed:insert") and e["role"] == "status bar"]


def choose(where):
    """Enter on what is chosen in `where`; the mark before it."""
    mark = events.mark()
    keys("key", "Return")
    if not until(lambda: told(mark), 60):
        sys.exit(f"a topic chosen in the {where} was not told")
    if not until(lambda: "focused" in states(topic), 60):
        sys.exit(f"a topic chosen in the {where} did not take the focus")
    return mark




def current_entry():
    cells = (tree.getChildAtIndex(i) for i in range(tree.childCount))
    return next((c.name for c in cells if c is not None and "focused" in states(c)), None)


# The contents: Tab into the tree, Down to the next entry, Enter on it.
keys("key", "Tab")
if not until(lambda: "focused" in states(tree) and current_entry(), 60):
    sys.exit("Tab did not reach the contents")
first = current_entry()
mark = events.mark()
keys("key", "Down")
if not until(lambda: current_entry() not in (None, first), 60):
    sys.exit("Down in the contents moved to no other entry")
chosen = current_entry()
if events.wait(lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
               and e["name"] == chosen, mark=mark) is None:
    sys.exit(f"the entry {chosen!r} reached with Down was not told")
contents = choose("contents")
# The topic reads line by line: Down moves its caret, whose line a screen reader speaks.
caret = topic.queryText().caretOffset
keys("key", "Down")
if not until(lambda: topic.queryText().caretOffset > caret, 60):
    sys.exit("Down in the topic moved no caret: the topic cannot be read line by line")

# The index: its key box, a word typed, Enter.
keys("key", "alt+i")
key_box = find(app, "Type the first letters of the word you are looking for:", "text")
if not until(lambda: "focused" in states(key_box), 60):
    sys.exit("Alt+I did not reach the index's box")
keys("type", "--delay", "60", "forward")
index = choose("index")

# The search: words typed, Enter; how many topics were found is told where they were typed.
keys("key", "alt+s")
query = find(app, "Search for", "text")
if not until(lambda: "focused" in states(query), 60):
    sys.exit("Alt+S did not reach the search's box")
search = events.mark()
keys("type", "--delay", "60", "back")
keys("key", "Return")
if not until(lambda: told(search), 60):
    sys.exit("the search's results were not told")
if not re.fullmatch(r"One topic found|\d+ topics found", told(search)[0][0]) \
        or told(search)[0][1] != "Search for":
    sys.exit(f"the search's results were told as {told(search)}")

# Each said once, by its title, where the focus then was.
for start, end, title, where in ((contents, index, chosen, "contents"),
                                 (index, search, "Going back and forward", "index")):
    said = told(start, end)
    if said != [(title, "Topic")]:
        sys.exit(f"the topic chosen in the {where} was told as {said}, "
                 f"not once as {title!r} in the topic")
print("a topic chosen in the contents or the index: told once by its title, in the topic, "
      "which reads line by line; the search tells how many topics it found")
