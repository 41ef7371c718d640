// Runs of gcad with the plug-in, and the drawing a run saves as read back
// with our own reader: what the end-to-end tests check. The reader and the
// runner are those every whole-run test shares (tests/common/GcadPlanRun.h).
#pragma once

#include <string>

#include "GcadPlanRun.h"

using kelrun::Bin;
using kelrun::Capture;
using kelrun::Contains;
using kelrun::Drawing;
using kelrun::Entity;
using kelrun::ExpectDetail;
using kelrun::GcadRun;
using kelrun::Group;
using kelrun::Has;
using kelrun::HasLine;
using kelrun::ReadDrawing;

// Runs gcad with the plug-in over the script in the folder dir (whose
// common/ and user/ folders serve as the special folders), opening the
// drawing open and saving dir/out.dxf and dir/out.svg; reads the saved
// drawing back and, unless told not to, has ezdxf audit it.
GcadRun RunGcad(const std::string& dir, const std::string& script, const std::string& open, bool audit = true);
