// Stand-ins until the frame drawers, wall-line breaks and frame pieces are
// in place: each frame drawer only sets the fitting's origin and rotation and
// creates the frame's group, so a detail can be drawn and merged.
#include "KelDrawFrame.h"
#include "KelDrawMessages.h"

namespace {

// Sets the fit origin at p's x, with y moved by along and z 0, and sets the rotation from the wall
// order. It then creates the frame group and keeps the id that m_pGroup reports right after
// creation, so no other CreateGroup may run before that id is read.
void StubFrame(KelDrawFrame& f, const double p[3], double along) {
  // A half turn when the walls are ascending (g_bWallsAscending 1, as Align sets it), no turn
  // otherwise.
  f.m_dFitRotation = g_bWallsAscending == 1 ? g_dRad180 : g_dRad0;
  f.m_ptFitOrigin[0] = p[0];
  f.m_ptFitOrigin[1] = p[1] + along;
  f.m_ptFitOrigin[2] = 0.0;
  f.m_pGroup->CreateGroup(KELDRAW_GROUP_FRAME);
  f.m_idFrameGroup = f.m_pGroup->m_idGroup;
}

}  // namespace

void KelDrawFrame::DrawFrameA(const double p[3], int, SortedWallLine*) {
  // The offset flips with the wall order: D 100 and t3 12 move the origin +112 along y when
  // ascending and -112 otherwise.
  const double d = ParamValue(L"D") + ParamValue(L"t3");
  StubFrame(*this, p, g_bWallsAscending == 1 ? d : -d);
}
void KelDrawFrame::DrawFrameC(const double p[3], int, SortedWallLine*) {
  // Frame C moves by t2 against frame A's sense: t2 8 gives -8 when ascending and +8 otherwise.
  const double d = ParamValue(L"t2");
  StubFrame(*this, p, g_bWallsAscending == 1 ? -d : d);
}
void KelDrawFrame::DrawFrameE(const double p[3], int, SortedWallLine*) {
  // Same offset rule as frame C: t2 moves the origin back when ascending and forward otherwise.
  const double d = ParamValue(L"t2");
  StubFrame(*this, p, g_bWallsAscending == 1 ? -d : d);
}
void KelDrawFrame::DrawFrameE25(const double p[3], int, SortedWallLine*) {
  // No offset here. A fit group is created after the frame group, and each group's id is read from
  // m_idGroup before the next group is created.
  StubFrame(*this, p, 0.0);
  m_pGroup->CreateGroup(KELDRAW_GROUP_FIT);
  m_idFitGroup = m_pGroup->m_idGroup;
}
// Each wall-line break answers 1 and leaves the wall lines untouched.
int KelDrawFrame::BreakWallsA1(int, SortedWallLine*) { return 1; }
int KelDrawFrame::BreakWallsA2(int, SortedWallLine*) { return 1; }
int KelDrawFrame::BreakWallsC(int, SortedWallLine*) { return 1; }
int KelDrawFrame::BreakWallsE1(int, SortedWallLine*) { return 1; }
int KelDrawFrame::BreakWallsE2(int, SortedWallLine*) { return 1; }
int KelDrawFrame::BreakWallsE25(int, SortedWallLine*) { return 1; }
// Each polyline and piece drawer answers 0 and adds nothing to the drawing.
int KelDrawFrame::DrawPolyline(const double (*)[2], int, const double[2], CString) { return 0; }
int KelDrawFrame::DrawFramePiece1(const double[3]) { return 0; }
int KelDrawFrame::DrawFramePiece2(const double[3], int) { return 0; }
int KelDrawFrame::DrawFramePiece3(const double[3]) { return 0; }
int KelDrawFrame::DrawFramePiece4(const double[3], int) { return 0; }
int KelDrawFrame::DrawFramePiece5(const double[3], int) { return 0; }
int KelDrawFrame::DrawFramePiece6(const double[3], int) { return 0; }
int KelDrawFrame::DrawFramePiece7(const double[3], int, int) { return 0; }
int KelDrawFrame::DrawFacePiece1(const double[3], int) { return 0; }
int KelDrawFrame::DrawFacePiece2(const double[3], int) { return 0; }
int KelDrawFrame::DrawFacePiece3(const double[2], int) { return 0; }
int KelDrawFrame::DrawFacePiece4(const double[3], int) { return 0; }
int KelDrawFrame::DrawFacePiece5(const double[2], int, int) { return 0; }
int KelDrawFrame::DrawBodyPiece1(const double[2], int, int) { return 0; }
int KelDrawFrame::DrawBodyPiece2(const double[2], int, int) { return 0; }
int KelDrawFrame::DrawBodyPiece3(const double[3], int) { return 0; }
int KelDrawFrame::DrawBodyPiece4(const double[3], int) { return 0; }
int KelDrawFrame::DrawLastPiece1(const double[3], int) { return 0; }
int KelDrawFrame::DrawLastPiece2(const double[3], int) { return 0; }
int KelDrawFrame::DrawEndPiece1(const double[3], int) { return 0; }
int KelDrawFrame::DrawEndPiece2(const double[3], int) { return 0; }
int KelDrawFrame::DrawFitPiece(const double[3], int) { return 0; }
