// A picture of model space for a person to look at: SVG, one group per layer
// (class "layer", data-layer = its name, stroke = its colour), entities of
// frozen or off layers left out, y pointing up as in the drawing.
#pragma once

#include <string>

#include "CString.h"
#include "OdDbDatabase.h"

// Empty when a number of the picture would not be finite.
std::string SvgWriteString(const OdDbDatabase& db);
OdResult SvgWriteFile(const OdDbDatabase& db, const wchar_t* path, CString& error);
