"""The browser's figures for the bench table: the download (the game's wasm, script and
font data, as a server gzips them), the time from the page's load to its first frame in
headless Chromium, and the fight's frames a second and CPU a frame (every Chromium
process's, from /proc) beside an empty SDL page built the same way (bench/floors/).

  python3 bench/web_bench.py BUILD_WEB [SECONDS]   prints the rows alone
"""
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, Server, chromium_path  # noqa: E402

SIZE = (720, 1280)
DOWNLOAD = ["brukhold.wasm", "brukhold.js", "brukhold.data"]


def gzip_size(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), 6))


def process_tree_cpu(root):
    """Seconds of CPU the process `root` and every process below it have used."""
    ticks = os.sysconf("SC_CLK_TCK")
    children, cpu = {}, {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(pid))
        cpu[int(pid)] = (int(fields[11]) + int(fields[12])) / ticks
    total, todo = 0.0, [root]
    while todo:
        pid = todo.pop()
        total += cpu.get(pid, 0)
        todo.extend(children.get(pid, []))
    return total


def measure_page(folder, page, seconds, settle_frames=300):
    """(load to first frame in ms or None, frames a second, CPU ms a frame) of one page,
    opened by a fresh browser on a fresh profile."""
    server = Server(folder)
    browser = Browser(*SIZE)
    try:
        browser.navigate(server.url + page)
        browser.wait_for("window.Module && Module.brukholdFrames > %d" % settle_frames, 90)
        first = browser.evaluate("Module.brukholdFirstFrameAt || null")
        frames0, cpu0, t0 = (browser.evaluate("Module.brukholdFrames"),
                             process_tree_cpu(browser.process.pid), time.monotonic())
        time.sleep(seconds)
        frames1, cpu1, t1 = (browser.evaluate("Module.brukholdFrames"),
                             process_tree_cpu(browser.process.pid), time.monotonic())
        frames = max(frames1 - frames0, 1)
        return first, frames / (t1 - t0), (cpu1 - cpu0) * 1000 / frames
    finally:
        browser.close()
        server.close()


def add_rows(table, build_web, rounds=3, seconds=5):
    """Adds the browser's rows to the bench table (bench_table.Table)."""
    site, empty = os.path.join(build_web, "site"), os.path.join(build_web, "empty-page")
    download = sum(gzip_size(os.path.join(site, name)) for name in DOWNLOAD) / 1e6
    table.add("browser: download, wasm + script + data, gzip", download, "MB", None, "≤ 3 MB",
              download <= 3)
    game = [measure_page(site, "index.html", seconds) for _ in range(rounds)]
    floor = [measure_page(empty, "index.html", seconds) for _ in range(rounds)]
    median = statistics.median
    first = median(g[0] for g in game)
    table.add("browser: load to first frame, headless Chromium", first, "ms", None, "≤ 2,000 ms",
              first <= 2000)
    fps = median(g[1] for g in game)
    table.add("browser %dx%d, fight: frames a second" % SIZE, fps, "fps", median(f[1] for f in floor),
              "≥ 60 fps", round(fps) >= 60)
    cpu, floor_cpu = median(g[2] for g in game), median(f[2] for f in floor)
    table.add("browser %dx%d, fight: CPU a frame (every Chromium process), vs an empty SDL page"
              % SIZE, cpu, "ms", floor_cpu, "≤ 2×", cpu <= 2 * floor_cpu)


def available(build_web):
    return chromium_path() is not None and os.path.exists(os.path.join(build_web, "site", "brukhold.wasm"))


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from bench_table import Table
    table = Table()
    add_rows(table, sys.argv[1], seconds=float(sys.argv[2]) if len(sys.argv) > 2 else 5)
    table.print()
