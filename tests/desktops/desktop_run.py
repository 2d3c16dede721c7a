# The real program on the desktops users log into, headless: mutter or kwin_wayland, natively on Wayland or through Xwayland.
"""A whole quiz by keyboard, with the notice, the answers sheet and About, and where each of them opens.

usage: desktop_run.py mutter|kwin wayland|xcb PROGRAM [FAKE_INPUT]

Input goes through the compositor's own remote input (mutter's RemoteDesktop on D-Bus, kwin's fake-input
protocol through FAKE_INPUT). Natively on Wayland the program's own protocol trace (WAYLAND_DEBUG) tells which
window has the keyboard and its title; a KWin script tells what kwin shows (captions, frames), and on mutter
the pointer finds where a window is (where it enters a surface, less the surface-local point). Through
Xwayland the X tools tell it. Exit status 77: what the test needs is missing on this system.
"""
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
WIDTH, HEIGHT = 1280, 1024
HERE = os.path.dirname(os.path.abspath(__file__))
KEY = {"shift": 42, "Tab": 15, "Return": 28, "Up": 103, "Escape": 1}


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def quiz_facts(program):
    """The captions, the answer key and the site address, as the program's tests' quiz_facts prints them
    (shell assignments); the tool is built beside the program's tests, or named by QUIZ_FACTS."""
    tool = os.environ.get("QUIZ_FACTS") or os.path.join(os.path.dirname(program), "tests", "support", "quiz_facts")
    if not os.access(tool, os.X_OK):
        sys.exit("no quiz_facts at %s: build the tests, or set QUIZ_FACTS" % tool)
    facts = {}
    for line in subprocess.run([tool], check=True, capture_output=True, text=True).stdout.splitlines():
        name, _, value = line.partition("=")
        facts[name] = shlex.split(value[1:-1] if value.startswith("(") else value)
    return facts


FACTS = quiz_facts(sys.argv[3]) if len(sys.argv) > 3 else {}
FORM_TITLES = FACTS.get("FORM_TITLES", [])
RESULT_TITLE = FACTS.get("RESULT_TITLE", [""])[0]
SHEET_TITLE = FACTS.get("SHEET_TITLE", [""])[0]
ABOUT_TITLE = FACTS.get("ABOUT_TITLE", [""])[0]
NOTICE_TITLE = "Information"


def answer_key():
    return [int(n) for n in FACTS["ANSWER_KEY"]]


