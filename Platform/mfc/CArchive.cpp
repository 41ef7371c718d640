/*
 * Buffered little-endian archive over a CFile. Loading counts the bytes left from the file's
 * length and position, and checks every read against that count before touching the file. The
 * first error sticks: later reads fill zeros and return nothing useful, and later writes are
 * dropped. Object references use one index sequence shared by classes and objects. On storing,
 * m_storeMap hands out indexes from 1. On loading, m_loadTable pushes entries in the same order,
 * after a null entry at index 0, so both sides agree on every index. A tag is 0 for null, 0xFFFF
 * for a new class and its object, a 15-bit index with 0x8000 marking a new object of a known
 * class, or 0x7FFF followed by a 32-bit form.
 */
#include "CArchive.h"

#include <cstring>

namespace {

const WORD kNullTag = 0x0000;
const WORD kNewClassTag = 0xFFFF;
const WORD kClassTag = 0x8000;
const WORD kBigObjectTag = 0x7FFF;
const DWORD kBigClassTag = 0x80000000u;
const DWORD kMaxSmallIndex = 0x7FFE;
const size_t kMaxClassName = 64;

// UTF-16 code units of a wide string; code points beyond the BMP become
// surrogate pairs, lone surrogates stay single units so text round-trips.
std::vector<WORD> ToUtf16(const std::wstring& s) {
  std::vector<WORD> out;
  out.reserve(s.size());
  for (wchar_t wc : s) {
    unsigned long c = static_cast<unsigned long>(wc);
    if (c > 0x10FFFF) c = 0xFFFD;
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<WORD>(0xD800 + (c >> 10)));
      out.push_back(static_cast<WORD>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<WORD>(c));
    }
  }
  return out;
}

// Joins only a high surrogate directly followed by a low one. Any other unit is copied as it is.
std::wstring FromUtf16(const std::vector<WORD>& u) {
  std::wstring out;
  out.reserve(u.size());
  for (size_t i = 0; i < u.size(); ++i) {
    unsigned long c = u[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(static_cast<wchar_t>(c));
  }
  return out;
}

}  // namespace

// A non-positive buffer size falls back to 4096. A missing file leaves the archive in error from
// the start, so every call afterwards does nothing.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_bLoading((nMode & load) != 0), m_buf(nBufSize > 0 ? nBufSize : 4096) {
  if (!m_pFile) {
    m_nError = m_bLoading ? errReadError : errWriteError;
    return;
  }
  if (m_bLoading) {
    ULONGLONG len = m_pFile->GetLength(), pos = m_pFile->GetPosition();
    // Only the bytes from the current position onward count, so an archive can start in the middle
    // of a file.
    m_nRemaining = len > pos ? len - pos : 0;
    m_loadTable.push_back(LoadEntry{nullptr, nullptr, 0});
  }
}

// Close flushes a storing archive. Abort sets m_bClosed, so an aborted archive flushes nothing
// here.
CArchive::~CArchive() {
  if (!m_bClosed) Close();
}

void CArchive::SetError(int nError) {
  if (m_nError == errNone) m_nError = nError;
}

void CArchive::Flush() {
  if (!m_bLoading) FlushBuffer();
}

void CArchive::Close() {
  if (m_bClosed) return;
  Flush();
  m_bClosed = true;
}

// Discards buffered, unwritten bytes.
void CArchive::Abort() {
  m_nBufLen = 0;
  m_bClosed = true;
}

void CArchive::FlushBuffer() {
  if (m_nBufLen == 0 || !m_pFile) return;
  m_pFile->Write(m_buf.data(), static_cast<UINT>(m_nBufLen));
  if (m_pFile->HasFailed()) SetError(errWriteError);
  m_nBufLen = 0;
}

