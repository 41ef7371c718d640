// A drawn detail as the drawing engines leave it and a filled fitting record,
// shared by the record tests.
#pragma once

#include "CKelARXIF.h"
#include "CadFixture.h"

class RecordTest : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    AddLayer(L"建具");
    AddLayer(L"枠");
    AddLayer(L"KABE");
  }

  // A detail as the drawing engines leave it: frame lines and fitting lines
  // in two temporary groups, merged into the detail's group named by the
  // first one's handle text, the temporary names removed. Returns that name.
  CString DrawDetail(double x, double y) {
    CKelARXIF f;
    f.CreateGroup(L"KEL_FRAME");
    f.SetCurrentLayer(L"枠");
    double a[3] = {x, y, 0}, b[3] = {x + 100, y, 0}, c[3] = {x + 100, y + 20, 0};
    f.AddLine(a, b);
    f.AppendToGroup(f.m_idLast);
    m_frameLine = f.m_idLast;
    f.AddLine(b, c);
    f.AppendToGroup(f.m_idLast);
    f.CreateGroup(L"KEL_FIT");
    f.SetCurrentLayer(L"建具");
    double d[3] = {x + 10, y + 5, 0}, e[3] = {x + 90, y + 5, 0}, g[3] = {x + 90, y + 15, 0};
    f.AddLine(d, e);
    f.AppendToGroup(f.m_idLast);
    m_carrier = f.m_idLast;
    f.AddLine(e, g);
    f.AppendToGroup(f.m_idLast);
    CString h = f.m_strHandle;
    EXPECT_EQ(f.CreateGroupFromGroups(h, L"KEL_FIT", L"KEL_FRAME"), RTNORM);
    f.RemoveGroupName(L"KEL_FIT");
    f.RemoveGroupName(L"KEL_FRAME");
    return h;
  }

  void FillRecord(CKelARXDialogue& r, const CString& app, double insX, double insY) {
    r.m_strAppName = app;
    r.m_strDialogType = L"F12";
    r.m_strFinish = L"1";
    r.m_strScreen = L"網戸あり";
    r.m_strW0 = L"1650";
    r.m_strPrmN = L"3";
    r.m_strPrmN1 = L"";
    r.m_strPrmN2 = L"";
    r.m_strFitting = L"建具";
    r.m_strFrame1 = L"W1-WALL";
    r.m_strFrame2 = L"枠";
    r.m_strListDst = L"KABE,仕上";
    r.m_ptPreBase[0] = 12.5;
    r.m_ptPreBase[1] = -7.25;
    r.m_dPreMove = 30;
    r.m_ptPreInd[0] = 1;
    r.m_ptPreInd[1] = 2;
    r.m_ptPreIns[0] = insX;
    r.m_ptPreIns[1] = insY;
    r.m_nPreSide = -1;
    r.m_dPreObjAng = 1.5707963;
    r.m_nPreOpSt = 0;
    r.m_ptPreBreakS[0] = -5;
    r.m_ptPreBreakE[1] = 55;
  }

  // Takes an object's data under one application away.
  void ClearXData(OdDbObjectId id, const CString& app) {
    OdDbObject* obj = nullptr;
    if (oddbOpenOdDbObject(obj, id, OdDb::kForWrite) != eOk || !obj) return;
    resbuf* list = odutNewRb(1001);
    list->resval.rstring = odutNewString(app);
    obj->setXData(list);
    odutRelRb(list);
    obj->close();
  }

  OdDbObjectId m_carrier;    // the first fitting line
  OdDbObjectId m_frameLine;  // the first frame line
};