def wait_for(what, probe, timeout=10.0, step=0.05):
    """Polls `probe` until it gives something true; returns that, or fails saying `what`."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out: " + what)
        time.sleep(step)


def centred_over(child, parent):
    """Whether frame `child` (x, y, w, h) is centred over frame `parent`, to a pixel or two."""
    dx = (child[0] + child[2] / 2) - (parent[0] + parent[2] / 2)
    dy = (child[1] + child[3] / 2) - (parent[1] + parent[3] / 2)
    return abs(dx) <= 2 and abs(dy) <= 2


def version_of(command):
    """The first dotted number a program prints for its version, as a tuple: (48, 1)."""
    output = subprocess.run(command, capture_output=True, text=True).stdout
    match = re.search(r"(\d+)\.(\d+)", output)
    check(match, "no version in what %s printed: %r" % (" ".join(command), output))
    return tuple(int(n) for n in match.groups())


def placed_by_mutter_over(child, parent):
    """Whether frame `child` is where mutter puts a window over its parent: centred across, and down by a third of
    the height the parent has to spare ("visually centred", twice the room below as above), kept on the screen.
    Compared by centres, to a pixel or two."""
    top = parent[1] + (parent[3] - child[3]) / 3
    top = max(0, min(HEIGHT - child[3], top))
    return centred_over(child, (parent[0], top, parent[2], child[3]))


def on_screen(frame):
    return frame[0] >= 0 and frame[1] >= 0 and frame[0] + frame[2] <= WIDTH and frame[1] + frame[3] <= HEIGHT


# ---------------------------------------------------------------------------------------------------------
# The session: scratch folders, a session bus of its own, the compositor.

class Session:
    def __init__(self, compositor, platform, program, fake_input):
        self.compositor, self.platform, self.program, self.fake_input = compositor, platform, program, fake_input
        self.work = tempfile.mkdtemp(prefix="taviron-desktop-")
        self.processes = []
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DEBUG", "XDG_CURRENT_DESKTOP"):
            self.env.pop(name, None)
        for name in ("RUNTIME", "CONFIG", "CACHE", "DATA"):
            path = os.path.join(self.work, name.lower())
            os.makedirs(path, mode=0o700)
            self.env["XDG_%s_%s" % (name, "DIR" if name == "RUNTIME" else "HOME")] = path
        self.env["WAYLAND_DISPLAY"] = "wayland-taviron"
        self.x_display = None
        self.app = None

    def log(self, name):
        return open(os.path.join(self.work, name), "wb")

    def spawn(self, args, log, **kw):
        process = subprocess.Popen(args, env=kw.pop("env", self.env), stdout=kw.pop("stdout", log), stderr=subprocess.STDOUT,
                                   stdin=kw.pop("stdin", subprocess.DEVNULL), start_new_session=True, **kw)
        self.processes.append(process)
        return process

    def start_bus(self):
        if shutil.which("dbus-daemon") is None:
            skip("dbus-daemon is not installed")
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                         None, stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        check(address, "no session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address  # for Gio in this process
        import gi  # noqa: F401  (python3-gi)
        from gi.repository import Gio
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def name_on_bus(self, name):
        from gi.repository import GLib
        reply = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                                   GLib.Variant("(s)", (name,)), None, 0, 2000, None)
        return reply.unpack()[0]

    def wait_compositor(self, process, bus_name):
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], self.env["WAYLAND_DISPLAY"])

        def up():
            check(process.poll() is None, "the compositor ended at start-up (its log: %s)" % self.tail("compositor.log"))
            return os.path.exists(socket) and self.name_on_bus(bus_name)
        wait_for("the compositor's socket and D-Bus name", up, timeout=30)
        if self.platform == "xcb":
            self.x_display = wait_for("the compositor's X display", lambda: x_display_of(process.pid), timeout=30)
            self.env["DISPLAY"] = self.x_display
            wait_for("the X display answers", self.x_answers, timeout=30)

    def x_answers(self):
        """Whether the compositor's X server lets the test in, with the authority file the compositor wrote for
        its clients (in the runtime folder) where it wants one."""
        runtime = self.env["XDG_RUNTIME_DIR"]
        candidates = [None] + [os.path.join(folder, name) for folder, _, names in os.walk(runtime)
                               for name in names if "auth" in name.lower()]
        for authority in candidates:
            env = dict(self.env)
            if authority:
                env["XAUTHORITY"] = authority
            if subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True).returncode == 0:
                if authority:
                    self.env["XAUTHORITY"] = authority
                return True
        return False

    def tail(self, name, lines=30):
        try:
            with open(os.path.join(self.work, name), "rb") as f:
                return "\n".join(f.read().decode(errors="replace").splitlines()[-lines:])
        except OSError:
            return ""

    def start_program(self):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = self.platform
        if self.platform == "wayland":
            env["WAYLAND_DEBUG"] = "client"
        else:
            env.pop("WAYLAND_DISPLAY", None)
        self.trace_path = os.path.join(self.work, "program.log")
        self.app = self.spawn([self.program], self.log("program.log"), env=env)

    def expect_exit_0(self):
        try:
            code = self.app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("the program is still running")
        check(code == 0, "the program ended with %d" % code)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        forget_x_displays([p.pid for p in self.processes])
        shutil.rmtree(self.work, ignore_errors=True)


def x_locks():
    """The X displays' lock files in /tmp: (display number, the pid that holds it)."""
    for entry in os.listdir("/tmp"):
        match = re.fullmatch(r"\.X(\d+)-lock", entry)
        if not match:
            continue
        try:
            with open(os.path.join("/tmp", entry)) as f:
                yield int(match.group(1)), int(f.read().strip())
        except (OSError, ValueError):
            pass


def x_display_of(pid):
    """The X display whose lock file the compositor (which starts Xwayland) holds; mutter holds a second one,
    above it, for its own services."""
    numbers = sorted(number for number, holder in x_locks() if holder == pid)
    return ":%d" % numbers[0] if numbers else None