// A request longer than the bytes left fails before any read, so a forged length can never start a
// long read. On failure the destination is zeroed, giving callers defined values.
bool CArchive::ReadBytes(void* p, size_t n) {
  BYTE* dst = static_cast<BYTE*>(p);
  if (m_nError != errNone || !m_bLoading || n > m_nRemaining) {
    if (m_nError == errNone) SetError(m_bLoading ? errEndOfFile : errReadError);
    std::memset(dst, 0, n);
    return false;
  }
  while (n > 0) {
    if (m_nBufPos == m_nBufLen) {
      m_nBufPos = 0;
      m_nBufLen = m_pFile->Read(m_buf.data(), static_cast<UINT>(m_buf.size()));
      if (m_nBufLen == 0) {
        SetError(m_pFile->HasFailed() ? errReadError : errEndOfFile);
        std::memset(dst, 0, n);
        return false;
      }
    }
    // Copies whatever the buffer holds, up to n, and refills only when it is empty.
    size_t k = m_nBufLen - m_nBufPos < n ? m_nBufLen - m_nBufPos : n;
    std::memcpy(dst, m_buf.data() + m_nBufPos, k);
    m_nBufPos += k;
    m_nRemaining -= k;
    dst += k;
    n -= k;
  }
  return true;
}

void CArchive::WriteBytes(const void* p, size_t n) {
  if (m_bLoading || m_nError != errNone || m_bClosed) {
    SetError(errWriteError);
    return;
  }
  const BYTE* src = static_cast<const BYTE*>(p);
  while (n > 0) {
    // The buffer is flushed only when full. Close or Flush writes out the rest.
    if (m_nBufLen == m_buf.size()) FlushBuffer();
    size_t k = m_buf.size() - m_nBufLen < n ? m_buf.size() - m_nBufLen : n;
    std::memcpy(m_buf.data() + m_nBufLen, src, k);
    m_nBufLen += k;
    src += k;
    n -= k;
  }
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  if (m_nError != errNone) return 0;
  // Example: with 10 bytes left, Read(buf, 100) reads and returns 10. With an error held, it
  // returns 0.
  UINT n = nMax <= m_nRemaining ? nMax : static_cast<UINT>(m_nRemaining);
  return ReadBytes(lpBuf, n) ? n : 0;
}

void CArchive::Write(const void* lpBuf, UINT nMax) { WriteBytes(lpBuf, nMax); }

// Primitives are little-endian whatever the machine.
namespace {
template <class T>
void PutLE(BYTE* b, T v) {
  // Example: the WORD 0x1234 is stored as the bytes 34 12.
  for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<BYTE>(static_cast<ULONGLONG>(v) >> (8 * i));
}
template <class T>
T GetLE(const BYTE* b) {
  ULONGLONG v = 0;
  for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<ULONGLONG>(b[i]) << (8 * i);
  return static_cast<T>(v);
}
}  // namespace

CArchive& CArchive::operator<<(BYTE b) {
  WriteBytes(&b, 1);
  return *this;
}
CArchive& CArchive::operator<<(WORD w) {
  BYTE b[2];
  PutLE(b, w);
  WriteBytes(b, 2);
  return *this;
}
CArchive& CArchive::operator<<(DWORD dw) {
  BYTE b[4];
  PutLE(b, dw);
  WriteBytes(b, 4);
  return *this;
}
CArchive& CArchive::operator<<(ULONGLONG q) {
  BYTE b[8];
  PutLE(b, q);
  WriteBytes(b, 8);
  return *this;
}
// A negative int is stored as its 32-bit two's-complement bit pattern, and operator>> casts it
// back.
CArchive& CArchive::operator<<(int i) { return *this << static_cast<DWORD>(i); }
// The double's raw bits are stored as a 64-bit little-endian value.
CArchive& CArchive::operator<<(double d) {
  ULONGLONG q;
  std::memcpy(&q, &d, 8);
  return *this << q;
}

