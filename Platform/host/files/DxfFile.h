// Drawing files: ASCII DXF. Writing gives an AC1021 file in UTF-8 that
// independent readers open: header, tables (layers with their flags, the
// linetypes, the registered applications, block records), model space, the
// named-object dictionary with the groups, extended data. Reading takes
// what other programs write (AC1009 to AC1032, code page or UTF-8 text,
// \U+ escapes); objects it does not model are kept and written back as read.
#pragma once

#include <string>

#include "CString.h"
#include "OdDbDatabase.h"

// Replaces the content of db with the drawing in the file. On failure db is
// left as it was and error tells where reading stopped ("line N: ...").
OdResult DxfReadFile(OdDbDatabase& db, const wchar_t* path, CString& error);
OdResult DxfReadString(OdDbDatabase& db, const std::string& text, CString& error);

// Writes db; the file is replaced only when the whole drawing was written.
// A drawing holding a number that is not finite is not written (the string
// is empty).
OdResult DxfWriteFile(const OdDbDatabase& db, const wchar_t* path, CString& error);
std::string DxfWriteString(const OdDbDatabase& db);