def forget_x_displays(pids):
    """A compositor that ends leaves its X locks and sockets behind; they would hold the display numbers."""
    for number, holder in list(x_locks()):
        if holder in pids:
            for path in ("/tmp/.X%d-lock" % number, "/tmp/.X11-unix/X%d" % number):
                try:
                    os.unlink(path)
                except OSError:
                    pass


def ensure_x11_socket_folder():
    """Xwayland's socket folder must be world-writable with the sticky bit, or mutter refuses to start it."""
    path = "/tmp/.X11-unix"
    try:
        os.mkdir(path)
    except FileExistsError:
        pass
    mode = os.stat(path).st_mode & 0o7777
    if mode & 0o1777 != 0o1777:
        try:
            os.chmod(path, 0o1777)
        except PermissionError:
            skip("%s is not world-writable and cannot be made so here" % path)


# ---------------------------------------------------------------------------------------------------------
# Input: mutter's RemoteDesktop, kwin's fake input.

class MutterInput:
    def __init__(self, session):
        from gi.repository import GLib
        self.GLib, self.bus = GLib, session.bus
        path = self.call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession").unpack()[0]
        self.session, self.at = path, None
        self.call(path, "org.gnome.Mutter.RemoteDesktop.Session", "Start")

    def call(self, path, interface, method, signature=None, args=()):
        params = self.GLib.Variant(signature, args) if signature else None
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, params, None, 0, 5000, None)

    def key(self, code, pressed):
        self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeycode", "(ub)", (code, pressed))

    def move_to(self, x, y):
        # Relative motion only (absolute motion needs a screen-cast stream): into the top-left corner once,
        # where the screen's edge stops it, then by the difference to each point.
        session = "org.gnome.Mutter.RemoteDesktop.Session"
        if self.at is None:
            self.call(self.session, session, "NotifyPointerMotionRelative", "(dd)", (-4.0 * WIDTH, -4.0 * HEIGHT))
            self.at = (0, 0)
        self.call(self.session, session, "NotifyPointerMotionRelative", "(dd)", (float(x - self.at[0]), float(y - self.at[1])))
        self.at = (x, y)