CArchive& CArchive::operator>>(BYTE& b) {
  ReadBytes(&b, 1);
  return *this;
}
CArchive& CArchive::operator>>(WORD& w) {
  BYTE b[2];
  ReadBytes(b, 2);
  w = GetLE<WORD>(b);
  return *this;
}
CArchive& CArchive::operator>>(DWORD& dw) {
  BYTE b[4];
  ReadBytes(b, 4);
  dw = GetLE<DWORD>(b);
  return *this;
}
CArchive& CArchive::operator>>(ULONGLONG& q) {
  BYTE b[8];
  ReadBytes(b, 8);
  q = GetLE<ULONGLONG>(b);
  return *this;
}
CArchive& CArchive::operator>>(int& i) {
  DWORD dw;
  *this >> dw;
  i = static_cast<int>(dw);
  return *this;
}
CArchive& CArchive::operator>>(double& d) {
  ULONGLONG q;
  *this >> q;
  std::memcpy(&d, &q, 8);
  return *this;
}

// Strings are always stored with the Unicode marker.
CArchive& CArchive::operator<<(const CString& s) {
  // The stored length counts UTF-16 units, not characters.
  std::vector<WORD> u = ToUtf16(s.str());
  ULONGLONG n = u.size();
  *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
  if (n < 0xFF) {
    *this << static_cast<BYTE>(n);
  } else {
    *this << static_cast<BYTE>(0xFF);
    if (n < 0xFFFE) {
      *this << static_cast<WORD>(n);
    } else {
      *this << static_cast<WORD>(0xFFFF);
      if (n < 0xFFFFFFFFu) {
        *this << static_cast<DWORD>(n);
      } else {
        *this << static_cast<DWORD>(0xFFFFFFFFu) << n;
      }
    }
  }
  for (WORD w : u) *this << w;
  return *this;
}

// Accepts the marker at most once, then a byte, word, dword or 64-bit length, each escalating on
// its all-ones value. Strings without the marker are single-byte text decoded by KelDecodeCp932.
CArchive& CArchive::operator>>(CString& s) {
  s.Empty();
  bool unicode = false;
  ULONGLONG n = 0;
  for (;;) {
    BYTE b = 0;
    *this >> b;
    if (b < 0xFF) {
      n = b;
      break;
    }
    WORD w = 0;
    *this >> w;
    if (w == 0xFFFE) {
      if (unicode) {
        SetError(errBadFormat);
        return *this;
      }
      unicode = true;
      continue;
    }
    if (w < 0xFFFE) {
      n = w;
      break;
    }
    DWORD dw = 0;
    *this >> dw;
    if (dw < 0xFFFFFFFFu) {
      n = dw;
      break;
    }
    *this >> n;
    break;
  }
  if (m_nError != errNone) return *this;
  ULONGLONG bytes = unicode ? n * 2 : n;
  // Testing n as well as the byte count also catches n * 2 overflowing for huge lengths.
  if (n > m_nRemaining || bytes > m_nRemaining) {
    SetError(errEndOfFile);
    return *this;
  }
  if (unicode) {
    std::vector<WORD> u(static_cast<size_t>(n));
    for (auto& w : u) *this >> w;
    if (m_nError == errNone) s = CString(FromUtf16(u));
  } else {
    std::string raw(static_cast<size_t>(n), '\0');
    if (ReadBytes(&raw[0], raw.size())) s = CString(KelDecodeCp932(raw.data(), raw.size()));
  }
  return *this;
}

// A WORD below 0xFFFF. Otherwise 0xFFFF and a DWORD, then 0xFFFFFFFF and 64 bits for the largest
// counts.
void CArchive::WriteCount(ULONGLONG n) {
  if (n < 0xFFFF) {
    *this << static_cast<WORD>(n);
    return;
  }
  *this << static_cast<WORD>(0xFFFF);
  if (n < 0xFFFFFFFFu) {
    *this << static_cast<DWORD>(n);
    return;
  }
  *this << static_cast<DWORD>(0xFFFFFFFFu) << n;
}

ULONGLONG CArchive::ReadCount(ULONGLONG nMinItemBytes) {
  WORD w = 0;
  *this >> w;
  ULONGLONG n = w;
  if (w == 0xFFFF) {
    DWORD dw = 0;
    *this >> dw;
    n = dw;
    if (dw == 0xFFFFFFFFu) *this >> n;
  }
  if (m_nError != errNone) return 0;
  // Dividing rather than multiplying cannot overflow. Example: 10 bytes left with 2 per item allow
  // at most 5, so a count of 6 gives errEndOfFile and 0. A zero minimum skips the check.
  if (nMinItemBytes > 0 && n > m_nRemaining / nMinItemBytes) {
    SetError(errEndOfFile);
    return 0;
  }
  return n;
}

