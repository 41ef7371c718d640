/*
 * Checks a string array and a typed pointer array: adding, inserting, removing and copying, what
 * out-of-range indices and counts do, that an element of the array itself can be passed back in
 * while the array grows, and that clearing a pointer array leaves the pointed-to objects alone.
 * Join turns an array into comma-separated UTF-8 so a whole array can be compared in one
 * expectation.
 */
#include <gtest/gtest.h>

#include "afx.h"

namespace {

std::string Join(const CStringArray& a) {
  std::string s;
  // The separator goes before every element but the first, so empty elements show as adjacent
  // commas: "WALL,,,Z" holds four elements, two of them empty.
  for (INT_PTR i = 0; i < a.GetSize(); ++i) s += (i ? "," : "") + a.GetAt(i).ToUtf8();
  return s;
}

TEST(CArray, GrowInsertRemoveAndOutOfRange) {
  CStringArray a;
  EXPECT_EQ(a.Add(L"WALL"), 0);
  a.Add(CString(L"壁"));
  a.InsertAt(1, L"X");
  EXPECT_EQ(Join(a), "WALL,X,壁");
  a.RemoveAt(1, 99);  // a count past the end stops at the end
  EXPECT_EQ(Join(a), "WALL");
  a.InsertAt(3, L"Z");  // past the end: the gap is filled with empty strings
  EXPECT_EQ(Join(a), "WALL,,,Z");
  // RemoveAt(-1) and SetAt(99) are expected to do nothing: the size stays 4, and GetAt past the
  // end returns an empty string.
  a.RemoveAt(-1);
  a.SetAt(99, L"none");
  EXPECT_TRUE(a.GetAt(99).IsEmpty());
  EXPECT_EQ(a.GetSize(), 4);
  CStringArray b;
  b.Copy(a);
  a.RemoveAll();
  EXPECT_EQ(Join(b), "WALL,,,Z");
  EXPECT_TRUE(a.IsEmpty());
}

TEST(CArray, AnElementOfTheArrayItselfSurvivesGrowth) {
  CStringArray a;
  a.Add(L"a value long enough to live on the heap");
  // a[0] refers into the array's own storage, which growing to 101 elements may move; InsertAt at
  // 300 with count 2 then fills 101..299 with empty strings, giving 302.
  a.SetAtGrow(100, a[0]);
  a.InsertAt(300, a[0], 2);
  EXPECT_TRUE(a.GetAt(100) == a.GetAt(0));
  EXPECT_TRUE(a.GetAt(301) == a.GetAt(0));
  EXPECT_EQ(a.GetSize(), 302);
}

TEST(CArray, TypedPointerArraysHoldWithoutOwning) {
  struct Item {
    int n;
  };
  Item one{1}, two{2};
  CTypedPtrArray<CPtrArray, Item*> items;
  items.Add(&one);
  items.SetAtGrow(2, &two);
  EXPECT_EQ(items.GetAt(0)->n, 1);
  // SetAtGrow to index 2 filled the gap at index 1 with a null pointer.
  EXPECT_EQ(items.GetAt(1), nullptr);
  EXPECT_EQ(items[2]->n, 2);
  items[1] = &one;
  EXPECT_EQ(items.GetAt(1), &one);
  items.RemoveAll();  // the items are not deleted
  EXPECT_EQ(two.n, 2);
}

}  // namespace
