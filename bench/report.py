#!/usr/bin/env python3
"""Measures the release build, each figure beside its floor, and prints the table of docs/performance.md."""

import argparse
import ctypes
import json
import multiprocessing
import os
import signal
import socket
import statistics
import subprocess
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

BIN = Path(__file__).resolve().parents[1] / "build/release/bin"
STARTS = 9
SIGN_INS = 5
IDLE_SECONDS = 10
PROMPTS = 3
PR_SET_PDEATHSIG = 1
# Under this rule Qt prints one line for each frame that it has drawn.
DRAWING = {"QT_QUICK_BACKEND": "software", "QT_LOGGING_RULES": "qt.scenegraph.time.renderloop=true"}


@contextmanager
def running(*command, **options):
    process = subprocess.Popen([BIN / command[0], *command[1:]], env=os.environ | DRAWING, text=True, **options)
    try:
        yield process
    finally:
        process.kill()
        process.wait()


@contextmanager
def game_arguments(*standin_options):
    """The command line of a fresh install that talks to a stand-in of its own, in a process of its own."""
    with socket.create_server(("127.0.0.1", 0)) as probe:
        port = probe.getsockname()[1]
    standin = ("kesharo-standin", "--port", str(port), *standin_options)
    with tempfile.TemporaryDirectory() as folder, running(*standin, stdout=subprocess.PIPE) as server:
        server.stdout.readline()
        config = Path(folder, "config.json")
        addresses = ("originalBaseUrl", "originalGameCenterUrl", "originalLingmereUrl")
        config.write_text(json.dumps(dict.fromkeys(addresses, f"http://127.0.0.1:{port}/")))
        yield "kesharo", "--config", config, "--data-dir", folder


def stat(process, field):
    return int(Path(f"/proc/{process.pid}/stat").read_text().split()[field - 1])


def start(*command):
    """Milliseconds to the first frame, and the resident mebibytes then."""
    begin = time.perf_counter()
    with running(*command, stderr=subprocess.PIPE) as process:
        next(line for line in process.stderr if "Frame rendered" in line)
        return (time.perf_counter() - begin) * 1000, stat(process, 24) * os.sysconf("SC_PAGESIZE") / 2**20


def median_starts(*game):
    """The medians of the empty window's starts and the game's, in turns, so that both see the machine alike."""
    turns = [(start("empty-window"), start(*game)) for _ in range(STARTS)]
    return ([statistics.median(column) for column in zip(*(turn[which] for turn in turns))] for which in (0, 1))


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def tap(x, y, then):
    xdotool("mousemove", str(x), str(y), "click", "1")
    time.sleep(then)


def reach_menu():
    time.sleep(12)
    # With no window manager, keys go to the window under the pointer.
    xdotool("mousemove", "270", "900")
    # Twice "back" replaces a prompt with the question whether to quit, and closes that.
    for _ in range(2 * PROMPTS):
        xdotool("key", "Escape")
        time.sleep(1)
    time.sleep(5)


def resident_mebibytes(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(next(line for line in status.splitlines() if line.startswith("VmRSS:")).split()[1]) / 1024


def memory(*command):
    """The client's resident mebibytes at the menu, and at a Hokm table whose moves the server makes."""
    with running(*command, stderr=subprocess.DEVNULL) as game:
        reach_menu()
        at_menu = resident_mebibytes(game)
        # The points are those of the 540 x 960 window: online play, the first room's button, and the close button
        # of the tutorial that comes before a first match.
        tap(150, 350, then=3)
        tap(270, 746, then=4)
        tap(50, 178, then=2)
        tap(270, 746, then=25)
        return at_menu, resident_mebibytes(game)


def rest(*command):
    """The frames drawn and the share of a core used while the menu is left alone."""
    with tempfile.NamedTemporaryFile("r") as log, open(log.name, "a") as sink, running(*command, stderr=sink) as game:
        reach_menu()
        log.read()
        ticks = stat(game, 14) + stat(game, 15)
        time.sleep(IDLE_SECONDS)
        ticks = stat(game, 14) + stat(game, 15) - ticks
        return log.read().count("Frame rendered"), 100 * ticks / os.sysconf("SC_CLK_TCK") / IDLE_SECONDS


def benchmark(name, data_folder=None):
    """Each runs in a process of its own, so that it starts with cold caches and nobody else's memory."""
    command = [BIN / "kesharo-bench", f"--benchmark_filter=^{name}/", "--benchmark_format=json"]
    environment = os.environ | ({"KESHARO_BENCH_DATA": data_folder} if data_folder else {})
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=environment).stdout
    return json.loads(output)["benchmarks"][0]