// Returns the schema once; nested reads also reset it to (UINT)-1.
UINT CArchive::GetObjectSchema() {
  UINT n = m_nObjectSchema;
  m_nObjectSchema = static_cast<UINT>(-1);
  return n;
}

// Indexes up to 0x7FFE fit beside the 0x8000 class bit. 0x7FFF is kept as the escape for the
// 32-bit form, so class|0x7FFF never collides with the new-class tag 0xFFFF.
void CArchive::WriteIndexTag(DWORD nIndex, bool bClass) {
  if (nIndex <= kMaxSmallIndex) {
    *this << static_cast<WORD>(bClass ? (kClassTag | nIndex) : nIndex);
  } else {
    *this << kBigObjectTag << static_cast<DWORD>(bClass ? (kBigClassTag | nIndex) : nIndex);
  }
}

// Writes null, a back-reference, or the class (new or known) followed by the object's own
// Serialize.
void CArchive::WriteObject(const CObject* pOb) {
  if (m_nError != errNone) return;
  if (!pOb) {
    *this << kNullTag;
    return;
  }
  auto known = m_storeMap.find(pOb);
  if (known != m_storeMap.end()) {
    WriteIndexTag(known->second, false);
    return;
  }
  const CRuntimeClass* pClass = pOb->GetRuntimeClass();
  if (!pClass->IsSerializable()) {
    SetError(errBadClass);
    return;
  }
  auto cls = m_storeMap.find(pClass);
  if (cls != m_storeMap.end()) {
    WriteIndexTag(cls->second, true);
  } else {
    size_t len = std::strlen(pClass->m_lpszClassName);
    *this << kNewClassTag << static_cast<WORD>(pClass->GetSchemaNumber()) << static_cast<WORD>(len);
    WriteBytes(pClass->m_lpszClassName, len);
    // The class takes an index here because ReadNewClass pushes a table entry for it on loading.
    m_storeMap[pClass] = m_nStoreCount++;
  }
  // The object is indexed before it serializes, so references back to it from inside its own data
  // become back-references.
  m_storeMap[pOb] = m_nStoreCount++;
  if (++m_nDepth > kMaxDepth) {
    SetError(errTooDeep);
  } else {
    const_cast<CObject*>(pOb)->Serialize(*this);
  }
  --m_nDepth;
}

// Reads the schema, name length and name of a new class and appends a class entry holding the
// stored schema.
const CRuntimeClass* CArchive::ReadNewClass(UINT& nSchema) {
  WORD wSchema = 0, wLen = 0;
  *this >> wSchema >> wLen;
  if (m_nError != errNone) return nullptr;
  // Names must be shorter than kMaxClassName, which leaves room for the terminating zero in name.
  if (wLen >= kMaxClassName) {
    SetError(errBadClass);
    return nullptr;
  }
  char name[kMaxClassName + 1] = {0};
  if (!ReadBytes(name, wLen)) return nullptr;
  // An embedded zero byte would make the name looked up differ from the bytes read, so it is
  // refused.
  if (std::memchr(name, 0, wLen)) {
    SetError(errBadClass);
    return nullptr;
  }
  const CRuntimeClass* pClass = CRuntimeClass::FromName(name);
  if (!pClass || !pClass->IsSerializable()) {
    SetError(errBadClass);
    return nullptr;
  }
  // A different schema is accepted only from a versionable class, and its Serialize reads the
  // stored number through GetObjectSchema.
  if (wSchema != pClass->GetSchemaNumber() && !pClass->IsVersionable()) {
    SetError(errBadSchema);
    return nullptr;
  }
  nSchema = wSchema;
  m_loadTable.push_back(LoadEntry{nullptr, pClass, wSchema});
  return pClass;
}

