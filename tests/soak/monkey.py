#!/usr/bin/env python3
"""A seeded monkey for the headless app.

Each seed writes a scenario of random taps, drags, Back and Menu keys, frames,
waits and advert events, in one advertising mode (none, sim, sim-late by
turns), and runs it. Taps favour the menu's controls, so every screen and all
four module slots are reached, and fall anywhere else too. When the app quits
(Back on the menu, yes on the exit panel, a module's quit) it starts again on
the same data folder with the events that are left, as a child would.

A run fails on a sanitizer report, a crash, a hang or a script the runner
refuses; the seed, the mode and the scenario that failed are printed, and the
scenario is kept. The exit status is 0 when every run was clean.

    monkey.py --app build/asan/bin/crayonbox --seeds 24 --events 400 --work DIR
    monkey.py --app ... --first-seed 1234 --seeds 1   # one seed again
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

MODES = ["none", "sim", "sim-late"]
WIDTH, HEIGHT = 800, 480

# Controls of the menu screen; the probe keeps those the artwork has.
MENU_CONTROLS = [
    "pak_A1", "pak_A2", "pak_A3", "pak_A4", "button_playTavi", "button_play",
    "paint_Button", "button_songA", "qor_Button1", "next4", "button_x",
    "Home_Button", "next_Button", "stars_Button", "share_btn", "button_www",
]

# Nothing answers on this port, so no run reaches the network.
PROMO_BASE = "http://127.0.0.1:9/"

SANITIZER = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|AddressSanitizer:")
QUIT_CHECK = "expect exited no"


def run_app(app, scenario, mode, data_dir, timeout):
    args = [app, "--headless", "--scenario", scenario, "--data-dir", data_dir,
            "--ads", mode, "--promo-base", PROMO_BASE]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    try:
        p = subprocess.run(args, capture_output=True, text=True, errors="replace",
                           timeout=timeout, env=env)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired as e:
        out = e.stdout.decode(errors="replace") if isinstance(e.stdout, bytes) else e.stdout
        err = e.stderr.decode(errors="replace") if isinstance(e.stderr, bytes) else e.stderr
        return None, out or "", err or ""


def probe(app, work, timeout):
    """The centres of the menu's controls, as the artwork places them."""
    os.makedirs(work, exist_ok=True)
    path = os.path.join(work, "probe.scen")
    data = os.path.join(work, "probe-data")

    def ask(lines):
        with open(path, "w") as f:
            f.write("frames 3\n" + "".join(lines))
        status, out, err = run_app(app, path, "none", data, timeout)
        if status not in (0, 1):
            sys.exit("monkey: the probe of the menu failed (status %s):\n%s" % (status, err))
        return dict(re.findall(r"^(\S+ \S+) = (.*)$", out, re.M))

    seen = ask(["print host.%s exists\n" % n for n in MENU_CONTROLS])
    names = [n for n in MENU_CONTROLS if seen.get("host.%s exists" % n) == "true"]
    sides = ["left", "top", "right", "bottom"]
    got = ask(["print host.%s %s\n" % (n, s) for n in names for s in sides])
    spots = []
    for n in names:
        l, t, r, b = (float(got["host.%s %s" % (n, s)]) for s in sides)
        if r > l and b > t:
            spots.append((n, (l + r) / 2, (t + b) / 2))
    shutil.rmtree(data, ignore_errors=True)
    return spots


def point(rng):
    return "%.1f %.1f" % (rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT))


def events(rng, mode, count, spots):
    """`count` random events, each one scenario line."""
    out = []
    for _ in range(count):
        r = rng.random()
        if r < 0.22 and spots:
            _, x, y = rng.choice(spots)
            out.append("tap %.1f %.1f" % (x, y))
        elif r < 0.50:
            out.append("tap " + point(rng))
        elif r < 0.56:
            out.append("down " + point(rng))
            for _ in range(rng.randint(1, 3)):
                out.append("move " + point(rng))
            out.append("frames %d" % rng.randint(0, 3))
            out.append("up " + point(rng))
        elif r < 0.64:
            out.append("drag %s %s" % (point(rng), point(rng)))
        elif r < 0.68:
            out.append("key back")
        elif r < 0.71:
            out.append("key menu")
        elif r < 0.86:
            out.append("frames %d" % rng.choice([1, 1, 2, 5, 12, 24, 48]))
        elif r < 0.92:
            out.append("wait %d" % rng.choice([50, 300, 1000, 2500, 6000]))
        elif r < 0.96 and mode != "none":
            words = ["ready", "dismiss"] + (["handover"] if mode == "sim-late" else [])
            out.append("ad " + rng.choice(words))
        else:
            out.append("random " + " ".join("%.4f" % rng.random() for _ in range(4)))
    return out