def sign_ins():
    """The medians of the sign-ins of a very first start, each in a new data folder, and of a usual start, in the data
    folder that an earlier run has left."""
    first = []
    with tempfile.TemporaryDirectory() as kept:
        first.append(benchmark("SignIn", kept)["real_time"])
        usual = [benchmark("SignIn", kept)["real_time"] for _ in range(SIGN_INS)]
    for _ in range(SIGN_INS - 1):
        with tempfile.TemporaryDirectory() as new:
            first.append(benchmark("SignIn", new)["real_time"])
    return statistics.median(usual), statistics.median(first)


def spin(runner):
    # Each loop ends with the run that started it, however that run ends: the system ends it once the runner is gone,
    # and a runner gone before the loop asked for that leaves it with another parent, so that the loop ends itself.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    if os.getppid() != runner:
        return
    while True:
        pass


def usable_cores():
    """The cores that this process may run on, which in a container or under an affinity mask are fewer than the
    machine's."""
    return len(os.sched_getaffinity(0))


@contextmanager
def load(busy):
    """Keeps all but two of the usable cores busy, each with a steady loop of its own, while it lasts."""
    count = max(0, usable_cores() - 2) if busy else 0
    spinners = [multiprocessing.Process(target=spin, args=(os.getpid(),), daemon=True) for _ in range(count)]
    for spinner in spinners:
        spinner.start()
    try:
        yield len(spinners)
    finally:
        for spinner in spinners:
            spinner.kill()
            spinner.join()


class Table:
    """The rows of one run, each printed as it is measured."""

    def __init__(self, run=None):
        self.rows = []
        if run:
            print(f"\nRun {run}:\n")
        print("| What | Measured | Floor | Target | |\n|---|---|---|---|---|", flush=True)

    def add(self, what, measured, floor, target, is_met):
        self.rows.append((what, measured, floor, target, is_met))
        print(f"| {what} | {measured} | {floor} | {target} | {verdict(is_met)} |", flush=True)


def verdict(is_met):
    return "met" if is_met else "**missed**"


def print_runs(tables):
    """One row for each figure, with its figure and its floor from each run."""
    runs = " | ".join(f"Run {run}" for run in range(1, len(tables) + 1))
    print(f"\n| What | Target | {runs} |\n|---|---|{'---|' * len(tables)}")
    for rows in zip(*(table.rows for table in tables)):
        what, _, _, target, _ = rows[0]
        cells = " | ".join(f"{measured}{f' beside {floor}' if floor else ''}, {verdict(is_met)}"
                           for _, measured, floor, _, is_met in rows)
        print(f"| {what} | {target} | {cells} |")
    met = [all(row[4] for row in table.rows) for table in tables]
    print(f"\nEvery target met in {sum(met)} of {len(tables)} runs.", flush=True)


def number(value):
    return f"{value:.0f}" if value >= 100 else f"{value:.3g}"