// Checks the class and depth before creating anything, so a refused object allocates nothing.
CObject* CArchive::ReadNewObject(const CRuntimeClass* pClass, UINT nSchema, const CRuntimeClass* pRequested) {
  if (pRequested && !pClass->IsDerivedFrom(pRequested)) {
    SetError(errBadClass);
    return nullptr;
  }
  if (m_nDepth >= kMaxDepth) {
    SetError(errTooDeep);
    return nullptr;
  }
  CObject* pOb = pClass->CreateObject();
  if (!pOb) {
    SetError(errNoMemory);
    return nullptr;
  }
  // The archive never deletes what it creates. The caller takes ownership through
  // GetLoadedObjects.
  m_loadedObjects.push_back(pOb);
  // The entry goes in before Serialize, so the object's own data can refer back to it.
  m_loadTable.push_back(LoadEntry{pOb, pClass, nSchema});
  ++m_nDepth;
  m_nObjectSchema = nSchema;
  pOb->Serialize(*this);
  m_nObjectSchema = static_cast<UINT>(-1);
  --m_nDepth;
  return pOb;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
  if (m_nError != errNone || !m_bLoading) return nullptr;
  WORD tag = 0;
  *this >> tag;
  if (m_nError != errNone || tag == kNullTag) return nullptr;

  DWORD index;
  bool bNewObject;
  if (tag == kNewClassTag) {
    UINT nSchema = 0;
    const CRuntimeClass* pClass = ReadNewClass(nSchema);
    if (!pClass) return nullptr;
    return ReadNewObject(pClass, nSchema, pClassRefRequested);
  } else if (tag == kBigObjectTag) {
    DWORD t = 0;
    *this >> t;
    if (m_nError != errNone) return nullptr;
    bNewObject = (t & kBigClassTag) != 0;
    index = t & ~kBigClassTag;
  } else {
    // Example: tag 0x8003 means a new object of the class at entry 3, and 0x0003 means the object
    // already at entry 3.
    bNewObject = (tag & kClassTag) != 0;
    index = tag & ~kClassTag;
  }

  // Index 0 is the null entry and is never a valid reference, even in the 32-bit form.
  if (index == 0 || index >= m_loadTable.size()) {
    SetError(errBadIndex);
    return nullptr;
  }
  const LoadEntry& e = m_loadTable[index];
  if (bNewObject) {
    // A class tag must name a class entry, and a plain tag must name an object entry. Either
    // mismatch is errBadIndex.
    if (e.pObject) {
      SetError(errBadIndex);
      return nullptr;
    }
    return ReadNewObject(e.pClass, e.nSchema, pClassRefRequested);
  }
  if (!e.pObject) {
    SetError(errBadIndex);
    return nullptr;
  }
  if (pClassRefRequested && !e.pObject->IsKindOf(pClassRefRequested)) {
    SetError(errBadClass);
    return nullptr;
  }
  return e.pObject;
}

// Null elements are written as tag 0 and read back as null entries in the array.
void KelSerializeArray(CArchive& ar, CObArray& arr) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<ULONGLONG>(arr.GetSize()));
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) ar.WriteObject(arr.GetAt(i));
    return;
  }
  arr.RemoveAll();
  // Each element takes at least its two-byte tag.
  ULONGLONG n = ar.ReadCount(2);
  // The loop stops at the first error. Elements read before it stay in the array, and the objects
  // stay in GetLoadedObjects.
  for (ULONGLONG i = 0; i < n && ar.GetError() == CArchive::errNone; ++i) arr.Add(ar.ReadObject(nullptr));
}

void KelSerializeArray(CArchive& ar, CStringArray& arr) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<ULONGLONG>(arr.GetSize()));
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) ar << arr.GetAt(i);
    return;
  }
  arr.RemoveAll();
  // The shortest string takes one length byte. A string that fails to read is not added.
  ULONGLONG n = ar.ReadCount(1);
  for (ULONGLONG i = 0; i < n && ar.GetError() == CArchive::errNone; ++i) {
    CString s;
    ar >> s;
    if (ar.GetError() == CArchive::errNone) arr.Add(s);
  }
}