def write_scenario(path, seed, mode, lines, rng):
    """Writes the scenario; returns, for each line number, how many events
    had run by that line."""
    out = ["# ads: %s" % mode, "# monkey seed %d" % seed, "frames 3"]
    done = [0] * (len(out) + 1)

    def put(line, events_done):
        out.append(line)
        done.append(events_done)

    for i, line in enumerate(lines):
        put(line, i)
        # Has the app quit? The first failure of this check marks the event
        # after which the run starts again.
        put(QUIT_CHECK, i + 1)
        # A render after half the events: the frame as the window would show
        # it (a check that any colour passes). Not after every one, so that
        # runs also end with changes no frame has shown yet.
        if rng.random() < 0.5:
            put("expect pixel 0 0 #000000 255", i + 1)
        # Where the run has been, for the figures.
        if line.startswith("tap"):
            put("print host scene", i + 1)
            put("print host label", i + 1)
        if i % 20 == 19:
            for n in range(1, 5):
                put("print slot%d exists" % n, i + 1)
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    return done


def soak_seed(app, work, seed, count, spots, timeout):
    rng = random.Random(seed)
    mode = MODES[seed % len(MODES)]
    todo = events(rng, mode, count, spots)
    total = len(todo)
    data = os.path.join(work, "seed-%d-data" % seed)
    shutil.rmtree(data, ignore_errors=True)
    runs, labels, slots = 0, set(), set()
    while todo:
        runs += 1
        path = os.path.join(work, "seed-%d-run-%d.scen" % (seed, runs))
        done_by_line = write_scenario(path, seed, mode, todo, rng)
        status, out, err = run_app(app, path, mode, data, timeout)
        labels.update(re.findall(r"^host (?:scene|label) = (.*)$", out, re.M))
        slots.update(re.findall(r"^(slot\d) exists = true$", out, re.M))
        problem = None
        if status is None:
            problem = "still running after %d s" % timeout
        elif SANITIZER.search(err):
            problem = "a sanitizer report"
        elif status < 0:
            problem = "killed by signal %d" % -status
        elif status not in (0, 1):
            problem = "exit status %d" % status
        elif not re.search(r"^\d+ passed, \d+ failed$", out, re.M):
            problem = "no summary line"
        if problem:
            return dict(seed=seed, mode=mode, ok=False, problem=problem, scenario=path,
                        err=err, runs=runs, start=total - len(todo), events=total - len(todo),
                        labels=labels, slots=slots)
        # Where the app quit, if it did: the first failed check says.
        os.remove(path)
        quit_at = re.search(r":(\d+): FAIL " + re.escape(QUIT_CHECK), out)
        todo = todo[done_by_line[int(quit_at.group(1))]:] if quit_at else []
    shutil.rmtree(data, ignore_errors=True)
    return dict(seed=seed, mode=mode, ok=True, runs=runs, events=total, labels=labels,
                slots=slots)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--app", required=True)
    ap.add_argument("--work", required=True, help="folder for scenarios and data")
    ap.add_argument("--seeds", type=int, default=12)
    ap.add_argument("--first-seed", type=int, default=None,
                    help="default: taken from the clock, and printed")
    ap.add_argument("--events", type=int, default=300, help="events per seed")
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument("--timeout", type=int, default=300, help="seconds one run may take")
    a = ap.parse_args()
    first = a.first_seed if a.first_seed is not None else int(time.time()) % 1000000
    app = os.path.abspath(a.app)
    os.makedirs(a.work, exist_ok=True)
    print("monkey: seeds %d to %d, %d events each, %d at a time" %
          (first, first + a.seeds - 1, a.events, a.jobs), flush=True)
    start = time.monotonic()
    spots = probe(app, a.work, a.timeout)
    print("monkey: menu controls: " + " ".join(n for n, _, _ in spots), flush=True)
    with ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(
            lambda s: soak_seed(app, a.work, s, a.events, spots, a.timeout),
            range(first, first + a.seeds)))
    took = time.monotonic() - start
    bad = [r for r in results if not r["ok"]]
    for r in bad:
        print("monkey: FAIL seed %d (--ads %s): %s, in the run from event %d; scenario %s" %
              (r["seed"], r["mode"], r["problem"], r["start"], r["scenario"]))
        print(r["err"][-6000:])
        print("monkey: the scenario that failed:")
        with open(r["scenario"]) as f:
            print(f.read())
        print("monkey: again with --first-seed %d --seeds 1 --events %d" % (r["seed"], a.events))
    labels = set().union(*(r["labels"] for r in results))
    slots = set().union(*(r["slots"] for r in results))
    print("monkey: host scenes and labels reached: " + ", ".join(sorted(labels)))
    print("monkey: %d seeds, %d events, %d runs (restarts after a quit included), "
          "%d host scenes and labels, slots %s, %.0f s: %s" %
          (len(results), sum(r["events"] for r in results), sum(r["runs"] for r in results),
           len(labels), " ".join(sorted(slots)) or "none", took,
           "clean" if not bad else "%d failed" % len(bad)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
