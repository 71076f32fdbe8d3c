#!/usr/bin/env python3
"""Every figure of the game's speed and memory beside its floor, measured in one run.

Run by scripts/bench.sh on its release build and its own virtual display. Each figure's runs
are interleaved with its floor's, rounds apart, and the table shows medians (the worst frame:
the worst of all rounds) and their ratio to the floor's median.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

SCREENS = ["fight", "shop_kicks", "shop_weapons", "shop_gear", "shop_boosters", "shop_packs",
           "wheel_turning", "double_speed", "time_travel", "prestige", "offline", "settings",
           "statistics"]
SIZE = "720x1280"
DRIVERS = ["software", "opengl"]
# The benchmarks of the headless figures.
BENCHES = ["BM_SimSteadyHour", "BM_MoneyEventFrame", "BM_PurchaseSave", "BM_PurchaseRowsFloor"]


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", help="the release build folder")
    parser.add_argument("--rounds", type=int, default=3, help="runs of each figure (default 3)")
    parser.add_argument("--seconds", type=float, default=20,
                        help="seconds each window run measures (default 20: with 3 rounds, the "
                             "worst frame is that of 60 s)")
    parser.add_argument("--starts", type=int, default=40,
                        help="starts of sim and of the empty program each round (default 40)")
    return parser.parse_args()


def window_run(args, driver, screen):
    """One measured run of a screen, or of the empty window: its JSON line."""
    frames = str(max(1, round(args.seconds * 60)))
    env = dict(os.environ, SDL_RENDER_DRIVER=driver)
    with tempfile.TemporaryDirectory(prefix="brukhold-bench-") as data:
        if screen in ("empty", "picture"):
            command = [f"{args.build}/bench/brukhold_empty_window", SIZE, frames]
            command += ["--picture"] if screen == "picture" else []
        else:
            command = [f"{args.build}/brukhold", "--data", data, "--seed", "1", "--size", SIZE,
                       "--bench", screen, "--frames", frames]
        run = subprocess.run(command, env=env, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"bench: {' '.join(command)} failed ({run.returncode}): {run.stderr.strip()}")
    line = json.loads(run.stdout.strip().splitlines()[-1])
    if f"renderer {driver}" not in line["drivers"]:
        sys.exit(f"bench: {screen} ran on {line['drivers']}, not {driver}")
    return line


def start_to_exit(command):
    """Seconds from spawning `command` (script and output: nothing) to its exit."""
    null = os.open(os.devnull, os.O_RDWR)
    begin = time.perf_counter()
    to_null = [(os.POSIX_SPAWN_DUP2, null, fd) for fd in (0, 1, 2)]
    pid = os.posix_spawn(command[0], command, os.environ, file_actions=to_null)
    _, status = os.waitpid(pid, 0)
    took = time.perf_counter() - begin
    os.close(null)
    if status != 0:
        sys.exit(f"bench: {' '.join(command)} failed ({status})")
    return took


def benchmarks(args):
    """Medians of the headless benchmarks: name -> the median's JSON."""
    run = subprocess.run(
        [f"{args.build}/bench/brukhold_bench", f"--benchmark_filter=^({'|'.join(BENCHES)})$",
         f"--benchmark_repetitions={max(3, args.rounds)}",
         "--benchmark_enable_random_interleaving=true",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"bench: brukhold_bench failed: {run.stderr.strip()}")
    return {b["run_name"]: b for b in json.loads(run.stdout)["benchmarks"]
            if b.get("aggregate_name") == "median"}


class Table:
    def __init__(self):
        self.rows = []

    def add(self, figure, value, unit, floor=None, target=None, passed=None, ratio=None):
        if ratio is None and floor:
            ratio = value / floor
        self.rows.append((figure, value, unit, floor, ratio, target, passed))

    def print(self):
        def number(x):
            if x is None:
                return "—"
            digits = 0 if abs(x) >= 1000 else 1 if abs(x) >= 10 else 2 if abs(x) >= 1 else 3
            return f"{x:,.{digits}f}"
        header = ["figure", "value", "floor", "ratio", "target", "pass"]
        body = []
        for figure, value, unit, floor, ratio, target, passed in self.rows:
            body.append([figure, f"{number(value)} {unit}".strip(),
                         f"{number(floor)} {unit}".strip() if floor else "—",
                         f"{ratio:.2f}×" if ratio else "—", target or "—",
                         "—" if passed is None else "pass" if passed else "FAIL"])
        widths = [max(len(r[i]) for r in body + [header]) for i in range(len(header))]
        for r in [header, ["-" * w for w in widths]] + body:
            print("| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |")
        failed = sum(1 for r in self.rows if r[6] is False)
        print(f"\n{len(self.rows)} figures, {failed} failing")


def main():
    args = parse_args()
    load = open("/proc/loadavg").read().split()[:3]
    print(f"{os.cpu_count()} cores, load average {' '.join(load)}; {args.rounds} rounds, "
          f"{args.seconds:g} s a window run, {args.starts} starts a round", flush=True)

    runs = {}  # (driver, screen) -> [json]
    starts = {"empty": [], "sim": []}
    for round_ in range(args.rounds):
        print(f"round {round_ + 1} of {args.rounds}", file=sys.stderr, flush=True)
        for driver in DRIVERS:
            floors = ["empty", "picture"] if driver == "opengl" else ["empty"]
            for screen in floors + SCREENS:
                runs.setdefault((driver, screen), []).append(window_run(args, driver, screen))
        for _ in range(args.starts):
            starts["empty"].append(start_to_exit([f"{args.build}/bench/brukhold_empty_program"]))
            starts["sim"].append(start_to_exit([f"{args.build}/brukhold", "sim", os.devnull]))
    benched = benchmarks(args)

    table = Table()
    median = statistics.median
    for driver in DRIVERS:
        floor = runs[(driver, "empty")]
        floor_cpu = median(r["cpuMsPerFrame"] for r in floor)
        for screen in SCREENS:
            mine = runs[(driver, screen)]
            name = f"window {SIZE} {driver}, {screen}"
            # The fight at most twice the empty frame on SDL's renderer; any screen on the
            # OpenGL driver, and the popups everywhere, at most three times.
            limit = 2 if screen == "fight" and driver == "software" else 3
            if driver == "software":
                fps = median(r["fps"] for r in mine)
                table.add(f"{name}: frames a second", fps, "fps",
                          median(r["fps"] for r in floor), "≥ 60 fps", round(fps) >= 60)
                worst = max(r["worstFrameMs"] for r in mine)
                table.add(f"{name}: worst frame in {args.seconds * args.rounds:g} s", worst, "ms",
                          max(r["worstFrameMs"] for r in floor), "≤ 25 ms", worst <= 25)
            cpu = median(r["cpuMsPerFrame"] for r in mine)
            table.add(f"{name}: CPU a frame", cpu, "ms", floor_cpu, f"≤ {limit}×",
                      cpu <= limit * floor_cpu)
    floor_memory = median(r["peakMemoryMb"] for r in runs[("software", "empty")])
    for screen in SCREENS:
        memory = median(r["peakMemoryMb"] for r in runs[("software", screen)])
        table.add(f"window {SIZE} software, {screen}: peak memory", memory, "MB", floor_memory,
                  "≤ 1.2×", memory <= 1.2 * floor_memory)
    # Shown beside, without a target of their own: Mesa's rasteriser compiles its shaders
    # only once something is drawn, which the empty window never does, so the OpenGL
    # driver's floor for memory is a window that shows one picture a frame.
    floor_memory = median(r["peakMemoryMb"] for r in runs[("opengl", "picture")])
    for screen in ["fight", "wheel_turning"]:
        memory = median(r["peakMemoryMb"] for r in runs[("opengl", screen)])
        table.add(f"window {SIZE} opengl, {screen}: peak memory, vs a window showing a picture",
                  memory, "MB", floor_memory)

    for bench, figure, target in [("BM_SimSteadyHour", "an hour of steady play", 30000),
                                  ("BM_MoneyEventFrame", "the money event every frame", 5000)]:
        value = benched[bench]["x_real_time"]
        table.add(f"sim, {figure} ({bench})", value, "× real time", None, f"≥ {target:,}×",
                  value >= target)
    sim_start, empty_start = median(starts["sim"]) * 1000, median(starts["empty"]) * 1000
    table.add("sim start to exit, empty script, vs an empty C program", sim_start, "ms",
              empty_start, "≤ 3×", sim_start <= 3 * empty_start)
    save = benched["BM_PurchaseSave"]["real_time"]
    floor = benched["BM_PurchaseRowsFloor"]["real_time"]
    table.add("a purchase's whole save (BM_PurchaseSave) vs a bare SQLite transaction of its "
              "rows (BM_PurchaseRowsFloor)", save, "µs", floor, "≤ 1.2×", save <= 1.2 * floor)
    print()
    table.print()
    load = open("/proc/loadavg").read().split()[:3]
    print(f"load average at the end {' '.join(load)}")


if __name__ == "__main__":
    main()
