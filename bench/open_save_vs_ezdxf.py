#!/usr/bin/python3
"""Opening and saving a drawing of n lines written by ezdxf, whole process:
`gcad --open IN --save OUT` against ezdxf's readfile and saveas of the same
file, run in pairs. Prints the median time, the peak resident memory and the
ratio for each size.
The peak memory of a child starts at this program's own size, so ezdxf is
only loaded in children.
Usage: bench/open_save_vs_ezdxf.py GCAD [RUNS] [N...]   (default 5 runs; 10000 30000 100000 300000)"""
import os
import statistics
import subprocess
import sys
import time

gcad = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
sizes = [int(a) for a in sys.argv[3:]] or [10000, 30000, 100000, 300000]
work = "/tmp/kel_open_save"
os.makedirs(work, exist_ok=True)
empty = os.path.join(work, "empty.scr")
open(empty, "w").close()
ez_job = ("import sys, ezdxf\n"
          "ezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])\n")


make_job = ("import sys, ezdxf\n"
            "doc = ezdxf.new('R2010')\n"
            "layers = ['壁', 'W2', '建具', '0']\n"
            "for name in layers[:3]: doc.layers.add(name)\n"
            "msp = doc.modelspace()\n"
            "for i in range(int(sys.argv[1])):\n"
            "    msp.add_line((i * 0.5, i % 1000 * 1.25), (i * 0.5 + 100, i % 997 * 0.75),"
            " dxfattribs={'layer': layers[i % 4]})\n"
            "doc.saveas(sys.argv[2])\n")


def drawing(n):
    path = os.path.join(work, f"lines_{n}.dxf")
    if not os.path.exists(path):
        subprocess.run([sys.executable, "-c", make_job, str(n), path], check=True)
    return path


def run(cmd):
    t = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    if status != 0:
        sys.exit(f"failed: {' '.join(cmd)}")
    return time.perf_counter() - t, usage.ru_maxrss / 1024.0


for n in sizes:
    src = drawing(n)
    g, e = [], []
    for _ in range(runs):
        g.append(run([gcad, "--open", src, "--save", os.path.join(work, "gcad_out.dxf"), empty]))
        e.append(run([sys.executable, "-c", ez_job, src, os.path.join(work, "ezdxf_out.dxf")]))
    gt, et = statistics.median(t for t, _ in g), statistics.median(t for t, _ in e)
    gm, em = max(m for _, m in g), max(m for _, m in e)
    print(f"{n:7d} lines: gcad {gt * 1000:6.0f} ms {gm:6.1f} MB | ezdxf {et * 1000:6.0f} ms {em:6.1f} MB | "
          f"{et / gt:5.1f}x faster, {gm / em * 100:3.0f}% of the memory", flush=True)
