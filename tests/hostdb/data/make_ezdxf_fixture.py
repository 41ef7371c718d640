# Writes the ezdxf fixture read by the database tests: layers with flags,
# Japanese names and text, lines, arcs, circles, text, a polyline, groups,
# extended data and entities the database keeps as read.
# Usage: python3 make_ezdxf_fixture.py OUT.dxf [R2000|R2018]
import sys, ezdxf
ver = sys.argv[2] if len(sys.argv) > 2 else "R2000"
doc = ezdxf.new(ver)
doc.layers.add("壁", color=3)
lay = doc.layers.add("LOCKED"); lay.lock()
lay = doc.layers.add("FROZEN"); lay.freeze()
doc.appids.add("KELVRA")
msp = doc.modelspace()
l1 = msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "壁"})
l1.set_xdata("KELVRA", [(1000, "寸法=1"), (1070, 287), (1040, 2.5), (1010, (1, 2, 3))])
l2 = msp.add_line((0, 10), (100, 10.5), dxfattribs={"layer": "LOCKED", "linetype": "DASHED"})
a = msp.add_arc((50, 50), 10, 30, 120, dxfattribs={"layer": "FROZEN"})
c = msp.add_circle((20, 20), 5)
t = msp.add_text("日本語", dxfattribs={"height": 2.5, "rotation": 30, "insert": (1, 2)})
p = msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0), (10, 10)], format="xyseb", close=True)
msp.add_spline([(0, 0), (10, 10), (20, 0), (30, 10)])
msp.add_mtext("mtext テキスト")
blk = doc.blocks.new("BOX")
blk.add_line((0, 0), (1, 1))
msp.add_blockref("BOX", (5, 5))
msp.add_polyline2d([(0, 0), (1, 1), (2, 0)])
g = doc.groups.new("WALLS", description="壁グループ")
g.extend([l1, l2])
g2 = doc.groups.new("CURVES", description="c")
g2.extend([a, c])
doc.saveas(sys.argv[1])
