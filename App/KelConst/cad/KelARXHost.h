// Small helpers over the host shared by the wrappers: the working database,
// handle texts, entity lists and extended-data lists.
#pragma once

#include "afx.h"
#include "dbhost.h"

// The working database, or null when there is none.
OdDbDatabase* KelWorkingDatabase();
// Hexadecimal handle text of an object; "0" for the null id.
CString KelHandleText(OdDbObjectId id);
CString KelHandleText(const OdDbHandle& handle);

// Copies text into a fixed buffer, cutting it to fit.
void KelCopyText(wchar_t* pszOut, int nSize, LPCWSTR pszText);

// New list nodes holding a string or a 16-bit integer.
resbuf* KelNewStringRb(int nCode, LPCWSTR pszText);
resbuf* KelNewShortRb(int nCode, short nValue);

// The marker list (1001 "KELVRA")(1000 "TORVASK"), after registering "KELVRA".
resbuf* KelBuildMarkerList();

// Releases a list on every path out of a scope.
class KelRbHolder {
 public:
  explicit KelRbHolder(resbuf* rb = nullptr) : m_rb(rb) {}
  ~KelRbHolder() { Reset(nullptr); }
  KelRbHolder(const KelRbHolder&) = delete;
  KelRbHolder& operator=(const KelRbHolder&) = delete;
  resbuf* Get() const { return m_rb; }
  void Reset(resbuf* rb) {
    if (m_rb) odutRelRb(m_rb);
    m_rb = rb;
  }

 private:
  resbuf* m_rb;
};

// Frees a selection set on every path out of a scope.
class KelSelectionHolder {
 public:
  KelSelectionHolder() { m_ss[0] = m_ss[1] = 0; }
  ~KelSelectionHolder() { Free(); }
  KelSelectionHolder(const KelSelectionHolder&) = delete;
  KelSelectionHolder& operator=(const KelSelectionHolder&) = delete;
  gds_namep Set() { return m_ss; }
  // Takes ownership after a successful selection.
  void Hold() { m_bHeld = true; }
  bool IsHeld() const { return m_bHeld; }
  // Members of the set; 0 when they cannot be had or are more than 255.
  long CappedLength() const;
  // Members of the set however many; 0 when no set is held, -1 when a held
  // set cannot be counted.
  long Length() const;
  void Free();

 private:
  gds_name m_ss;
  bool m_bHeld = false;
};
