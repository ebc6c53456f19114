#!/usr/bin/env python3
"""Measures the drawing-cost and memory figures side by side in one run and
prints each against its goal.

    python3 scripts/speed_goals.py [BUILD_DIR]   (default: build)

Runs the pair-change, main-frame and favourites benchmarks (medians of five
repetitions) and a 10,000-frame headless run of random pairs (the random-pair
button tapped every 12 frames), whose worst and 99.9th-percentile frame and
peak memory it reports. Takes a few minutes.
"""
import json
import os
import re
import resource
import subprocess
import sys
import tempfile


def medians(program, pattern):
    """Median rows of a benchmark run: name -> {real_time, counters...}."""
    out = subprocess.run(
        [program, f"--benchmark_filter={pattern}", "--benchmark_repetitions=5",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    rows = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            rows[b["run_name"]] = b
    return rows


def row(rows, prefix):
    for name, b in rows.items():
        if name.startswith(prefix):
            return b
    raise KeyError(prefix)


def long_run(program):
    """Worst and 99.9th-percentile frame (ms) and peak memory (MiB) of the run."""
    with tempfile.TemporaryDirectory(prefix="tv-speed-") as folder:
        script = os.path.join(folder, "random.txt")
        with open(script, "w") as f:
            for frame in range(20, 10000, 12):
                f.write(f"{frame} tap 438 1052\n")
        times = os.path.join(folder, "frame-times.txt")
        before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        out = subprocess.run(
            [program, "--headless", "--screen", "main", "--frames", "10000", "--script", script,
             "--workdir", os.path.join(folder, "work"), "--frame-times", times],
            check=True, capture_output=True, text=True)
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        if peak <= before:
            print("note: the run's peak memory is hidden by an earlier, larger child")
        m = re.search(r"worst ([\d.]+) ms.*99\.9th percentile ([\d.]+) ms", out.stdout + out.stderr)
        if not m:
            raise RuntimeError("no frame times in the run's output")
        return float(m.group(1)), float(m.group(2)), peak / 1024


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    os.environ.setdefault("SDL_VIDEODRIVER", "offscreen")
    os.environ.setdefault("SDL_RENDER_DRIVER", "opengles2")
    bench = os.path.join(build, "bench")
    # The long run first: the benchmarks' own peaks must not hide its peak.
    worst, p999, mib = long_run(os.path.join(build, "app", "tessaro-vindle"))
    pair = medians(os.path.join(bench, "pair_change_bench"), "PairChange")
    frame = medians(os.path.join(bench, "main_frame_bench"), "MainScreenFrame")
    favs = medians(os.path.join(bench, "favourites_bench"), "FrameFavourites")

    warm, cold, main_frame = (row(pair, "BM_PairChangeWarm"), row(pair, "BM_PairChangeCold"),
                              row(frame, "BM_MainScreenFrame"))
    closed = row(favs, "BM_FrameFavouritesClosed/3000")["real_time"]
    opened = {n: row(favs, f"BM_FrameFavouritesOpen/{n}/")["real_time"] for n in (1000, 3000, 10000)}
    lines = [
        ("warm pair change / bare layers",
         f"{warm['change_ms']:.2f} / {warm['bare_layers_ms']:.2f} ms = {warm['ratio']:.2f}x",
         "3x", warm["ratio"] <= 3),
        ("pair-change processor time, all threads", f"{warm['change_cpu_ms']:.2f} ms", "4.5 ms",
         warm["change_cpu_ms"] <= 4.5),
        ("cold pair change with its frame", f"{cold['real_time']:.2f} ms", "8 ms",
         cold["real_time"] <= 8),
        ("steady main frame / empty frame",
         f"{main_frame['frame_ms']:.2f} / {main_frame['empty_ms']:.2f} ms = "
         f"{main_frame['ratio']:.2f}x", "2x", main_frame["ratio"] <= 2),
        ("open favourites list 1,000 / 3,000 / 10,000, closed 3,000",
         " / ".join(f"{opened[n]:.2f}" for n in (1000, 3000, 10000)) + f", {closed:.2f} ms",
         "2x closed", max(opened.values()) <= 2 * closed),
        ("worst frame of 10,000 (99.9th percentile)", f"{worst:.1f} ms ({p999:.1f})", "25 ms",
         worst <= 25),
        ("peak memory of that run", f"{mib:.0f} MiB", "250 MiB", mib <= 250),
    ]
    width = max(len(m) for m, *_ in lines)
    for measure, now, goal, met in lines:
        print(f"{measure:<{width}}  {now:<34} goal {goal:<9} {'met' if met else 'NOT MET'}")
    print(f"for comparison, processor time of an empty frame (clear and present): "
          f"{main_frame['empty_cpu_ms']:.2f} ms, of the steady frame: {main_frame['frame_cpu_ms']:.2f} ms")


if __name__ == "__main__":
    main()
