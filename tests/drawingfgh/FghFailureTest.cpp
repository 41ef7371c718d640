// A detail that fails: its code, its message, and the drawing left exactly
// as it was once the controller has taken the step back.
#include <functional>

#include "FghFixture.h"
#include "KelFifo.h"
#include "OdDbLayerTable.h"
#include "KelCSMessages.h"

namespace {

// Each value names what Prepare puts in the template folder or the drawing before the detail is
// drawn.
enum Prep { kNothing, kTemplates, kNotParallel, kLockedFrameLayer, kOtherVersion, kUnreadable, kNoFigures, kFifo };

// One failure: the code Draw must return, the text the only message box must start with, and
// whether that text is also printed.
struct FailureCase {
  const char* name;
  int code;
  const wchar_t* box;  // the message box shown, or null
  bool printed;        // the message is also printed
  Prep setup;
  bool cancelAtBase;
};

class FghFailureCases : public FghFixture, public ::testing::WithParamInterface<FailureCase> {
 protected:
  // Runs after the walls are drawn and before the snapshot, so whatever it adds, such as the
  // slanted W3 line, is part of the drawing that must survive.
  void Prepare(Prep setup) {
    switch (setup) {
      case kNothing:
        break;
      case kTemplates:
        WriteFittings("f1");
        break;
      case kNotParallel:
        WriteFittings("f1");
        // A wall line from y -300 to -100 over x 0 to 4000, so it is not parallel to the two
        // horizontal walls.
        AddLine(0, -300, 4000, -100, L"W3");
        break;
      case kLockedFrameLayer: {
        WriteFittings("f1");
        OdDbLayerTableRecord* rec = nullptr;
        ASSERT_EQ(oddbOpenObject(rec, db()->layerId(L"FR1"), OdDb::kForWrite), eOk);
        rec->setIsLocked(true);
        rec->close();
        // FR1 is locked and the unlocking command is made to fail, which the table expects as -14.
        Rec().ForceCommandResult(L"-layer", RTERROR);
        break;
      }
      case kOtherVersion:
        // A template stored with a schema this reader does not know.
        KelTempDir::WriteBytes(m_dir / "f1-1-1.prm", std::string("\xFF\xFF\x02\x00\x0A\x00KelManager\xDE\xAD\xBE\xEF", 20));
        break;
      case kUnreadable:
        KelTempDir::WriteBytes(m_dir / "f1-1-1.prm", "not a template");
        break;
      case kNoFigures:
        // Both templates exist but are built from an empty description, so they hold no figures.
        WriteTemplate("f1-0-1.prm", "");
        WriteTemplate("f1-1-1.prm", "");
        break;
      case kFifo:
        for (const char* name : {"f1-0-1.prm", "f1-1-1.prm"}) {
          // A pipe takes the place of each template file.
          ASSERT_TRUE(KelMakeFifo(m_dir / name));
          KelFreeFifoLater(m_dir / name);
        }
        break;
    }
  }
};

TEST_P(FghFailureCases, FailureLeavesTheDrawingAsItWas) {
  const FailureCase& c = GetParam();
  Walls({0, -200});
  Prepare(c.setup);
  // DrawnLine compares layer and coordinates exactly, so after the step back the drawing must
  // match this list line for line and in the same order.
  const std::vector<DrawnLine> before = Drawing();

  auto d = MakeDrawer(4, 1, 1, 0);
  d->m_strH = L"800";
  d->m_strT1 = L"20";
  if (c.cancelAtBase)
    Rec().PushAnswer(EditorAnswer::Cancel());
  else
    Script({{2000, 0}, {2100, 100}, {2200, -400}, 300, {2000, 500}});

  // What the driver and the controller do around one detail.
  d->m_arxif.UndoMark();
  d->m_arxif.UndoBegin();
  CString wallGroup;
  int nResult = d->Draw(wallGroup, 0);
  // Every code in the table lies between -10 and -14, so each case is taken back before the
  // drawing is compared.
  if (nResult >= -15 && nResult <= -10) d->m_arxif.Undo();
  d->m_arxif.UndoEnd();

  EXPECT_EQ(nResult, c.code);
  std::vector<CString> boxes = Boxes();
  if (c.box) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Find(c.box), 0) << boxes[0].ToUtf8();
  } else {
    EXPECT_TRUE(boxes.empty());
  }
  // When no printed message is expected, this compares true with true and always passes.
  EXPECT_EQ(c.printed && c.box ? Printed().Find(c.box) >= 0 : true, true);
  EXPECT_EQ(Drawing(), before);
  EXPECT_TRUE(GroupNamed(KELCS_GROUP_FRAME).isNull());
  EXPECT_TRUE(GroupNamed(KELCS_GROUP_FIT).isNull());
  EXPECT_TRUE(UcsIsWorld());
}

const FailureCase kFailureCases[] = {
    {"CancelledBasePoint", -10, nullptr, false, kTemplates, true},
    {"NotParallel", -10, KELCS_MSG_NOT_PARALLEL, true, kNotParallel, false},
    {"MissingTemplate", -12, L"パラメトリックファイルが存在しません (", false, kNothing, false},
    {"FrameLayerCannotBeUnlocked", -14, nullptr, false, kLockedFrameLayer, false},
    // A template is read before any wall line is cut.
    {"TemplateOfAnotherVersion", -12, KELCS_MSG_OLD_VERSION, true, kOtherVersion, false},
    {"TemplateThatCannotBeRead", -12, KELCS_MSG_BAD_VALUES, true, kUnreadable, false},
    {"TemplateWithoutFigures", -12, KELCS_MSG_BAD_VALUES, true, kNoFigures, false},
    {"FifoAsTemplate", -12, KELCS_MSG_BAD_VALUES, true, kFifo, false},
};

INSTANTIATE_TEST_SUITE_P(Failures, FghFailureCases, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
