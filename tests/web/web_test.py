"""The game in a real browser: headless Chromium opens the page served on 127.0.0.1 and
plays it through the page's own input (mouse, touch, keys and the browser's back), as a
player would.

  python3 web_test.py SITE BRUKHOLD REFERENCE OUT

SITE is build-web/site, BRUKHOLD the desktop's program, REFERENCE the look test's fight
(tests/screens/fight.png); the screenshots go to OUT. Each check prints what it saw; the
first that fails ends the run with status 1.
"""
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Server  # noqa: E402
import screens  # noqa: E402

# The fight as the look test draws it: a fresh game, seed 1, three seconds of frames of a
# sixtieth of a second each (a second before the first press, two to settle), 720 x 1280.
FIGHT = "?seed=1&fixedStep=1&holdAfter=180"
WIDTH, HEIGHT = 720, 1280

SHOP = "Canvas/Hud/Menu/CallWindowButton_Shop"
FIRST_KICK = "Canvas/Shop/ShopList/UpgradePanel/UpgradeContainer_0/buy_button"
TAP_AREA = "Canvas/Hud/TapArea"


class Failure(Exception):
    pass


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what, flush=True)
    if not condition:
        raise Failure(what)


def saved(browser):
    """The save as the page exports it: {key: value}."""
    text = browser.evaluate("Module.ccall('brukhold_web_export', 'string', [], [])")
    return {row["key"]: row["value"] for row in json.loads(text)["keys"]} if text else {}


def locate(browser, name):
    return json.loads(browser.evaluate("Module.ccall('brukhold_web_locate', 'string', "
                                       "['string'], [%s])" % json.dumps(name)))


def press(browser, name, touch=False):
    at = locate(browser, name)
    if at is None or not at["visible"]:
        check(False, "%s is on the page" % name)
    (browser.tap if touch else browser.click)(at["x"], at["y"])
    time.sleep(0.3)


def shop_shows(browser):
    return locate(browser, "Canvas/Shop")["visible"]


def open_shop(browser):
    """Presses the shop's button until the shop shows (the game takes no presses while its
    first black screen fades)."""
    for _ in range(10):
        press(browser, SHOP)
        end = time.monotonic() + 1
        while time.monotonic() < end:
            if shop_shows(browser):
                return
            time.sleep(0.1)
    check(False, "the shop's button opened the shop")


def started(browser, frames=30):
    browser.wait_for("!window.brukholdBefore && Module.brukholdFrames > %d" % frames, 60)


def mark_page(browser):
    """Marks the page as it is, so that started() waits for the one loaded after it."""
    browser.evaluate("window.brukholdBefore = true")


def look_of_the_fight(browser, url, reference, out):
    browser.navigate(url + FIGHT)
    browser.wait_for("Module.brukholdHeld === true", 90)
    # The page's own buttons lie over the canvas; the look is the game's.
    browser.evaluate("document.getElementById('save-tools').hidden = true")
    shot = os.path.join(out, "fight.png")
    browser.screenshot(shot)
    changed, patches, within = screens.compare(screens.read_png(reference), screens.read_png(shot))
    check(within, "the fight looks as the desktop's reference (%s pixels changed, %s in patches;"
                  " %s)" % (changed, patches, shot))


def play_and_buy_a_kick(browser, url, out):
    browser.navigate(url)
    started(browser)
    for i in range(10):
        press(browser, TAP_AREA, touch=i % 2 == 1)
    # Kills pay for the first kick's next level within seconds; the shop may close meanwhile
    # (the game points at it once a kick can be bought).
    end = time.monotonic() + 40
    while saved(browser).get("UpgradeContainer_lvl_0", 1) < 2 and time.monotonic() < end:
        if not shop_shows(browser):
            open_shop(browser)
        press(browser, FIRST_KICK)
        time.sleep(0.7)
    browser.screenshot(os.path.join(out, "shop-after-buying.png"))
    check(saved(browser).get("UpgradeContainer_lvl_0") == 2, "a click bought the kick's next level")
    # Escape closes the shop, and so does the browser's back once it is open again.
    browser.key("Escape", "Escape", 27)
    time.sleep(0.5)
    check(not shop_shows(browser), "Escape closed the shop")
    open_shop(browser)
    browser.evaluate("history.back()")
    time.sleep(0.5)
    check(not shop_shows(browser), "the browser's back closed the shop")


def reload_keeps_the_save(browser):
    mark_page(browser)
    browser.reload()
    started(browser)
    check(saved(browser).get("UpgradeContainer_lvl_0") == 2, "the reloaded page plays the saved kick level")


