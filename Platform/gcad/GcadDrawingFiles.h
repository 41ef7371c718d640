// The drawing gcad works on: opened from a DXF file or new, saved as DXF and
// pictured as SVG. Errors come back as one line.
#pragma once

#include <string>

// Makes the working drawing: read from path, or new when path is empty.
bool GcadOpenDrawing(const std::string& path, std::string& error);
// Writes the drawing (dxfPath) and its picture (svgPath); empty paths are skipped.
bool GcadSaveDrawing(const std::string& dxfPath, const std::string& svgPath, std::string& error);
// Ends the run's use of the drawing (at exit).
void GcadCloseDrawing();
