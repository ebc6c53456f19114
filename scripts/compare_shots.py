#!/usr/bin/env python3
"""Takes the same set of shots with two builds of the program and lists the
shots whose pictures differ.

    python3 scripts/compare_shots.py OLD_PROGRAM NEW_PROGRAM

The runs are headless and seeded: pair changes with their reveals, the three
power-up levels, the favourites list open, and background scenes. Exit
status 1 when any shot differs or is missing.
"""
import filecmp
import os
import subprocess
import sys
import tempfile

FAVOURITES = "[fav]\n" + "".join(f"num{i}={i % 40 + 1}@{(7 * i) % 40 + 1}@on\n"
                                  for i in range(1, 31)) + "[favcount]\ncount=30\n"

# name, options, files of the working folder, script lines (taps and keys),
# frames, shot every n frames from frame s
RUNS = [
    ("pairs", ["--seed", "4"], {},
     [f"{f} tap 438 1052" for f in (20, 60, 75, 140)], 200, 3, 1),
    ("levels", ["--seed", "4", "--first-pair", "5:31"], {},
     ["41 tap 704 950", "260 tap 704 950", "480 tap 704 950"], 700, 6, 40),
    ("favourites", ["--seed", "5"], {"savedata2.ini": FAVOURITES},
     ["10 tap 716 104", "30 move 384 700", "31 press", "33 move 384 400", "35 release",
      "60 tap 384 189"], 90, 3, 8),
    ("scenes", ["--seed", "6"], {},
     [f"{10 + 12 * i} key {k}" for i, k in enumerate("1234567890eqrtwy")], 210, 6, 5),
]


def take(program, folder, options, files, events, frames, every, start):
    for name, text in files.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)
    lines = list(events) + [f"{f} shot s{f:04d}.png" for f in range(start, frames, every)]
    script = os.path.join(folder, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run([program, "--headless", "--screen", "main", "--frames", str(frames),
                    "--script", script, "--workdir", folder, *options],
                   check=True, capture_output=True)
    return sorted(n for n in os.listdir(folder) if n.startswith("s") and n.endswith(".png"))


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    old, new = (os.path.abspath(p) for p in sys.argv[1:])
    os.environ.setdefault("SDL_VIDEODRIVER", "offscreen")
    os.environ.setdefault("SDL_RENDER_DRIVER", "opengles2")
    differing, total = [], 0
    with tempfile.TemporaryDirectory(prefix="tv-shots-") as root:
        for name, options, files, events, frames, every, start in RUNS:
            a, b = os.path.join(root, name, "old"), os.path.join(root, name, "new")
            os.makedirs(a)
            os.makedirs(b)
            shots_a = take(old, a, options, files, events, frames, every, start)
            shots_b = take(new, b, options, files, events, frames, every, start)
            for shot in sorted(set(shots_a) | set(shots_b)):
                total += 1
                pa, pb = os.path.join(a, shot), os.path.join(b, shot)
                if not (os.path.exists(pa) and os.path.exists(pb)) or \
                        not filecmp.cmp(pa, pb, shallow=False):
                    differing.append(f"{name}/{shot}")
    for d in differing:
        print("differs:", d)
    print(f"{total} shots, {len(differing)} differ")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
