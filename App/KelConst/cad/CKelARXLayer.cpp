/*
 * Reads and edits the working drawing's layer table. Existence, creation and the frozen or locked
 * queries open the table directly. Making a layer current, freezing, thawing, locking and
 * unlocking go through the host's "-layer" command. CollectLayerNames appends to m_arrLayerNames,
 * which LayerNameCount and LayerNameAt read; a second call without emptying the array lists each
 * name twice.
 */
#include "CKelARXLayer.h"

#include "dbhost.h"
#include "gchost.h"

namespace {

OdDbDatabase* WorkingDatabase() {
  OdDbHostApplicationServices* pServices = oddbHostApplicationServices();
  return pServices ? pServices->workingDatabase() : nullptr;
}

// Sends "-layer", one option and a name, then an empty input.
int LayerCommand(LPCWSTR pszOption, LPCWSTR pszName) {
  return gcedCommand(RTSTR, L"-layer", RTSTR, pszOption, RTSTR, pszName, RTSTR, L"", 0);
}

}  // namespace

int CKelARXLayer::SetCurrentLayer(LPCWSTR pszName) {
  // A missing layer, or a table that cannot be read, makes layer "0" current instead. It gives -1
  // whatever that command returns.
  if (LayerExists(pszName) != 0) {
    LayerCommand(L"s", L"0");
    return -1;
  }
  return LayerCommand(L"s", pszName) == RTNORM ? 0 : -1;
}

int CKelARXLayer::LayerExists(LPCWSTR pszName) {
  OdDbDatabase* pDb = WorkingDatabase();
  // A missing database, a null name or an unreadable table all read as no layer (-1).
  if (!pDb || !pszName) return -1;
  OdDbLayerTable* pTable = nullptr;
  if (pDb->getSymbolTable(pTable, OdDb::kForRead) != eOk || !pTable) return -1;
  bool bHas = pTable->has(pszName);
  pTable->close();
  return bHas ? 0 : -1;
}

int CKelARXLayer::CreateLayer(LPCWSTR pszName) {
  OdDbDatabase* pDb = WorkingDatabase();
  if (!pDb || !pszName) return -1;
  OdDbLayerTable* pTable = nullptr;
  if (pDb->getSymbolTable(pTable, OdDb::kForWrite) != eOk || !pTable) return -1;
  // An existing name is not added twice; the table is closed and 1 is returned.
  if (pTable->has(pszName)) {
    pTable->close();
    return 1;
  }
  OdDbLayerTableRecord* pRecord = new OdDbLayerTableRecord;
  pRecord->setName(pszName);
  if (pTable->add(pRecord) == eOk) {
    pRecord->close();
  } else {
    // A record the table refused belongs to no drawing, so it is deleted.
    delete pRecord;
    pTable->close();
    return -1;
  }
  pTable->close();
  return 0;
}

int CKelARXLayer::FreezeLayer(LPCWSTR pszName, int bFreeze) {
  // "F" freezes and "T" thaws; any result other than RTNORM becomes RTERROR.
  return LayerCommand(bFreeze ? L"F" : L"T", pszName) == RTNORM ? RTNORM : RTERROR;
}

int CKelARXLayer::LockLayer(LPCWSTR pszName, int bLock) {
  // "LO" locks and "U" unlocks, with the same mapping of results.
  return LayerCommand(bLock ? L"LO" : L"U", pszName) == RTNORM ? RTNORM : RTERROR;
}

// Walks the table instead of looking the name up, comparing with wcscmp. It stops at the first
// match, and records that cannot be opened are skipped. A missing layer gives 0.
int CKelARXLayer::LayerFlagOf(LPCWSTR pszName, LayerFlag flag) {
  OdDbDatabase* pDb = WorkingDatabase();
  if (!pDb || !pszName) return 0;
  OdDbLayerTable* pTable = nullptr;
  if (pDb->getSymbolTable(pTable, OdDb::kForRead) != eOk || !pTable) return 0;
  OdDbLayerTableIterator* pIter = nullptr;
  int nResult = 0;
  if (pTable->newIterator(pIter, true, true) == eOk && pIter) {
    for (pIter->start(true, true); !pIter->done(); pIter->step(true, true)) {
      OdDbLayerTableRecord* pRecord = nullptr;
      if (pIter->getRecord(pRecord, OdDb::kForRead) != eOk || !pRecord) continue;
      wchar_t* pszRecordName = nullptr;
      bool bEqual = false;
      if (pRecord->getName(pszRecordName) == eOk && pszRecordName) {
        bEqual = wcscmp(pszRecordName, pszName) == 0;
        // The record name is freed once it has been compared, whether or not it matched.
        odutDelString(pszRecordName);
      }
      if (bEqual) nResult = (flag == kFrozen ? pRecord->isFrozen() : pRecord->isLocked()) ? 1 : 0;
      pRecord->close();
      if (bEqual) break;
    }
    delete pIter;
  }
  pTable->close();
  return nResult;
}

int CKelARXLayer::IsLayerFrozen(LPCWSTR pszName) { return LayerFlagOf(pszName, kFrozen); }

int CKelARXLayer::IsLayerLocked(LPCWSTR pszName) { return LayerFlagOf(pszName, kLocked); }

void CKelARXLayer::CollectLayerNames() {
  OdDbDatabase* pDb = WorkingDatabase();
  if (!pDb) return;
  OdDbLayerTable* pTable = nullptr;
  if (pDb->getSymbolTable(pTable, OdDb::kForRead) != eOk || !pTable) return;
  OdDbLayerTableIterator* pIter = nullptr;
  if (pTable->newIterator(pIter, true, true) == eOk && pIter) {
    for (pIter->start(true, true); !pIter->done(); pIter->step(true, true)) {
      OdDbLayerTableRecord* pRecord = nullptr;
      if (pIter->getRecord(pRecord, OdDb::kForRead) != eOk || !pRecord) continue;
      wchar_t* pszRecordName = nullptr;
      if (pRecord->getName(pszRecordName) == eOk && pszRecordName) {
        // Each name is copied into the array before the host string is freed.
        m_arrLayerNames.Add(CString(pszRecordName));
        odutDelString(pszRecordName);
      }
      pRecord->close();
    }
    delete pIter;
  }
  pTable->close();
}

int CKelARXLayer::LayerNameCount() { return static_cast<int>(m_arrLayerNames.GetSize()); }

CString CKelARXLayer::LayerNameAt(int nIndex) {
  // An index outside 0 to count-1 gives an empty string.
  if (nIndex < 0 || nIndex >= m_arrLayerNames.GetSize()) return CString();
  return m_arrLayerNames[nIndex];
}