def ratio_row(table, what, measured, floor, unit, limit):
    figure = f"{number(measured)} {unit} ({measured / floor:.2f} x)"
    table.add(what, figure, f"{number(floor)} {unit}", f"at most {limit} x", measured <= limit * floor)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--busy", action="store_true", help="measure beside a steady load on all but two cores")
    parser.add_argument("--runs", type=int, default=1, metavar="N", help="make N runs, one after the other")
    arguments = parser.parse_args()
    if arguments.runs < 1:
        parser.error("--runs needs at least one run")
    with load(arguments.busy) as spinners:
        if spinners:
            print(f"Beside {spinners} busy loops on {usable_cores()} usable cores.")
        tables = []
        for run in range(1, arguments.runs + 1):
            begin = time.monotonic()
            tables.append(measure(run if arguments.runs > 1 else None))
            print(f"\nThe run took {(time.monotonic() - begin) / 60:.1f} minutes.", flush=True)
        if len(tables) > 1:
            print_runs(tables)


def measure(run):
    table = Table(run)
    with game_arguments() as game:
        (empty_start, empty_memory), (game_start, _) = median_starts(*game)
        ratio_row(table, "Process start to the first frame", game_start, empty_start, "ms", 1.5)
        frames, load = rest(*game)
    # Only the event's countdown moves there, once a second.
    figure, floor = f"{frames} frames, {load:.1f} % of a core", f"{IDLE_SECONDS} ticks of its countdown"
    table.add("The menu at rest", figure, floor, "no other frame, under 2 %", frames <= IDLE_SECONDS and load < 2)
    usual, first = sign_ins()
    ratio_row(table, "Sign-in to a usable menu, a usual start", usual, empty_start, "ms", 2)
    ratio_row(table, "Sign-in to a usable menu, the very first start", first, empty_start, "ms", 3)

    with tempfile.NamedTemporaryFile("w", suffix=".json") as scenario:
        json.dump({"rooms": [{"autoplay": True}]}, scenario)
        scenario.flush()
        with game_arguments("--scenario", scenario.name) as game:
            at_menu, at_table = memory(*game)
    ratio_row(table, "Resident memory at the menu", at_menu, empty_memory, "MiB", 2.5)
    ratio_row(table, "Resident memory at the table", at_table, empty_memory, "MiB", 2.5)

    match = benchmark("WholeMatch")
    work, floor = match["p99_ms"], 1000 / 120
    figure = f"{work:.3g} ms ({work / floor:.2f} x); by the wall clock {match['wall_p99_ms']:.3g} ms"
    table.add("Work in a frame of a match, 99th percentile", figure, f"{floor:.3g} ms", "at most 0.25 x",
              work <= 0.25 * floor)

    matches = benchmark("HundredMatches")
    # The rise of the line fitted to the readings after each match from the 10th on; then the two readings themselves
    # and the range of the heap in use, which differs from match to match.
    growth = matches["fitted_mib"]
    readings = matches["last_mib"] - matches["tenth_mib"]
    figure = (f"{growth:.1f} MiB fitted ({matches['fitted_heap_mib']:.1f} MiB in use in the heap); 10th to 100th "
              f"{readings:.1f} MiB, heap in use {matches['least_heap_mib']:.0f} to {matches['most_heap_mib']:.0f} MiB")
    table.add("Growth from the 10th to the 100th match", figure, "", "under 5 MiB", growth < 5)

    play, floor = (benchmark(name)["real_time"] / 1000 for name in ("CardPlay", "CardPlayFloor"))
    ratio_row(table, "A received card play", play, floor, "µs", 2)
    board = benchmark("Leaderboard")
    # The ratio is the median of those of the turns in which both lists were scrolled, with the lowest and the highest.
    spread = f"{board['lowest_ratio']:.2f} to {board['highest_ratio']:.2f}"
    figure = f"{board['long_ms']:.3g} ms ({board['ratio']:.2f} x; {spread})"
    table.add("A frame of scrolling 10,000 rows, against 50", figure, f"{board['short_ms']:.3g} ms", "at most 1.2 x",
        board["ratio"] <= 1.2)
    return table


if __name__ == "__main__":
    main()
