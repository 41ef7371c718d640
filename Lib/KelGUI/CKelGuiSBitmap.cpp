/*
 * Builds the F/G/H picture lookup: the constructor registers the pictures and copies the 41 fixed
 * key/id pairs of kTable into m_entries, and LoadTypeBitmap hands those entries, with m_strName
 * and m_nNumber as they stand at call time, to KelLoadTypeBitmap and returns its result.
 */
#include "CKelGuiSBitmap.h"

#include "KelGuiPictures.h"

namespace {
const struct {
  const wchar_t* key;
  UINT id;
} kTable[41] = {{L"DD", 2072},  {L"F1", 2081},  {L"F2", 2015},  {L"F3", 2096},  {L"F4", 2097},  {L"F5", 2098},
                {L"F6", 2099},  {L"F7", 2200},  {L"F8", 2201},  {L"F9", 2091},  {L"F10", 2083}, {L"F11", 2016},
                {L"F14", 2075}, {L"F15", 2076}, {L"F16", 2077}, {L"F17", 2078}, {L"F18", 2079}, {L"G1", 2203},
                {L"G2", 2118},  {L"G3", 2119},  {L"G4", 2120},  {L"G5", 2121},  {L"G6", 2122},  {L"G7", 2123},
                {L"G8", 2124},  {L"G9", 2113},  {L"H1", 2128},  {L"H2", 2132},  {L"H3", 2133},  {L"H4", 2134},
                {L"H5", 2135},  {L"H6", 2136},  {L"H7", 2137},  {L"H8", 2138},  {L"H9", 2126},  {L"H10", 2139},
                {L"H11", 2129}, {L"H12", 2130}, {L"H13", 2131}, {L"HDE", 2212}, {L"GS", 2224}};
}  // namespace

CKelGuiSBitmap::CKelGuiSBitmap() {
  KelGuiRegisterPictures();
  // The 41 here and in LoadTypeBitmap must match the sizes of kTable and m_entries.
  for (int i = 0; i < 41; ++i) m_entries[i] = {kTable[i].id, kTable[i].key};
}

int CKelGuiSBitmap::LoadTypeBitmap() { return KelLoadTypeBitmap(*this, m_entries, 41, m_strName, m_nNumber); }
