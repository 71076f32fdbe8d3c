"""Headless Chromium driven through its DevTools protocol on a pipe (no network port, no
package beyond Python's own), and a static file server on 127.0.0.1 for the page."""
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


def chromium_path():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Server:
    """Serves `folder` on 127.0.0.1 at a port of its own until closed."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=str(folder))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class BrowserError(RuntimeError):
    pass


class Browser:
    """One headless Chromium with one page and a profile of its own, so its storage is
    fresh, or the profile of a browser that went before (its storage as that one left it)."""

    def __init__(self, width, height, profile=None):
        self.profile = profile or tempfile.mkdtemp(prefix="brukhold-chromium-")
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()

        # Chromium reads the protocol from descriptor 3 and writes to 4: each end is moved
        # out of the way first, as one may already sit where the other goes.
        def pipes():
            reading, writing = os.dup(to_browser_r), os.dup(from_browser_w)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        command = [
            chromium_path(), "--headless=new", "--no-sandbox", "--remote-debugging-pipe",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
            "--autoplay-policy=no-user-gesture-required", "--no-first-run",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height),
            "about:blank",
        ]
        self.process = subprocess.Popen(command, preexec_fn=pipes, pass_fds=(3, 4),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._out = os.fdopen(to_browser_w, "wb", buffering=0)
        self._in = os.fdopen(from_browser_r, "rb", buffering=0)
        self._buffer = b""
        self._next_id = 0
        self.console = []
        self.session = None
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"],
                                 flatten=True, session=False)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)

    def kill(self):
        """Ends the browser at once, as a crash or a power cut would; its profile stays."""
        self.process.kill()
        self.process.wait()

    def close(self):
        try:
            self.call("Browser.close", session=False)
            self.process.wait(timeout=10)
        except Exception:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self):
        while b"\0" not in self._buffer:
            chunk = self._in.read(1 << 16)
            if not chunk:
                raise BrowserError("Chromium closed its pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=True, **params):
        self._next_id += 1
        wanted = self._next_id
        message = {"id": wanted, "method": method, "params": params}
        if session is True:
            session = self.session
        if session:
            message["sessionId"] = session
        self._out.write(json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read_message()
            # A confirm() the page asks is answered yes, as a player who chose to.
            if reply.get("method") == "Page.javascriptDialogOpening":
                self._next_id += 1
                self._out.write(json.dumps({
                    "id": self._next_id, "method": "Page.handleJavaScriptDialog",
                    "params": {"accept": True}, "sessionId": reply["sessionId"]}).encode() + b"\0")
            if reply.get("method") == "Runtime.consoleAPICalled":
                args = reply["params"]["args"]
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            if reply.get("id") == wanted:
                if "error" in reply:
                    raise BrowserError("%s: %s" % (method, reply["error"]))
                return reply["result"]

    def open_tab(self, url):
        """A second tab of the same browser on `url`: the session to evaluate in."""
        target = self.call("Target.createTarget", url=url, session=False)["targetId"]
        return self.call("Target.attachToTarget", targetId=target, flatten=True,
                         session=False)["sessionId"]

    def allow_downloads(self, folder):
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=str(folder),
                  session=False)

    def choose_file(self, selector, path):
        """Picks `path` in the page's file input `selector`, as a player in its dialog."""
        document = self.call("DOM.getDocument")["root"]["nodeId"]
        node = self.call("DOM.querySelector", nodeId=document, selector=selector)["nodeId"]
        self.call("DOM.setFileInputFiles", nodeId=node, files=[str(path)])

    def evaluate(self, expression, session=True):
        """The value of a JavaScript expression in the page (a promise is waited for)."""
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True, session=session)
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, seconds=30, session=True):
        """Waits until `expression` is true in the page; its value, or BrowserError."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                value = self.evaluate("(() => { try { return %s; } catch (e) { return false; } })()"
                                      % expression, session)
            except BrowserError:  # the page is on its way to the next one
                value = None
            if value:
                return value
            time.sleep(0.05)
        raise BrowserError("gave up after %gs waiting for %s; the page said: %s"
                           % (seconds, expression, self.console[-10:]))

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def click(self, x, y):
        """A mouse click at (x, y) CSS pixels, through the browser's own input, held for a
        few frames as a player's finger holds the button."""
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
            time.sleep(0.08)

    def tap(self, x, y):
        """A finger's tap at (x, y) CSS pixels."""
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        time.sleep(0.08)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key, code, key_code):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      windowsVirtualKeyCode=key_code)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
