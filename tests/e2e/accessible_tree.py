#!/usr/bin/python3
"""The program as a screen reader sees it, over AT-SPI: its keyword box and suggestion list by name,
the source radio buttons with their checked states, the push button "搜索" whose action searches, the
film list's table with its column header and the titles in its cells, a row's activation listing the
episodes, the progress bar's value, and the change signals on the way. Prints the accessible tree of
the drawn controls after the search (roles and names) and exits 1 at the first check that fails.

usage: accessible_tree.py KEYWORD TREE-FILE
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

KEYWORD, TREE_FILE = sys.argv[1], sys.argv[2]
TITLE = "霁桐影视资源搜索器 Beta2"
events = []


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def pump(seconds):
    """Turns the main loop, which delivers the program's events, for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, condition, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        pump(0.1)
    fail("waited %d s for %s" % (seconds, what))


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "searcher":
            return app
    return None


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda o: o.getRole() == role and (name is None or o.name == name), True)


def find_all(root, role):
    return pyatspi.findAllDescendants(root, lambda o: o.getRole() == role)


def checked(accessible):
    return accessible.getState().contains(pyatspi.STATE_CHECKED)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def cells(table, column):
    data = table.queryTable()
    return [data.getAccessibleAt(row, column).name for row in range(data.nRows)]


def tree_lines(accessible, depth=0):
    """Roles and names, a table's cells summed up as its rows."""
    lines = ["%s%s \"%s\"" % ("  " * depth, accessible.getRoleName(), accessible.name)]
    if accessible.getRole() == pyatspi.ROLE_TABLE:
        data = accessible.queryTable()
        headers = [data.getColumnHeader(c).name for c in range(data.nColumns)]
        lines.append("%s  columns %s" % ("  " * depth, headers))
        for row in range(data.nRows):
            lines.append("%s  row %d: %s" % ("  " * depth, row, cells_of_row(data, row)))
        return lines
    for child in accessible:
        lines.extend(tree_lines(child, depth + 1))
    return lines


def cells_of_row(data, row):
    return [data.getAccessibleAt(row, c).name for c in range(data.nColumns)]


def on_event(event):
    events.append((event.type, event.source.name if event.source else "", event.detail1))


def heard(kind, name):
    return any(t.startswith(kind) and n == name for t, n, _ in events)


app = wait_for("the program on the accessibility bus", application)
pyatspi.Registry.registerEventListener(on_event, "object:state-changed:checked",
                                       "object:property-change:accessible-name",
                                       "object:children-changed", "object:row-inserted")
area = wait_for("the drawn controls", lambda: find(app, pyatspi.ROLE_PANEL, TITLE))

keyword = find(app, pyatspi.ROLE_TEXT)
if keyword is None or keyword.name != "关键词":
    fail("the keyword box is named %r" % (keyword.name if keyword else None))
if find(app, pyatspi.ROLE_TABLE, "关键词提示") is None:
    fail("no suggestion list named 关键词提示")
print("keyword box: text \"%s\", suggestion list: table \"关键词提示\"" % keyword.name)

radios = {r.name: checked(r) for r in find_all(area, pyatspi.ROLE_RADIO_BUTTON)}
if radios != {"快播资源": True, "百度影音资源": False}:
    fail("radio buttons %r" % radios)
print("radio buttons: %s" % radios)

search = find(area, pyatspi.ROLE_PUSH_BUTTON, "搜索")
if search is None:
    fail("no push button 搜索")
action = search.queryAction()
if action.nActions != 1 or action.getName(0) != "click":
    fail("the search button's actions")
keyword.queryEditableText().setTextContents(KEYWORD)
pump(0.5)
action.doAction(0)

tables = find_all(area, pyatspi.ROLE_TABLE)
films, episodes = tables[0], tables[1]
titles = wait_for("film titles in the film list", lambda: cells(films, 0))
header = films.queryTable().getColumnHeader(0).name
print("film list: column \"%s\", %d titles: %s" % (header, len(titles), titles))
if header != "影片名称" or not any(KEYWORD in t for t in titles):
    fail("the film list after searching %s" % KEYWORD)
status = find(area, pyatspi.ROLE_LABEL)
wait_for("the status after the search", lambda: status.name.startswith("一共搜索到"))
wait_for("the status's name-changed signal", lambda: heard("object:property-change:accessible-name", status.name))
progress = find(area, pyatspi.ROLE_PROGRESS_BAR).queryValue().currentValue
print("status: \"%s\", progress: %g" % (status.name, progress))
if progress != 100:
    fail("progress %g after the search" % progress)
tree_after_search = tree_lines(area)

first = films.queryTable().getAccessibleAt(0, 0)
first.queryAction().doAction(0)
wait_for("the episode list shown", lambda: showing(episodes))
rows = wait_for("episodes listed", lambda: episodes.queryTable().nRows)
if not films.queryTable().isRowSelected(0):
    fail("the activated film is not selected")
print("episodes of \"%s\": %d, first %s" % (first.name, rows, cells_of_row(episodes.queryTable(), 0)))

baidu = find(area, pyatspi.ROLE_RADIO_BUTTON, "百度影音资源")
baidu.queryAction().doAction(0)
wait_for("百度影音资源 checked", lambda: checked(baidu))
wait_for("the checked signal", lambda: heard("object:state-changed:checked", "百度影音资源"))
if checked(find(area, pyatspi.ROLE_RADIO_BUTTON, "快播资源")):
    fail("both radio buttons checked")
print("radio buttons after choosing 百度影音资源: %s"
      % {r.name: checked(r) for r in find_all(area, pyatspi.ROLE_RADIO_BUTTON)})

with open(TREE_FILE, "w", encoding="utf-8") as out:
    out.write("\n".join(tree_after_search) + "\n")
print("the drawn controls' tree after the search: " + TREE_FILE)
print("1 passed, 0 failed")
