#!/usr/bin/python3
"""The work of bench_dxf_io done by ezdxf on the same file: reads and writes
the 100,000-line drawing that the benchmark leaves in /tmp, and prints the
time of each and the peak resident memory. Run bench_dxf_io first.
Usage: bench/dxf_io_ezdxf.py [/tmp/kel_bench_100000.dxf]"""
import resource
import sys
import time

import ezdxf

path = sys.argv[1] if len(sys.argv) > 1 else "/tmp/kel_bench_100000.dxf"
t0 = time.perf_counter()
doc = ezdxf.readfile(path)
t1 = time.perf_counter()
doc.saveas("/tmp/kel_bench_ezdxf_out.dxf")
t2 = time.perf_counter()
lines = len(doc.modelspace().query("LINE"))
peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0
print(f"ezdxf {ezdxf.__version__}: {lines} lines; read {1000 * (t1 - t0):.0f} ms, write {1000 * (t2 - t1):.0f} ms, "
      f"peak RSS {peak:.0f} MB")
