// Groups: the chained pair of a detail, removal of a name with the members
// kept, and the "-group" wrappers checked on the drawing.
#include "CKelARXIF.h"
#include "CadFixture.h"

namespace {

// Fixture helper that reads a group's description straight from the database, so the wrapper's
// results can be checked.
class GroupTest : public CadFixture {
 protected:
  // Returns an empty CString when the group cannot be opened. The group is closed again after
  // reading, so it is not left open.
  CString Description(OdDbObjectId id) {
    OdDbGroup* g = nullptr;
    CString d;
    if (oddbOpenObject(g, id, OdDb::kForRead) == eOk) {
      d = g->description();
      g->close();
    }
    return d;
  }
};

// Order matters here. The first CreateGroup gets the fixed description and leaves m_strHandle
// empty. The second takes the first group's handle as its description, stores that handle in
// m_strHandle, and is selectable.
TEST_F(GroupTest, TwoGroupsOnOneObjectAreChained) {
  CKelARXGroup group;
  group.CreateGroup(L"KEL_FRAME");
  OdDbObjectId frame = group.m_idGroup;
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(GroupNamed(L"KEL_FRAME"), frame);
  EXPECT_EQ(Description(frame), L"Kelvra-VEX5");
  EXPECT_TRUE(group.m_strHandle.IsEmpty());

  group.CreateGroup(L"KEL_FIT");
  OdDbObjectId fit = group.m_idGroup;
  EXPECT_NE(fit, frame);
  CString h = frame.handle().ascii();
  EXPECT_EQ(Description(fit), h);
  EXPECT_EQ(group.m_strHandle, h);
  OdDbGroup* g = nullptr;
  ASSERT_EQ(oddbOpenObject(g, fit, OdDb::kForRead), eOk);
  EXPECT_TRUE(g->isSelectable());
  g->close();
}

// RemoveGroupName drops only the dictionary name. The group object keeps its description and its
// members, in order.
TEST_F(GroupTest, RemovedNameKeepsDescriptionAndMembers) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  OdDbObjectId b = AddLine(0, 5, 10, 5);
  CKelARXGroup group;
  group.CreateGroup(L"KEL_FRAME");
  group.AppendToGroup(a);
  group.AppendToGroup(b);
  OdDbObjectId id = group.m_idGroup;

  group.RemoveGroupName(L"KEL_FRAME");
  EXPECT_TRUE(GroupNamed(L"KEL_FRAME").isNull());
  EXPECT_EQ(Description(id), L"Kelvra-VEX5");
  EXPECT_EQ(Members(id), (std::vector<OdDbObjectId>{a, b}));

  // The line still links to the group in its data list.
  gds_name ent;
  oddbGetAdsName(ent, a);
  // Group code 330 entries in the entity's data list point to other objects. A match on the
  // group's name shows the line still refers to the group.
  resbuf* list = gcdbEntGet(ent);
  gds_name gname;
  oddbGetAdsName(gname, id);
  bool linked = false;
  for (resbuf* rb = list; rb; rb = rb->rbnext)
    if (rb->restype == 330 && rb->resval.rlname[0] == gname[0]) linked = true;
  // The data list returned by gcdbEntGet is released here, once the scan is done.
  odutRelRb(list);
  EXPECT_TRUE(linked);

  // The name is free for the next detail.
  group.CreateGroup(L"KEL_FRAME");
  EXPECT_NE(GroupNamed(L"KEL_FRAME"), id);
}

TEST_F(GroupTest, KeepLinesOnlyAndGroupOfTwo) {
  OdDbObjectId line = AddLine(0, 0, 10, 0);
  OdDbObjectId circle = AddCircle(5, 5, 1);
  CKelARXGroup group;
  // The group's description is the fixed text, a space, and the group name. KeepLinesOnly then
  // drops the circle and keeps only the line.
  group.CreateGroupOfTwo(L"PAIR", line, circle);
  OdDbObjectId pair = GroupNamed(L"PAIR");
  ASSERT_FALSE(pair.isNull());
  EXPECT_EQ(Description(pair), L"Kelvra-VEX5 PAIR");
  EXPECT_EQ(Members(pair).size(), 2u);
  group.KeepLinesOnly(pair);
  EXPECT_EQ(Members(pair), (std::vector<OdDbObjectId>{line}));
}

