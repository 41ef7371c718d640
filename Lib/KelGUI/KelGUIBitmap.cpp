/*
 * Maps type keys to bitmap resource ids and loads the matching picture. The constructor registers
 * the pictures and copies the fixed table into the object's own entries. LoadTypeBitmap builds a
 * key from m_strName and m_nNumber and loads the first matching entry into the object itself.
 */
#include "KelGUIBitmap.h"

#include "KelGuiPictures.h"

namespace {
const struct {
  const wchar_t* key;
  UINT id;
} kTable[69] = {
    {L"D", 1072},   {L"A1", 1081},  {L"A2", 1015},  {L"A3", 1096},  {L"A4", 1097},  {L"A5", 1098},  {L"A6", 1099},
    {L"A7", 2225},  {L"A8", 2226},  {L"A9", 1091},  {L"A11", 1016}, {L"A12", 1073}, {L"A13", 1074}, {L"A14", 1075},
    {L"A15", 1076}, {L"A16", 1077}, {L"A17", 1078}, {L"A18", 1079}, {L"A19", 1080}, {L"A20", 1083}, {L"A21", 1084},
    {L"A22", 1085}, {L"A23", 1086}, {L"A27", 1087}, {L"A28", 1088}, {L"A29", 1089}, {L"A30", 2227}, {L"A31", 1092},
    {L"A32", 1093}, {L"A33", 1094}, {L"A34", 1095}, {L"C1", 2228},  {L"C2", 1118},  {L"C3", 1119},  {L"C4", 1120},
    {L"C5", 1121},  {L"C6", 1122},  {L"C7", 1123},  {L"C8", 1124},  {L"C9", 1113},  {L"C11", 1112}, {L"C12", 2229},
    {L"C13", 2230}, {L"C14", 1106}, {L"C15", 1107}, {L"C16", 1108}, {L"C17", 1109}, {L"C18", 1110}, {L"C19", 1111},
    {L"C20", 1125}, {L"C21", 1114}, {L"C22", 1115}, {L"C23", 1116}, {L"C24", 1117}, {L"E1", 1128},  {L"E2", 1132},
    {L"E3", 1133},  {L"E4", 1134},  {L"E5", 1135},  {L"E6", 1136},  {L"E7", 1137},  {L"E8", 1138},  {L"E9", 1126},
    {L"E10", 1139}, {L"E15", 1127}, {L"E25", 1129}, {L"E26", 1130}, {L"E27", 1131}, {L"DE", 1212}};
}  // namespace

int KelLoadTypeBitmap(CBitmap& bitmap, const BitmapEntry* entries, int nEntries, const CString& strName, int nNumber) {
  CString key = strName;
  // Number 0 keeps the name alone: "D" with 0 looks up "D", and "A" with 11 looks up "A11".
  if (nNumber != 0) key.Format(L"%s%d", strName, nNumber);
  for (int i = 0; i < nEntries; ++i) {
    if (entries[i].strName != key) continue;
    LPCWSTR res = MAKEINTRESOURCE(entries[i].nResId);
    // The bitmap is loaded from whichever resource module holds its id.
    HBITMAP h = LoadBitmapW(AfxFindResourceHandle(res, RT_BITMAP), res);
    // A picture loaded before is given up, not leaked.
    bitmap.DeleteObject();
    if (h) bitmap.Attach(h);
    // Only the first match is used. A key that matches nothing leaves any earlier picture in
    // place.
    break;
  }
  return 1;
}

KelGUIBitmap::KelGUIBitmap() {
  KelGuiRegisterPictures();
  // The count 69 is written here and in LoadTypeBitmap; both must stay equal to the size of
  // m_entries.
  for (int i = 0; i < 69; ++i) m_entries[i] = {kTable[i].id, kTable[i].key};
}

int KelGUIBitmap::LoadTypeBitmap() { return KelLoadTypeBitmap(*this, m_entries, 69, m_strName, m_nNumber); }
