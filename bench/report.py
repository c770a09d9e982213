#!/usr/bin/env python3
"""Runs the benchmark programs, prints the figures beside their goals and writes them to build/bench.json.

A missed goal is reported, not a failure: the status is only non-zero when something could not be measured.
"""
import argparse
import json
import math
import os
import subprocess
import sys
from pathlib import Path
from statistics import mean, median

BUILD = Path(__file__).resolve().parent.parent / "build"
PROGRAMS = BUILD / "release"
MEGABYTE = 1 << 20

GOALS = {
    "frame_vs_bare": 1.15,
    "draw_calls": 60,
    "popup_open_vs_frame": 3,
    "start_frames": 180,
    "catch_up_24h_vs_1h": 1.2,
    "rss_vs_bare": 1.4,
}

# The same game with llvmpipe's rasterising switched off: what is left is the processor's work, which is what a device
# with a GPU pays.
CPU_GOALS = {
    "cpu_frame_vs_bare": 1.2,
    "cpu_draw_calls": 40,
    "cpu_popup_open_vs_frame": 2,
    "cpu_rss_vs_bare": 1.25,
}
CPU_ONLY = {"LP_NO_RAST": "1"}


def run(program, *arguments, env=None):
    result = subprocess.run([PROGRAMS / program, *arguments], capture_output=True, text=True,
                            env={**os.environ, **(env or {})})
    if result.returncode != 0:
        sys.exit(f"{result.stdout}{result.stderr}bench: {program} failed with status {result.returncode}")
    return result.stdout


def play(case, env=None):
    run("bench-game", f"--gtest_filter=Game.{case}", env=env)
    return json.loads((PROGRAMS / f"bench-{case}.json").read_text())


def micro_benchmarks():
    results = json.loads(run("bench-micro", "--benchmark_format=json"))["benchmarks"]
    for result in results:
        if result.get("error_occurred"):
            sys.exit(f"bench: {result['name']}: {result['error_message']}")
    return {result["name"].split("/iterations")[0]: result for result in results}


def frame_by_frame(runs):
    """Every run plays the same frames: what the game costs is in all of them, a hiccup of the machine only in one."""
    return [median(times) for times in zip(*runs, strict=True)]


def scrolling(sessions, reading):
    return frame_by_frame([frame[reading] for frame in session["scroll"]] for session in sessions)


def slowest_frames(sessions):
    """For each popup, from the slowest down."""
    openings = {name: frame_by_frame(each["popups"][name] for each in sessions) for name in sessions[0]["popups"]}
    return sorted(((max(frames), name) for name, frames in openings.items()), reverse=True)


def memory(sessions, env=None):
    session = max(sessions, key=lambda each: each["peak_bytes"])
    sizes = [session["screen"], *session["textures"]]
    bare = int(run("bench-bare", *(f"{width}x{height}" for width, height in sizes), env=env))
    ours = session["peak_bytes"]
    textures = sum(4 * width * height for width, height in session["textures"])
    return ours / bare, (f"{ours / MEGABYTE:.0f} MB against {bare / MEGABYTE:.0f} MB; "
                         f"{len(session['textures'])} textures hold {textures / MEGABYTE:.0f} MB")


def frame_figures(sessions, prefix="", env=None):
    """The figures of the scrolling frames, the popups and memory, under their keys with `prefix`."""
    ours, bare, calls = (scrolling(sessions, reading) for reading in ("ours", "bare", "draw_calls"))
    slowest, popup = slowest_frames(sessions)[0]
    return {
        f"{prefix}frame_vs_bare": (sum(ours) / sum(bare), f"{mean(ours):.2f} ms against {mean(bare):.2f} ms"),
        f"{prefix}draw_calls": (math.ceil(max(calls)), f"in the worst frame; {median(calls):.0f} in the median one"),
        f"{prefix}popup_open_vs_frame": (slowest / median(ours),
                                         f"{slowest:.1f} ms ({popup}) against {median(ours):.2f} ms"),
        f"{prefix}rss_vs_bare": memory(sessions, env),
    }


def figures_of(sessions, cpu_sessions, start, micro):
    """For each key, the figure and what lies behind it."""
    client, server = micro["catchUpADay/client"]["ratio"], micro["catchUpADay/server"]["ratio"]
    return {
        **frame_figures(sessions),
        "start_frames": (start["frames"], f"{start['milliseconds'] / 1000:.1f} s of work"),
        "catch_up_24h_vs_1h": (max(client, server), f"client {client:.2f}, server {server:.2f}"),
        **frame_figures(cpu_sessions, "cpu_", CPU_ONLY),
    }


def main():
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__)
    parser.add_argument("--runs", type=int, default=5, help="how often the game is played (default: 5)")
    parser.add_argument("--popups", action="store_true", help="also list the slowest frame of every popup")
    options = parser.parse_args()
    if options.runs < 1:
        parser.error("--runs must be at least 1")
    # The robot's own choice for a software GPU; the bare program must have the same.
    os.environ.setdefault("LP_NUM_THREADS", "2")

    # Without rasterising the robot's last picture is black: the plays that draw go last, and leave theirs.
    cpu_sessions = [play("play", CPU_ONLY) for _ in range(options.runs)]
    sessions = [play("play") for _ in range(options.runs)]
    micro = micro_benchmarks()
    figures = figures_of(sessions, cpu_sessions, play("start"), micro)
    goals = {**GOALS, **CPU_GOALS}
    (BUILD / "bench.json").write_text(json.dumps({key: round(figures[key][0], 3) for key in goals}, indent=2) + "\n")

    print(f"{'':24} {'measured':>8} {'at most':>8}")
    for key, goal in goals.items():
        if key == next(iter(CPU_GOALS)):
            print("without rasterising, as a device with a GPU pays it:")
        value, detail = figures[key]
        print(f"{key:24} {round(value, 2):8g} {goal:8g}  {'met' if value <= goal else 'MISSED':6}  {detail}")
    town = micro["townFrame"]
    print(f"\nThe display list alone, on {town['sprites']:.0f} made-up sprites: {town['real_time']:.2f} ms, "
          f"{town['ratio']:.2f} times the bare calls")
    if options.popups:
        print("", *(f"{slowest:6.1f} ms  {name}" for slowest, name in slowest_frames(sessions)), sep="\n")
        print("\nwithout rasterising:", *(f"{slowest:6.1f} ms  {name}" for slowest, name in slowest_frames(cpu_sessions)),
              sep="\n")


main()