TEST_F(GroupTest, DetailGroupFromTheTwoTemporaryGroups) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  OdDbObjectId b = AddLine(0, 5, 10, 5);
  CKelARXIF f;
  f.CreateGroup(L"KEL_FRAME");
  f.AppendToGroup(a);
  f.CreateGroup(L"KEL_FIT");
  f.AppendToGroup(b);
  CString h = f.m_strHandle;
  // The detail group is named and described by the handle h. It takes the members of "KEL_FIT"
  // first, then those of "KEL_FRAME", so the order is {b, a}. A missing source group returns
  // RTERROR and creates nothing.
  EXPECT_EQ(f.CreateGroupFromGroups(h, L"KEL_FIT", L"KEL_FRAME"), RTNORM);
  OdDbObjectId detail = GroupNamed(h);
  ASSERT_FALSE(detail.isNull());
  EXPECT_EQ(Description(detail), h);
  EXPECT_EQ(Members(detail), (std::vector<OdDbObjectId>{b, a}));

  EXPECT_EQ(f.CreateGroupFromGroups(L"OTHER", L"NO_SUCH", L"KEL_FRAME"), RTERROR);
  EXPECT_TRUE(GroupNamed(L"OTHER").isNull());
}

TEST_F(GroupTest, GroupCommandWrappers) {
  CKelARXIF f;
  // The first GroupLast sends the create form of "-group" and sets m_bGroupCreated; the next one
  // sends the add form. After ExplodeGroup, the group is gone but its lines stay. The next
  // GroupWindow then starts a new group holding only the line inside the window.
  f.SetDefaultGroupName();
  double p1[3] = {0, 0, 0}, p2[3] = {5, 0, 0};
  f.AddLine(p1, p2);
  EXPECT_EQ(f.GroupLast(), RTNORM);
  EXPECT_EQ(f.m_bGroupCreated, 1);
  f.AddLine(p2, p1);
  EXPECT_EQ(f.GroupLast(), RTNORM);
  OdDbObjectId test = GroupNamed(L"KEL_TEST");
  ASSERT_FALSE(test.isNull());
  EXPECT_EQ(Members(test).size(), 2u);

  double w1[3] = {-1, 9, 0}, w2[3] = {6, 11, 0};
  double q1[3] = {0, 10, 0}, q2[3] = {5, 10, 0};
  f.AddLine(q1, q2);
  EXPECT_EQ(f.GroupWindow(w1, w2), RTNORM);
  EXPECT_EQ(Members(test).size(), 3u);

  EXPECT_EQ(f.ExplodeGroup(L"KEL_TEST"), RTNORM);
  EXPECT_EQ(f.m_bGroupCreated, 0);
  EXPECT_TRUE(GroupNamed(L"KEL_TEST").isNull());
  EXPECT_EQ(Lines().size(), 3u);

  EXPECT_EQ(f.GroupWindow(w1, w2), RTNORM);
  EXPECT_EQ(Members(GroupNamed(L"KEL_TEST")).size(), 1u);
  f.ResetGroupFlag();
  EXPECT_EQ(f.m_bGroupCreated, 0);

  std::vector<CString> cmds = Commands();
  ASSERT_GE(cmds.size(), 4u);
  EXPECT_EQ(cmds[0], L"\"-group\" \"c\" \"KEL_TEST\" \"\" \"L\" \"\"");
  EXPECT_EQ(cmds[1], L"\"-group\" \"a\" \"KEL_TEST\" \"L\" \"\"");
}

TEST_F(GroupTest, MergeGroupsExplodesTheParts) {
  OdDbObjectId a = AddLine(0, 0, 10, 0);
  OdDbObjectId b = AddLine(0, 5, 10, 5);
  CKelARXIF f;
  // The same id given twice leaves a single member. MergeGroups builds "ALL" from both groups and
  // removes the two source groups.
  f.CreateGroupOfTwo(L"GA", a, a);
  f.CreateGroup(L"GB");
  f.AppendToGroup(b);
  f.MergeGroups(L"ALL", L"GA", L"GB");
  EXPECT_EQ(Members(GroupNamed(L"ALL")), (std::vector<OdDbObjectId>{a, b}));
  EXPECT_TRUE(GroupNamed(L"GA").isNull());
  EXPECT_TRUE(GroupNamed(L"GB").isNull());
}

}  // namespace