def killed_browser_keeps_the_save(browser, url):
    """The browser killed mid-play, at no moment of the game's choosing: a new one on its
    profile finds the save whole. The browser that goes on is the new one."""
    time.sleep(1.3)
    profile = browser.profile
    browser.kill()
    again = Browser(WIDTH, HEIGHT, profile)
    again.navigate(url)
    started(again)
    check(saved(again).get("UpgradeContainer_lvl_0") == 2, "a killed browser's save plays on whole")
    return again


def hidden_page_pauses(browser):
    hide = ("Object.defineProperty(document, 'hidden', {configurable: true, get: () => %s});"
            "document.dispatchEvent(new Event('visibilitychange'))")
    browser.evaluate(hide % "true")
    frames = browser.evaluate("Module.brukholdFrames")
    time.sleep(0.5)
    check(browser.evaluate("Module.brukholdFrames") == frames, "a hidden page draws no frames")
    browser.evaluate(hide % "false")
    time.sleep(0.5)
    check(browser.evaluate("Module.brukholdFrames") > frames, "the page shown again plays on")


def second_tab_refuses(browser, url):
    tab = browser.open_tab(url)
    text = browser.wait_for("!document.getElementById('message').hidden && "
                            "document.getElementById('message-text').textContent", 30, tab)
    check("already open" in text, "a second tab says the game is open elsewhere: " + text)
    browser.call("Target.closeTarget", targetId=browser.call("Target.getTargetInfo", session=tab)
                 ["targetInfo"]["targetId"], session=False)


def save_travels(browser, brukhold, work):
    """Browser -> desktop -> browser, in the format of `brukhold save export`."""
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    browser.allow_downloads(downloads)
    at = browser.evaluate("(() => { const r = document.getElementById('export')"
                          ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
    browser.click(*at)
    exported = os.path.join(downloads, "brukhold-save.json")
    end = time.monotonic() + 20
    while not os.path.exists(exported) and time.monotonic() < end:
        time.sleep(0.1)
    check(os.path.exists(exported), "the export button downloaded the save")

    desktop = os.path.join(work, "desktop")
    run = lambda *args, **kw: subprocess.run([brukhold, *args], check=True, capture_output=True,
                                             text=True, **kw)
    run("save", "import", exported, "--data", desktop)
    run("sim", "--data", desktop, input="call GameController.AddDiamond 7\nwait 1\nquit\n")
    back = os.path.join(work, "from-desktop.json")
    run("save", "export", back, "--data", desktop)
    with open(back) as f:
        rows = {row["key"]: row["value"] for row in json.load(f)["keys"]}
    check(rows.get("UpgradeContainer_lvl_0") == 2, "the desktop read the browser's save")

    mark_page(browser)
    browser.choose_file("#import-file", back)
    started(browser)
    now = saved(browser)
    check(now.get("CurCountDiamond") == rows["CurCountDiamond"] and now.get("UpgradeContainer_lvl_0") == 2,
          "the page plays the desktop's save after its import (diamonds %s)" % now.get("CurCountDiamond"))


def lacking_browsers_are_told(url):
    """A browser without WebAssembly or WebGL is told so in words, instead of a blank page:
    each taken away before the page's scripts run, as a browser lacking it."""
    for lack, words in [("delete window.WebAssembly", "does not run WebAssembly"),
                        ("const get = HTMLCanvasElement.prototype.getContext;"
                         "HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {"
                         "  return /webgl/.test(kind) ? null : get.call(this, kind, ...rest); }",
                         "does not offer WebGL")]:
        browser = Browser(WIDTH, HEIGHT)
        try:
            browser.call("Page.addScriptToEvaluateOnNewDocument", source=lack)
            browser.navigate(url)
            text = browser.wait_for("!document.getElementById('message').hidden && "
                                    "document.getElementById('message-text').textContent", 30)
            check(words in text, "without %s the page says %r" % (words.split()[-1], text))
        finally:
            browser.close()


def main():
    site, brukhold, reference, out = sys.argv[1:5]
    os.makedirs(out, exist_ok=True)
    if not os.path.exists(os.path.join(site, "brukhold.wasm")):
        print("No page in %s: scripts/web.sh builds it" % site)
        return 1
    server = Server(site)
    browser = Browser(WIDTH, HEIGHT)
    try:
        with tempfile.TemporaryDirectory(prefix="brukhold-web-test-") as work:
            url = server.url + "index.html"
            look_of_the_fight(browser, url, reference, out)
            play_and_buy_a_kick(browser, url, out)
            reload_keeps_the_save(browser)
            browser = killed_browser_keeps_the_save(browser, url)
            hidden_page_pauses(browser)
            second_tab_refuses(browser, url)
            save_travels(browser, brukhold, work)
            lacking_browsers_are_told(url)
            started(browser, 300)  # past the opening's black screen
            browser.screenshot(os.path.join(out, "after-import.png"))
    except Failure:
        print("The page said, last:\n  " + "\n  ".join(browser.console[-15:]))
        return 1
    finally:
        browser.close()
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
