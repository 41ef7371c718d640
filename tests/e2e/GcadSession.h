// Runs of gcad with the plug-in, and the drawing a run saves as read back
// with our own reader: what the end-to-end tests check.
#pragma once

#include <string>
#include <vector>

#include "OdGePoint3d.h"

std::string Bin(const std::string& name);

// What a saved drawing holds, read back with our own reader.
struct Entity {
  std::string type, layer, handle;
  OdGePoint3d start, end;            // lines
  std::vector<std::string> apps;     // extended data applications
  std::vector<std::string> record;   // strings stored under a record application
};

struct Group {
  std::string name, description;
  std::vector<std::string> members;  // handles
};

struct Drawing {
  std::vector<Entity> entities;
  std::vector<Group> groups;
  bool read = false;

  std::vector<const Entity*> OnLayer(const std::string& layer, const std::string& type = "LINE") const {
    std::vector<const Entity*> out;
    for (const Entity& e : entities)
      if (e.layer == layer && e.type == type) out.push_back(&e);
    return out;
  }
  const Entity* ByHandle(const std::string& h) const {
    for (const Entity& e : entities)
      if (e.handle == h) return &e;
    return nullptr;
  }
  // Groups named by a hexadecimal handle text, as details are, that still
  // hold entities (erasing a detail leaves its group empty, as a CAD host does).
  std::vector<const Group*> Details() const {
    std::vector<const Group*> out;
    for (const Group& g : groups)
      if (!g.name.empty() && g.name.find_first_not_of("0123456789ABCDEF") == std::string::npos && !g.members.empty())
        out.push_back(&g);
    return out;
  }
  // The record of a detail: the strings stored under its group's name.
  std::vector<std::string> RecordOf(const Group& g) const {
    for (const std::string& h : g.members)
      if (const Entity* e = ByHandle(h))
        if (!e->record.empty()) return e->record;
    return {};
  }
  // Entities of a detail's group on one layer.
  std::vector<const Entity*> MembersOn(const Group& g, const std::string& layer) const {
    std::vector<const Entity*> out;
    for (const std::string& h : g.members)
      if (const Entity* e = ByHandle(h))
        if (e->layer == layer) out.push_back(e);
    return out;
  }
};

inline bool Has(const std::vector<std::string>& record, const std::string& line) {
  for (const std::string& s : record)
    if (s == line) return true;
  return false;
}

Drawing ReadDrawing(const std::string& path);

// One run: the drawing it saved, what it printed, and the audit of ezdxf.
struct GcadRun {
  int code = -1;
  std::string out;
  Drawing drawing;
  bool audited = false;
  std::string auditOut;
};

// The output of a command line, stdout and stderr together, and its exit code.
std::string Capture(const std::string& cmd, int& code);

// Runs gcad with the plug-in over the script in the folder dir (whose
// common/ and user/ folders serve as the special folders), opening the
// drawing open and saving dir/out.dxf and dir/out.svg; reads the saved
// drawing back and, unless told not to, has ezdxf audit it.
GcadRun RunGcad(const std::string& dir, const std::string& script, const std::string& open, bool audit = true);
