// Builds parametric templates from a readable text description, for tests
// and examples. One figure per line; "#" starts a comment; numbers use ".".
//
//   line  x1 y1 x2 y2 [layer [linetype]]   a line, layer key "1" by default
//   arc   cx cy radius start end [layer]   an arc, angles in degrees
//   dim   layer text                       a dimension; text is the rest of the line
//   point layer x y                        a control point of the dimension on that key
//   default NAME=VALUE                     a stored assignment (a template default)
//
// The builder adds the figures in order, runs KelManager::Analyse, files the
// defaults as KelManager::SetParameters would, and stores with the archive.
#pragma once

#include <string>
#include <vector>

#include "KelManager.h"

// A new analysed manager, or nullptr with a one-line message in *error.
KelManager* KelBuildTemplate(const std::string& description, std::string* error, bool analyse = true);

// The template's bytes as the archive stores them.
std::vector<BYTE> KelStoreTemplate(KelManager* manager);

// Writes the template to a file; false when the file cannot be written.
bool KelStoreTemplateFile(KelManager* manager, const std::string& path);
