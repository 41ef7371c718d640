// The controller of types A, C and E drawing details into small wall
// drawings through our host, checked on the drawing it leaves.
#include "DrawFixture.h"

namespace {

// A horizontal wall 150 thick from x 0 to 5000; the window crosses both
// faces right of the base point, the direction point lies below the wall.
const Answers kBelow = {{1000, 0}, {2000, -50}, {2500, 200}, L"", {3000, -100}};

TEST_F(DrawFixture, SmokeDump) {
  AddLine(0, 0, 5000, 0, L"WALL");
  AddLine(0, 150, 5000, 150, L"WALL");
  CString wallGroup;
  ASSERT_TRUE(DrawOne(kBelow, &wallGroup)) << Rec().Transcript().ToUtf8();
  OdDbObjectId g = GroupNamed(m_ctrl->m_strGroupName);
  for (const Entity& e : Describe(Members(g)))
    printf("%ls %ls %ls %g %g %g %g | %g %g\n", (LPCWSTR)e.kind, (LPCWSTR)e.layer, (LPCWSTR)e.linetype, e.a[0], e.a[1],
           e.a[2], e.a[3], e.b[0], e.b[1]);
  printf("%s\n", Rec().Transcript().ToUtf8().c_str());
}

}  // namespace
