// Growable arrays of the framework: CArray, CStringArray, CPtrArray,
// CObArray and CTypedPtrArray. Pointer arrays never delete their elements.
// Indexes out of range are ignored on writes and give a default on reads.
#pragma once

#include <utility>
#include <vector>

#include "CString.h"

// The arrays store only CObject pointers, so the declaration is enough.
class CObject;

// ARG_TYPE is the parameter type of SetAt, Add and the other insertion methods. Elements are
// stored in a std::vector of TYPE.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
 public:
  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return m_data.empty(); }
  // Growing fills with default values, and a negative size empties the array.
  void SetSize(INT_PTR n) { m_data.resize(n > 0 ? static_cast<size_t>(n) : 0); }
  void RemoveAll() { m_data.clear(); }

  // Out-of-range reads give TYPE(), a null pointer for the pointer arrays.
  TYPE GetAt(INT_PTR i) const { return InRange(i) ? m_data[i] : TYPE(); }
  void SetAt(INT_PTR i, ARG_TYPE v) {
    if (InRange(i)) m_data[i] = v;
  }
  // Unlike GetAt, this uses vector::at and throws std::out_of_range on a bad index, and so does
  // operator[].
  TYPE& ElementAt(INT_PTR i) { return m_data.at(static_cast<size_t>(i)); }
  const TYPE& ElementAt(INT_PTR i) const { return m_data.at(static_cast<size_t>(i)); }
  TYPE& operator[](INT_PTR i) { return ElementAt(i); }
  const TYPE& operator[](INT_PTR i) const { return ElementAt(i); }
  TYPE* GetData() { return m_data.data(); }
  const TYPE* GetData() const { return m_data.data(); }

  // Grows the array, filling the gap with default values.
  // The value is copied first: it may be an element that growing moves.
  void SetAtGrow(INT_PTR i, ARG_TYPE v) {
    if (i < 0) return;
    TYPE value(v);
    // Example: with size 2, SetAtGrow(5, v) gives size 6, with elements 2 to 4 default.
    if (i >= GetSize()) m_data.resize(static_cast<size_t>(i) + 1);
    m_data[i] = std::move(value);
  }
  INT_PTR Add(ARG_TYPE v) {
    m_data.push_back(v);
    return GetSize() - 1;
  }
  // The value is copied before resizing because v may refer into the array. Example: with size 3,
  // InsertAt(5, x, 2) pads to 5, then gives size 7.
  void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR nCount = 1) {
    if (i < 0 || nCount <= 0) return;
    TYPE value(v);
    if (i > GetSize()) m_data.resize(static_cast<size_t>(i));
    m_data.insert(m_data.begin() + i, static_cast<size_t>(nCount), value);
  }
  // The count is clamped to the end. Example: with size 5, RemoveAt(3, 10) removes elements 3 and
  // 4.
  void RemoveAt(INT_PTR i, INT_PTR nCount = 1) {
    if (!InRange(i) || nCount <= 0) return;
    INT_PTR e = i + nCount > GetSize() ? GetSize() : i + nCount;
    m_data.erase(m_data.begin() + i, m_data.begin() + e);
  }
  // Returns the index of the first appended element.
  INT_PTR Append(const CArray& src) {
    INT_PTR old = GetSize();
    m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    return old;
  }
  void Copy(const CArray& src) { m_data = src.m_data; }

 protected:
  bool InRange(INT_PTR i) const { return i >= 0 && i < GetSize(); }
  std::vector<TYPE> m_data;
};

class CStringArray : public CArray<CString, LPCWSTR> {
 public:
  // Two Add overloads let both CString and wide-string arguments be added.
  INT_PTR Add(const CString& s) {
    m_data.push_back(s);
    return GetSize() - 1;
  }
  INT_PTR Add(LPCWSTR s) { return Add(CString(s)); }
};

class CPtrArray : public CArray<void*, void*> {};
class CObArray : public CArray<CObject*, CObject*> {};

// Typed view over a pointer array.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  // Reads cast the stored pointer to TYPE. The reference forms reinterpret the stored slot as
  // TYPE&, so a write through them changes the element in the base array.
  TYPE GetAt(INT_PTR i) const { return static_cast<TYPE>(BASE_CLASS::GetAt(i)); }
  TYPE& ElementAt(INT_PTR i) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(i)); }
  TYPE operator[](INT_PTR i) const { return static_cast<TYPE>(BASE_CLASS::operator[](i)); }
  TYPE& operator[](INT_PTR i) { return reinterpret_cast<TYPE&>(BASE_CLASS::operator[](i)); }
  void SetAt(INT_PTR i, TYPE p) { BASE_CLASS::SetAt(i, p); }
  void SetAtGrow(INT_PTR i, TYPE p) { BASE_CLASS::SetAtGrow(i, p); }
  INT_PTR Add(TYPE p) { return BASE_CLASS::Add(p); }
  void InsertAt(INT_PTR i, TYPE p, INT_PTR n = 1) { BASE_CLASS::InsertAt(i, p, n); }
};
