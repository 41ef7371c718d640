// Layers through the host: states on the drawing, the current layer, the
// fallback to layer "0" and the host's refusals.
#include "CKelARXIF.h"
#include "CadFixture.h"

namespace {

// Fixture helpers that read layer state straight from the database, to check what the wrapper
// commands changed.
class LayerTest : public CadFixture {
 protected:
  // Returns the frozen flag when frozen is true, otherwise the locked flag.
  bool Flag(LPCWSTR name, bool frozen) {
    bool isFrozen = false, isLocked = false;
    LayerFlags(name, isFrozen, isLocked);
    return frozen ? isFrozen : isLocked;
  }
  // Reads the database's current layer; the result is empty if the record cannot be opened.
  CString CurrentLayer() {
    OdDbLayerTableRecord* rec = nullptr;
    CString name;
    if (oddbOpenObject(rec, db()->clayer(), OdDb::kForRead) == eOk && rec) {
      name = rec->getName();
      rec->close();
    }
    return name;
  }
};

// An argument of 1 sets the state and 0 clears it. Each call sends exactly one "-layer" command:
// LO or U for locking, F or T for freezing.
TEST_F(LayerTest, LockUnlockFreezeThawChangeTheDrawing) {
  AddLayer(L"WALL");
  CKelARXLayer layer;

  EXPECT_EQ(layer.LockLayer(L"WALL", 1), RTNORM);
  EXPECT_TRUE(Flag(L"WALL", false));
  EXPECT_EQ(layer.IsLayerLocked(L"WALL"), 1);
  EXPECT_EQ(layer.LockLayer(L"WALL", 0), RTNORM);
  EXPECT_FALSE(Flag(L"WALL", false));
  EXPECT_EQ(layer.IsLayerLocked(L"WALL"), 0);

  EXPECT_EQ(layer.FreezeLayer(L"WALL", 1), RTNORM);
  EXPECT_TRUE(Flag(L"WALL", true));
  EXPECT_EQ(layer.IsLayerFrozen(L"WALL"), 1);
  EXPECT_EQ(layer.FreezeLayer(L"WALL", 0), RTNORM);
  EXPECT_FALSE(Flag(L"WALL", true));
  EXPECT_EQ(layer.IsLayerFrozen(L"WALL"), 0);

  EXPECT_EQ(Commands(), Strings({L"\"-layer\" \"LO\" \"WALL\" \"\"", L"\"-layer\" \"U\" \"WALL\" \"\"",
                                 L"\"-layer\" \"F\" \"WALL\" \"\"", L"\"-layer\" \"T\" \"WALL\" \"\""}));
}

// A name that differs only in case, or a missing layer, reads as neither frozen nor locked.
TEST_F(LayerTest, StateQueriesCompareNamesCaseSensitively) {
  AddLayer(L"Wall", true, true);
  CKelARXLayer layer;
  EXPECT_EQ(layer.IsLayerFrozen(L"Wall"), 1);
  EXPECT_EQ(layer.IsLayerLocked(L"Wall"), 1);
  EXPECT_EQ(layer.IsLayerFrozen(L"WALL"), 0);
  EXPECT_EQ(layer.IsLayerLocked(L"WALL"), 0);
  EXPECT_EQ(layer.IsLayerFrozen(L"missing"), 0);
  EXPECT_EQ(layer.IsLayerLocked(L"missing"), 0);
}

// LayerExists returns 0 when the layer is present and -1 when it is absent. CreateLayer returns 0
// when it adds the layer and 1 when the layer already exists.
TEST_F(LayerTest, ExistsAndCreate) {
  CKelARXLayer layer;
  EXPECT_EQ(layer.LayerExists(L"0"), 0);
  EXPECT_EQ(layer.LayerExists(L"建具"), -1);
  EXPECT_EQ(layer.CreateLayer(L"建具"), 0);
  EXPECT_EQ(layer.LayerExists(L"建具"), 0);
  EXPECT_EQ(layer.CreateLayer(L"建具"), 1);
  EXPECT_EQ(layer.IsLayerFrozen(L"建具"), 0);
}

TEST_F(LayerTest, CurrentLayerAndFallbackToZero) {
  AddLayer(L"WALL");
  AddLayer(L"FRAME");
  CKelARXLayer layer;
  EXPECT_EQ(layer.SetCurrentLayer(L"WALL"), 0);
  EXPECT_EQ(CurrentLayer(), L"WALL");

  // A missing layer makes "0" current and reports -1.
  EXPECT_EQ(layer.SetCurrentLayer(L"NOPE"), -1);
  EXPECT_EQ(CurrentLayer(), L"0");
  EXPECT_EQ(Commands().back(), L"\"-layer\" \"s\" \"0\" \"\"");

  // Through the facade only the layer for new entities is recorded.
  Rec().Clear();
  CKelARXIF facade;
  CKelARXLayer& base = facade;
  EXPECT_EQ(base.SetCurrentLayer(L"NOPE"), 0);
  EXPECT_STREQ(facade.m_szLayer, L"NOPE");
  EXPECT_EQ(base.SetCurrentLayer(L"FRAME"), 0);
  EXPECT_STREQ(facade.m_szLayer, L"FRAME");
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(CurrentLayer(), L"0");
}

TEST_F(LayerTest, HostRefusalsGiveTheFailureResults) {
  AddLayer(L"WALL");
  CKelARXLayer layer;
  // A missing layer is refused by the host.
  EXPECT_EQ(layer.LockLayer(L"NOPE", 1), RTERROR);
  EXPECT_EQ(layer.FreezeLayer(L"NOPE", 1), RTERROR);

  // Every "-layer" command is forced to fail. Lock and freeze return RTERROR, SetCurrentLayer
  // returns -1, and the lock flag stays off.
  Rec().ForceCommandResult(L"-layer", RTERROR);
  EXPECT_EQ(layer.LockLayer(L"WALL", 1), RTERROR);
  EXPECT_EQ(layer.FreezeLayer(L"WALL", 0), RTERROR);
  EXPECT_EQ(layer.SetCurrentLayer(L"WALL"), -1);
  EXPECT_FALSE(Flag(L"WALL", false));
}

// CollectLayerNames appends in layer-table order without clearing first, so a second call gives 6
// names and "0" again at index 3. An index outside the range returns an empty string.
TEST_F(LayerTest, CollectLayerNamesAppendsInTableOrder) {
  AddLayer(L"B-WALL");
  AddLayer(L"A-枠");
  CKelARXIF facade;
  facade.CollectLayerNames();
  ASSERT_EQ(facade.LayerNameCount(), 3);
  EXPECT_EQ(facade.LayerNameAt(0), L"0");
  EXPECT_EQ(facade.LayerNameAt(1), L"B-WALL");
  EXPECT_EQ(facade.LayerNameAt(2), L"A-枠");
  EXPECT_EQ(facade.LayerNameAt(3), L"");
  EXPECT_EQ(facade.LayerNameAt(-1), L"");
  facade.CollectLayerNames();
  EXPECT_EQ(facade.LayerNameCount(), 6);
  EXPECT_EQ(facade.CKelARXLayer::m_arrLayerNames[3], L"0");
}

}  // namespace