class KwinInput:
    def __init__(self, session):
        if not session.fake_input or not os.access(session.fake_input, os.X_OK):
            skip("the fake-input client was not built")
        self.process = session.spawn([session.fake_input], session.log("fake_input.log"),
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def send(self, line):
        self.process.stdin.write((line + "\n").encode())
        self.process.stdin.flush()
        check(self.process.stdout.readline().strip() == b"ok", "kwin's fake input refused: " + line)

    def key(self, code, pressed):
        self.send(("down %d" if pressed else "up %d") % code)

    def move_to(self, x, y):
        self.send("move %d %d" % (x, y))


def press(input_, chord):
    codes = [KEY[k] for k in chord.split("+")]
    for code in codes:
        input_.key(code, True)
    for code in reversed(codes):
        input_.key(code, False)


# ---------------------------------------------------------------------------------------------------------
# Which window has the keyboard, and its title.

class WaylandTrace:
    """The program's own protocol trace: its toplevels, their titles and parents, the keyboard and pointer."""

    def __init__(self, path):
        self.path, self.offset, self.partial = path, 0, b""
        self.surface_of_xdg, self.window_of_surface, self.window_of_toplevel = {}, {}, {}
        self.windows = {}  # number -> {"title", "surface", "parent", "gone", "geometry", "dialog"}
        self.keyboard = None  # window number
        self.pointer = None   # (window number, x, y)
        self.pointer_events = 0
        self.count = 0

    def update(self):
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        lines = (self.partial + data).split(b"\n")
        self.partial = lines.pop()
        for raw in lines:
            self.line(raw.decode("utf-8", errors="replace"))

    def line(self, text):
        for pattern, handle in self.EVENTS:
            m = pattern.search(text)
            if m:
                handle(self, *m.groups())
                if "wl_pointer" in pattern.pattern:
                    self.pointer_events += 1
                return

    def xdg_surface(self, xdg, surface):
        self.surface_of_xdg[xdg] = surface

    def toplevel(self, xdg, toplevel):
        self.count += 1
        surface = self.surface_of_xdg.get(xdg)
        self.windows[self.count] = {"title": None, "surface": surface, "parent": None, "gone": False,
                                    "geometry": None, "xdg": xdg, "dialog": False}
        self.window_of_surface[surface] = self.count
        self.window_of_toplevel[toplevel] = self.count

    def of(self, toplevel):
        number = self.window_of_toplevel.get(toplevel)
        return self.windows[number] if number else {}

    def title(self, toplevel, title):
        self.of(toplevel)["title"] = title

    def parent(self, toplevel, parent):
        self.of(toplevel)["parent"] = self.window_of_toplevel.get(parent)

    def dialog(self, toplevel):
        self.of(toplevel)["dialog"] = True

    def geometry(self, xdg, *numbers):
        for window in self.windows.values():
            if window["xdg"] == xdg and not window["gone"]:
                window["geometry"] = tuple(int(v) for v in numbers)

    def destroyed(self, toplevel):
        number = self.window_of_toplevel.pop(toplevel, None)
        if number:
            self.windows[number]["gone"] = True
            if self.keyboard == number:
                self.keyboard = None

    def keyboard_on(self, surface):
        self.keyboard = self.window_of_surface.get(surface) if surface else None

    def pointer_on(self, surface, x, y):
        self.pointer = (self.window_of_surface.get(surface), float(x), float(y)) if surface else None

    def pointer_moved(self, x, y):
        if self.pointer:
            self.pointer = (self.pointer[0], float(x), float(y))

    # libwayland 1.23 (Debian 13 and later) writes an object as name#id, earlier ones as name@id.
    EVENTS = [(re.compile(pattern), handle) for pattern, handle in [
        (r"get_xdg_surface\(new id xdg_surface[@#](\d+), wl_surface[@#](\d+)\)", xdg_surface),
        (r"-> xdg_surface[@#](\d+)\.get_toplevel\(new id xdg_toplevel[@#](\d+)\)", toplevel),
        (r"-> xdg_toplevel[@#](\d+)\.set_title\(\"(.*)\"\)\s*$", title),
        (r"-> xdg_toplevel[@#](\d+)\.set_parent\((?:xdg_toplevel[@#](\d+)|nil)\)", parent),
        (r"-> \w+[@#]\d+\.get_xdg_dialog\(new id \w+[@#]\d+, xdg_toplevel[@#](\d+)\)", dialog),
        (r"-> xdg_surface[@#](\d+)\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)", geometry),
        (r"-> xdg_toplevel[@#](\d+)\.destroy\(\)", destroyed),
        (r"wl_keyboard[@#]\d+\.enter\(\d+, wl_surface[@#](\d+),", keyboard_on),
        (r"wl_keyboard[@#]\d+\.leave\(\d+, (?:wl_surface[@#])?()", keyboard_on),
        (r"wl_pointer[@#]\d+\.enter\(\d+, wl_surface[@#](\d+), (-?[\d.]+), (-?[\d.]+)\)", pointer_on),
        (r"wl_pointer[@#]\d+\.motion\(\d+, (-?[\d.]+), (-?[\d.]+)\)", pointer_moved),
        (r"wl_pointer[@#]\d+\.leave\(\d+, (?:wl_surface[@#])?()()()", pointer_on),
    ]]

    def focused(self):
        """(number, title) of the window with the keyboard, or None."""
        self.update()
        if self.keyboard is None or self.windows[self.keyboard]["gone"]:
            return None
        return self.keyboard, self.windows[self.keyboard]["title"]


class XFocus:
    """Through Xwayland: the active window and its title, from the X server."""

    def __init__(self, session):
        self.env = session.env

    def x(self, *args):
        # Only the line end goes: a title keeps its blanks.
        result = subprocess.run(args, env=self.env, capture_output=True)
        return result.stdout.decode(errors="replace").removesuffix("\n") if result.returncode == 0 else None

    def focused(self):
        window = self.x("xdotool", "getactivewindow")
        if not window:
            return None
        title = self.x("xdotool", "getwindowname", window)
        return (int(window), title) if title is not None else None

    def frame(self, window):
        """The window's frame on the root: its client and the frame extents the compositor gives it."""
        info = self.x("xwininfo", "-id", str(window))
        extents = self.x("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
        if info is None or extents is None:
            return None
        values = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", info)}
        numbers = re.findall(r"\d+", extents.split("=")[-1]) if "=" in extents else []
        left, right, top, bottom = (int(n) for n in numbers) if len(numbers) == 4 else (0, 0, 0, 0)
        return (values["Absolute upper-left X"] - left, values["Absolute upper-left Y"] - top,
                values["Width"] + left + right, values["Height"] + top + bottom)

    def visible(self, window):
        return "IsViewable" in (self.x("xwininfo", "-id", str(window)) or "")


# ---------------------------------------------------------------------------------------------------------
# What kwin shows: a KWin script reports the program's windows over D-Bus.

KWIN_WATCH = """
function report(w, what) {
  var f = w.frameGeometry, c = w.clientGeometry || w.bufferGeometry;
  callDBus("%(name)s", "/", "%(name)s", "Report",
           [what, w.pid, w.internalId, w.active ? 1 : 0, f.x, f.y, f.width, f.height,
            c.x, c.y, c.width, c.height, w.caption].join("\\t"));
}
function watch(w) {
  if (w.pid != %(pid)d || (!w.normalWindow && !w.dialog)) return;
  report(w, "shown");
  w.captionChanged.connect(function() { report(w, "caption"); });
  w.frameGeometryChanged.connect(function() { report(w, "frame"); });
  w.activeChanged.connect(function() { report(w, "active"); });
}
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i) watch(list[i]);
(workspace.windowAdded || workspace.clientAdded).connect(watch);
(workspace.windowRemoved || workspace.clientRemoved).connect(function(w) {
  if (w.pid == %(pid)d) callDBus("%(name)s", "/", "%(name)s", "Report", "gone\\t" + w.pid + "\\t" + w.internalId);
});
"""

KWIN_MOVE = """
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i) {
  var w = list[i];
  if (w.pid == %(pid)d && w.active) {
    var f = w.frameGeometry;
    w.frameGeometry = {x: %(x)d, y: %(y)d, width: f.width, height: f.height};
  }
}
"""


class KwinView:
    NAME = "example.velorian.TavironTest"

    def __init__(self, session, pid):
        from gi.repository import Gio, GLib
        self.session, self.pid, self.GLib = session, pid, GLib
        self.windows, self.captions, self.scripts = {}, {}, 0
        node = Gio.DBusNodeInfo.new_for_xml(
            '<node><interface name="%s"><method name="Report"><arg type="s" direction="in"/></method></interface></node>' % self.NAME)
        session.bus.register_object("/", node.interfaces[0], self.on_call, None, None)
        owned = []
        Gio.bus_own_name_on_connection(session.bus, self.NAME, 0, lambda *a: owned.append(1), None)
        wait_for("the test's own D-Bus name", lambda: self.pump() or owned)
        self.run_script(KWIN_WATCH % {"name": self.NAME, "pid": pid})

    def on_call(self, connection, sender, path, interface, method, params, invocation):
        fields = params.unpack()[0].split("\t")
        invocation.return_value(None)
        if fields[0] == "gone":
            self.windows.pop(fields[2], None)
            return
        what, _pid, wid, active = fields[:4]
        numbers = [round(float(v)) for v in fields[4:12]]
        caption = "\t".join(fields[12:])
        self.windows[wid] = {"active": active == "1", "frame": tuple(numbers[:4]), "client": tuple(numbers[4:8]),
                             "caption": caption}
        self.captions.setdefault(wid, []).append(caption)

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.iteration(False):
            pass
        return None

    def run_script(self, text):
        self.scripts += 1
        path = os.path.join(self.session.work, "script%d.js" % self.scripts)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        plugin = "taviron-test-%d" % self.scripts
        # kwin owns its bus name a moment before it registers /Scripting: wait for the object itself.
        deadline = time.monotonic() + 10
        while True:
            try:
                reply = self.session.bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                                                   self.GLib.Variant("(ss)", (path, plugin)), None, 0, 5000, None)
                break
            except self.GLib.Error as e:
                if "UnknownObject" not in str(e) or time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
        number = reply.unpack()[0]
        check(number >= 0, "kwin did not load the test's script")
        # The script's object: /Scripting/ScriptN on kwin 6, /N on kwin 5.
        for object_path in ("/Scripting/Script%d" % number, "/%d" % number):
            try:
                self.session.bus.call_sync("org.kde.KWin", object_path, "org.kde.kwin.Script", "run", None, None, 0, 5000, None)
                return plugin
            except Exception:  # noqa: BLE001  (no such object on this version)
                continue
        raise Failure("kwin did not run the test's script")

    def active(self):
        self.pump()
        for wid, window in self.windows.items():
            if window["active"]:
                return wid, window
        return None

    def move_active(self, x, y):
        self.run_script(KWIN_MOVE % {"pid": self.pid, "x": x, "y": y})
        wait_for("the window moves to %d,%d" % (x, y), lambda: (self.active() or (0, {"frame": ()}))[1]["frame"][:2] == (x, y))


# ---------------------------------------------------------------------------------------------------------
# The run.

class Desktop:
    def __init__(self, session):
        self.session = session
        self.kwin = self.trace = self.x = None

    def start(self):
        s = self.session
        if s.compositor == "mutter":
            if shutil.which("mutter") is None:
                skip("mutter is not installed")
            args = ["mutter", "--wayland", "--headless", "--virtual-monitor", "%dx%d" % (WIDTH, HEIGHT),
                    "--wayland-display", s.env["WAYLAND_DISPLAY"]]
            if s.platform == "xcb":
                if shutil.which("Xwayland") is None:
                    skip("Xwayland is not installed")
                ensure_x11_socket_folder()
            else:
                args.append("--no-x11")
            # A key's press and release come in two calls; on a busy machine the release can reach the program
            # after the keyboard's repeat delay, and Qt, which repeats keys itself on Wayland, then gives a
            # second Tab or Up. The test's keys are taps: mutter is told, in settings of its own, not to repeat.
            settings = os.path.join(s.env["XDG_CONFIG_HOME"], "glib-2.0", "settings")
            os.makedirs(settings)
            with open(os.path.join(settings, "keyfile"), "w") as f:
                f.write("[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n")
            self.mutter_version = version_of(["mutter", "--version"])
            process = s.spawn(args, s.log("compositor.log"), env=dict(s.env, GSETTINGS_BACKEND="keyfile"))
            s.wait_compositor(process, "org.gnome.Mutter.RemoteDesktop")
            self.input = MutterInput(s)
        else:
            installed = shutil.which("kwin_wayland")
            if installed is None:
                skip("kwin_wayland is not installed")
            if s.platform == "xcb" and shutil.which("Xwayland") is None:
                skip("Xwayland is not installed")
            # Debian's binary carries a file capability that a sandbox may refuse to run; a copy has none.
            binary = os.path.join(s.work, "kwin_wayland")
            shutil.copy(installed, binary)
            s.env.update(KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1")
            args = [binary, "--virtual", "--width", str(WIDTH), "--height", str(HEIGHT), "--socket", s.env["WAYLAND_DISPLAY"],
                    "--no-lockscreen", "--no-global-shortcuts"]
            if s.platform == "xcb":
                args.append("--xwayland")
            process = s.spawn(args, s.log("compositor.log"))
            s.wait_compositor(process, "org.kde.KWin")
            self.input = KwinInput(s)

    def mutter_centres_transients(self):
        # From mutter 46 on, a window with a transient parent opens over it as a dialog does; before, only dialogs.
        return self.session.compositor == "mutter" and self.mutter_version >= (46,)

    def program(self):
        s = self.session
        s.start_program()
        if s.platform == "wayland":
            self.trace = WaylandTrace(s.trace_path)
        else:
            self.x = XFocus(s)
        if s.compositor == "mutter":
            # A headless seat has no keyboard until its virtual device is first used.
            press(self.input, "shift")
        if s.compositor == "kwin":
            self.kwin = KwinView(s, s.app.pid)

    def focused(self):
        return self.trace.focused() if self.trace else self.x.focused()

    def kwin_window(self, known):
        """kwin's id of the program's active window, once it is none of `known`."""
        def probe():
            active = self.kwin.active()
            return active[0] if active and active[0] not in known else None
        return wait_for("kwin's new active window", probe)

    def window(self, title, previous=None):
        """Waits for the keyboard to be on a window titled exactly `title` other than `previous`; its number."""
        def probe():
            check(self.session.app.poll() is None, "the program ended")
            now = self.focused()
            return now[0] if now and now[1] == title and now[0] != previous else None
        return wait_for("the keyboard on a new window titled [%s], now on %r" % (title, self.focused()), probe)

    def gone(self, window):
        if self.trace:
            wait_for("window %s leaves" % window, lambda: self.trace.update() or self.trace.windows[window]["gone"])
        else:
            wait_for("window %s leaves" % window, lambda: not self.x.visible(window))

    def keys(self, window, *chords):
        for chord in chords:
            now = self.focused()
            check(now and now[0] == window, "window %s does not have the keyboard (%r does)" % (window, now))
            press(self.input, chord)
            time.sleep(0.05)

    # Where a window is: its frame on the screen.
    def frame(self, window, near=None):
        """The window's frame; `near`, the frame of the window it opened over, tells mutter's pointer where to look first."""
        if self.x:
            return wait_for("the frame of X window %s" % window, lambda: self.x.frame(window))
        if self.kwin:
            return self.kwin_frame(window)
        return self.mutter_frame(window, near)

    def kwin_frame(self, window):
        # The program's window with the keyboard is kwin's active one.
        def probe():
            active = self.kwin.active()
            return active[1]["frame"] if active and self.focused() and self.focused()[0] == window else None
        return wait_for("kwin's frame of the active window", probe)

    def mutter_frame(self, window, near=None):
        """Moves the pointer over the screen until it enters the window's surface; frame from the entry point."""
        settled = None
        for _ in range(20):
            origin = self.pointer_origin(window, near)
            if origin == settled:
                break
            settled = origin
            time.sleep(0.1)
        geometry = self.trace.windows[window]["geometry"] or (0, 0, 0, 0)
        return (settled[0] + geometry[0], settled[1] + geometry[1], geometry[2], geometry[3])

    def pointer_origin(self, window, near=None):
        # Where a dialog is likely first (over its window's middle and upper third, the screen's middle, the corner
        # mutter puts windows in), then everywhere.
        points = [(near[0] + near[2] // 2, near[1] + near[3] // 3), (near[0] + near[2] // 2, near[1] + near[3] // 2)] if near else []
        points += [(WIDTH // 2, HEIGHT // 2), (8, 8)] + [(x, y) for y in range(20, HEIGHT, 80) for x in range(20, WIDTH, 80)]
        for x, y in points:
            self.trace.update()
            before = self.trace.pointer_events
            self.input.move_to(x, y)
            # A move within or across the program's surfaces answers with events; one outside them all, with none.
            try:
                wait_for("pointer events", lambda: self.trace.update() or self.trace.pointer_events > before, timeout=0.2, step=0.01)
                time.sleep(0.03)
                self.trace.update()
            except Failure:
                pass
            p = self.trace.pointer
            if p and p[0] == window:
                return (round(x - p[1]), round(y - p[2]))
        raise Failure("the pointer found window %s nowhere on the screen" % window)


def run(compositor, platform, program, fake_input):
    session = Session(compositor, platform, program, fake_input)
    desktop = Desktop(session)
    try:
        session.start_bus()
        desktop.start()
        desktop.program()
        quiz(desktop)
        print("passed")
        return 0
    except Failure as failure:
        print("FAIL: %s" % failure)
        if desktop.x:
            for args in (["xprop", "-root", "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST"], ["xwininfo", "-root", "-tree"]):
                print("--- %s:\n%s" % (" ".join(args), desktop.x.x(*args)))
        for name in ("compositor.log", "fake_input.log"):
            text = session.tail(name)
            if text:
                print("--- %s:\n%s" % (name, text))
        text = "\n".join(l for l in session.tail("program.log", 4000).splitlines() if not l.startswith("["))
        if text:
            print("--- the program said:\n" + text[-3000:])
        return 1
    finally:
        session.close()


def quiz(d):
    s = d.session
    key = answer_key()
    native = s.platform == "wayland"
    placements = []
    plain = []  # kwin's numbers for the question windows and the result window, whose captions must stay as they are

    # Question 1: the notice first. On kwin the window is moved off the screen's centre first, so that "over
    # its form" and "centred on the screen" tell apart.
    w = d.window(FORM_TITLES[0])
    if d.kwin:
        plain.append(d.kwin_window(plain))
        if native:
            d.kwin.move_active(40, 60)
    form = d.frame(w)
    d.keys(w, "shift+Tab", "Return")
    box = d.window(NOTICE_TITLE)
    placements.append(("the notice", box, d.frame(box, form), w, form))
    d.keys(box, "Return")
    d.window(FORM_TITLES[0])
    d.gone(box)

    previous = None
    for i, title in enumerate(FORM_TITLES):
        w = d.window(title, previous)
        if previous is not None:
            d.gone(previous)
            if d.kwin:
                plain.append(d.kwin_window(plain))
        chords = ([] if i == 0 else ["shift+Tab"]) + ["Up"] * (4 - key[i]) + ["Tab", "Return"]
        d.keys(w, *chords)
        previous = w

    # The result window: the sheet, then About, each over it.
    result = d.window(RESULT_TITLE, previous)
    d.gone(previous)
    if d.kwin:
        plain.append(d.kwin_window(plain))
        if native:
            d.kwin.move_active(150, 200)
    result_frame = d.frame(result)
    d.keys(result, "Tab", "Tab", "Return")
    sheet = d.window(SHEET_TITLE, result)
    placements.append(("the answers sheet", sheet, d.frame(sheet, result_frame), result, result_frame))
    d.keys(sheet, "Return")
    d.window(RESULT_TITLE)
    d.gone(sheet)
    d.keys(result, "shift+Tab", "Return")
    about = d.window(ABOUT_TITLE)
    placements.append(("About", about, d.frame(about, result_frame), result, result_frame))
    d.keys(about, "Tab", "Return")
    d.window(RESULT_TITLE)
    d.gone(about)
    d.keys(result, "shift+Tab", "Return")
    s.expect_exit_0()

    for name, window, frame, parent, parent_frame in placements:
        print("%s: frame %s, its window's %s" % (name, frame, parent_frame))
        check(on_screen(frame), "%s is not wholly on the screen: %s" % (name, frame))
        if native:
            check_native_placement(d, name, window, frame, parent, parent_frame)
        else:
            check_x11_placement(name, frame)
    if d.kwin:
        check_kwin_captions(d, plain, native)


def check_native_placement(d, name, window, frame, parent, parent_frame):
    # The program tells the compositor which window each belongs to.
    told = d.trace.windows[window]["parent"]
    check(told == parent, "%s was not given its window as transient parent (%s, not %s)" % (name, told, parent))
    if d.kwin:
        check(centred_over(frame, parent_frame), "%s is not centred over its window: %s over %s" % (name, frame, parent_frame))
    elif d.mutter_centres_transients() or d.trace.windows[window]["dialog"]:
        check(placed_by_mutter_over(frame, parent_frame), "%s is not centred over its window: %s over %s" % (name, frame, parent_frame))
    else:
        print("  SKIP centred over its window: mutter %s centres only dialogs over their parent, not a window that has"
              " one (46 and later do); the program marks no dialog (no xdg_wm_dialog_v1 from Qt here)"
              % ".".join(map(str, d.mutter_version)))


def check_x11_placement(name, frame):
    # As on every X11 desktop: the program places About, the notice and the sheet itself, centred on the screen.
    centre = (0, 0, WIDTH, HEIGHT)
    check(centred_over(frame, centre), "%s is not centred on the screen: %s" % (name, frame))


def check_kwin_captions(d, plain, native):
    # kwin shows a caption with its blank runs collapsed. Each question window comes while the one before, with
    # the same words, is still on screen; natively on Wayland kwin must never show it with a number added.
    words = " ".join(FORM_TITLES[0].split())
    shown = [d.kwin.captions.get(wid, []) for wid in plain]
    print("captions kwin showed for the question windows and the result window: %s" % sorted({c for cs in shown for c in cs}))
    check(all(captions and captions[0].startswith(words) for captions in shown), "kwin showed other words: %s" % shown)
    # kwin's number is " <N>" after the words; its " (Not Responding)" on a slow start is no number.
    number = re.compile(re.escape(words) + r" <\d+>")
    numbered = sum(1 for captions in shown if any(number.fullmatch(c) for c in captions))
    if native:
        check(numbered == 0, "kwin numbered %d of the windows: %s" % (numbered, shown))
    else:
        print("  through Xwayland kwin numbers %d of the %d windows (it takes an X11 title again only when it changes)"
              % (numbered, len(shown)))


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5) or sys.argv[1] not in ("mutter", "kwin") or sys.argv[2] not in ("wayland", "xcb"):
        sys.exit(__doc__)
    try:
        import gi  # noqa: F401
    except ImportError:
        skip("python3-gi is not installed")
    sys.exit(run(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) == 5 else None))
