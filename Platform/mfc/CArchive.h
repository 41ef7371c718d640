// Loading and storing archives over a CFile, in the framework's byte format:
// little-endian primitives, counts and strings with their length forms, and
// object references through one table of classes and objects.
//
// Errors never throw. The first error is kept (GetError) and every later read
// yields zeros, empty strings, zero counts and null objects, so a Serialize
// simply runs out; the caller checks GetError once at the end. Every length
// and count is checked against the bytes that remain before anything is
// allocated, and object nesting is limited, so a hostile stream costs memory
// in proportion to its size and a bounded stack.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "CArray.h"
#include "CFile.h"
#include "CObject.h"
#include "CString.h"

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };
  enum Error {
    errNone = 0,
    errBadClass,   // unknown class, name too long, or not of the class expected
    errBadSchema,  // stored schema differs from a non-versionable class's own
    errBadIndex,   // reference to no entry or to an entry of the wrong kind
    errEndOfFile,  // the data end before the layout, or a length beyond them
    errBadFormat,  // a malformed length form (a second Unicode marker)
    errTooDeep,    // objects nested deeper than kMaxDepth
    errNoMemory,
    errReadError,
    errWriteError,
    errBadData,  // refused by the reading object itself
  };
  static const int kMaxDepth = 1000;

  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
  // A storing archive flushes what it holds unless it was aborted.
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return m_bLoading; }
  BOOL IsStoring() const { return !m_bLoading; }
  CFile* GetFile() const { return m_pFile; }
  void Flush();
  void Close();
  void Abort();

  int GetError() const { return m_nError; }
  // Records an error unless one is held already.
  void SetError(int nError);
  // Bytes still unread (loading).
  ULONGLONG GetRemaining() const { return m_nRemaining; }

  // Raw bytes. Read returns the bytes read, fewer at the end of the data.
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nMax);

  CArchive& operator<<(BYTE b);
  CArchive& operator<<(WORD w);
  CArchive& operator<<(DWORD dw);
  CArchive& operator<<(ULONGLONG q);
  CArchive& operator<<(int i);
  CArchive& operator<<(double d);
  CArchive& operator<<(const CString& s);
  CArchive& operator>>(BYTE& b);
  CArchive& operator>>(WORD& w);
  CArchive& operator>>(DWORD& dw);
  CArchive& operator>>(ULONGLONG& q);
  CArchive& operator>>(int& i);
  CArchive& operator>>(double& d);
  CArchive& operator>>(CString& s);

  // Element counts of arrays. ReadCount checks that nMinItemBytes per element
  // remain and gives 0 (with errEndOfFile) when they do not.
  void WriteCount(ULONGLONG n);
  ULONGLONG ReadCount(ULONGLONG nMinItemBytes = 1);

  // Object references. ReadObject with a class refuses any object that is
  // neither of that class nor derived from it (errBadClass).
  void WriteObject(const CObject* pOb);
  CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
  // The stored schema of the object being read, once; then (UINT)-1.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

  // Every object this archive created while loading, in creation order. A
  // caller that gives up on a load deletes them (the archive never does).
  const std::vector<CObject*>& GetLoadedObjects() const { return m_loadedObjects; }

 private:
  struct LoadEntry {
    CObject* pObject;           // null for a class entry
    const CRuntimeClass* pClass;
    UINT nSchema;               // stored schema (class entries)
  };

  bool ReadBytes(void* p, size_t n);
  void WriteBytes(const void* p, size_t n);
  void FlushBuffer();
  const CRuntimeClass* ReadNewClass(UINT& nSchema);
  CObject* ReadNewObject(const CRuntimeClass* pClass, UINT nSchema, const CRuntimeClass* pRequested);
  void WriteIndexTag(DWORD nIndex, bool bClass);

  CFile* m_pFile;
  bool m_bLoading;
  bool m_bClosed = false;
  int m_nError = errNone;
  std::vector<BYTE> m_buf;
  size_t m_nBufPos = 0;
  size_t m_nBufLen = 0;
  ULONGLONG m_nRemaining = 0;

  UINT m_nObjectSchema = static_cast<UINT>(-1);
  int m_nDepth = 0;
  std::vector<LoadEntry> m_loadTable;  // index 0 is the null reference
  std::vector<CObject*> m_loadedObjects;
  std::unordered_map<const void*, DWORD> m_storeMap;  // objects and classes
  DWORD m_nStoreCount = 1;
};

// Object arrays and string arrays: a count, then the elements. Elements of
// object arrays are read without a class check.
void KelSerializeArray(CArchive& ar, CObArray& arr);
void KelSerializeArray(CArchive& ar, CStringArray& arr);
