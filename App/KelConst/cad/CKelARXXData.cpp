/*
 * Reads and appends extended data on one object the user picks. SelectObject opens the object and
 * sets m_strApp to its handle text, so the data lives under an application named after the object
 * itself. The caller places the opened object in m_pObject. ReadStrings or AppendString then uses
 * it, closes it and clears the pointer, so each pick serves one read or one append.
 */
#include "CKelARXXData.h"

#include "KelARXHost.h"
#include "KelARXMessages.h"
#include "gchost.h"

namespace {
// Size of the handle buffer that SelectObject and PromptHandle share.
const int kHandleBufferSize = 133;
}

CKelARXXData::CKelARXXData() : m_pObject(nullptr) {}

CKelARXXData::~CKelARXXData() {}

void CKelARXXData::ResBufToStrings(const resbuf* pList) {
  for (const resbuf* rb = pList; rb; rb = rb->rbnext) {
    int nCode = rb->restype;
    CString str;
    // Codes are sorted by range: below 1010 is text, where a kind that is not a string gives an
    // empty item; 1010–1039 are points, 1040–1059 reals, 1060–1070 integers and 1071 a long. Any
    // other code is skipped and adds no item.
    if (nCode < 1010) {
      bool bText = DbKindOfCode(nCode) == DbValueKind::kString && rb->resval.rstring;
      str.Format(L"%s", bText ? rb->resval.rstring : L"");
    } else if (nCode < 1040) {
      str.Format(L"%f,%f,%f", rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
    } else if (nCode < 1060) {
      str.Format(L"%f", rb->resval.rreal);
    } else if (nCode <= 1070) {
      str.Format(L"%d", static_cast<int>(rb->resval.rint));
    } else if (nCode == 1071) {
      str.Format(L"%d", static_cast<int>(rb->resval.rlong));
    } else {
      continue;
    }
    m_arrStrings.Add(str);
  }
}

void CKelARXXData::ReadStrings() {
  if (!m_pObject) return;
  KelRbHolder list(m_pObject->xData(m_strApp));
  ResBufToStrings(list.Get());
  m_pObject->close();
  m_pObject = nullptr;
}

void CKelARXXData::AppendString() {
  if (!m_pObject) {
    gcutPrintf(KELARX_MSG_SELECT_ERROR);
    return;
  }
  KelRbHolder list(m_pObject->xData(m_strApp));
  // With no data yet, the application is registered and the list starts with its 1001 name item,
  // so the appended string follows the name.
  if (!list.Get()) {
    gcdbRegApp(m_strApp);
    list.Reset(KelNewStringRb(1001, m_strApp));
  }
  resbuf* pTail = list.Get();
  while (pTail->rbnext) pTail = pTail->rbnext;
  pTail->rbnext = KelNewStringRb(1000, m_strValue);

  // An object opened for read is upgraded before writing. If the upgrade fails, the string is not
  // stored, but the object is still closed.
  if (m_pObject->isWriteEnabled() || m_pObject->upgradeOpen() == eOk) m_pObject->setXData(list.Get());
  m_pObject->close();
  m_pObject = nullptr;
}

OdDbObject* CKelARXXData::SelectObject(OdDb::OpenMode mode) {
  // Cleared first, so m_strApp stays empty whenever the pick fails.
  m_strApp.Empty();
  gds_name ent = {0, 0};
  double pt[3] = {0.0, 0.0, 0.0};
  // The keywords let the user type instead of picking; a keyword leads to the handle prompt.
  gcedInitGet(128, KELARX_KEYWORDS_HANDLE);
  int nResult = gcedEntSel(KELARX_PROMPT_SELECT_ENTITY, ent, pt);
  if (nResult == RTKWORD) {
    wchar_t szHandle[kHandleBufferSize] = {0};
    if (gcedGetString(0, KELARX_PROMPT_HANDLE, szHandle, kHandleBufferSize) != RTNORM) return nullptr;
    if (gcdbHandEnt(szHandle, ent) != RTNORM) return nullptr;
  } else if (nResult != RTNORM) {
    return nullptr;
  }

  OdDbObjectId id;
  OdDbObject* pObject = nullptr;
  if (oddbGetObjectId(id, ent) != eOk || oddbOpenOdDbObject(pObject, id, mode) != eOk || !pObject) {
    gcutPrintf(KELARX_MSG_SELECT_OPEN);
    return nullptr;
  }
  m_strApp = KelHandleText(pObject->handle());
  return pObject;
}

int CKelARXXData::PromptHandle(wchar_t* pszBuffer) {
  return gcedGetString(0, KELARX_PROMPT_HANDLE, pszBuffer, kHandleBufferSize);
}
