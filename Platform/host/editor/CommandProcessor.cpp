/*
 * Runs the host's built-in commands, either from a typed argument list (gcedCommand) or from
 * prompts, and wraps each top-level command in one drawing unit. gcedCommand packs its variadic
 * arguments into EditorCommandArg values; RunList records the call and its result and dispatches
 * by name. RunTyped does the same for a name typed at the prompt, using prompted input. The
 * built-ins read and check their input before changing the drawing. g_depth counts nested units so
 * that only the outermost RunAsUnit opens and closes one, and g_view holds the last zoom window.
 */
#include "CommandProcessor.h"
#include "DbTestHooks.h"

#include <cmath>
#include <cstdarg>
#include <map>

#include "DbGeometry.h"
#include "EditorDrawing.h"
#include "EditorRecorder.h"
#include "Selection.h"
#include "Sysvar.h"
#include "Ucs.h"
#include "edCommandStack.h"
#include "gced.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Nesting level of RunAsUnit; 0 outside any command.
int g_depth = 0;
// Last zoom window as xmin, ymin, xmax, ymax; all zero until a Zoom Window, and again after Reset.
double g_view[4] = {0.0, 0.0, 0.0, 0.0};

typedef int (*BuiltIn)(CommandInput& in);

// An option word: trimmed, upper case, a leading "_" dropped.
CString Option(const CString& text) {
  CString k(text);
  k.Trim();
  // For example, " _line " becomes "LINE"; only one leading underscore is dropped.
  if (!k.IsEmpty() && k[0] == L'_') k = k.Mid(1);
  k.MakeUpper();
  return k;
}

// Fails the command with the reason its message gives.
int Fail(CommandInput& in, const CString& why) {
  in.SetWhy(why);
  return RTERROR;
}

CString Quote(const CString& text) { return L"\"" + text + L"\""; }

// The comparison is exact, so callers pass the option already upper-cased by Option.
bool Is(const CString& option, std::initializer_list<const wchar_t*> names) {
  for (const wchar_t* n : names)
    if (option == n) return true;
  return false;
}

// Object selection: points, "w"/"c" windows, "g" name, "L", until Enter. The
// end of an argument list ends it too. False when a token does not fit.
bool ReadSelection(CommandInput& in, SelectionSet& set) {
  while (true) {
    EditorCommandArg a;
    // Running out of list arguments ends a selection successfully, while a cancelled prompt fails
    // it.
    if (!in.Next(L"\nSelect objects: ", a)) return in.IsList();
    if (CommandArgIsEnter(a)) return true;
    double p[3], q[3];
    // A point is tried first, so text such as "1,2" picks at that point instead of being read as
    // an option.
    if (CommandArgPoint(a, p)) {
      set.AddPick(p);  // a miss selects nothing
      continue;
    }
    // The comma operator stores the reason and then returns false.
    if (a.type != RTSTR) return Fail(in, Quote(a.Describe()) + L" selects no objects"), false;
    CString k = Option(a.text);
    if (Is(k, {L"W", L"WINDOW", L"C", L"CROSSING"})) {
      if (!in.NextPoint(L"\nFirst corner: ", p) || !in.NextPoint(L"\nOther corner: ", q))
        return false;
      // The flag is true for C and CROSSING and false for W and WINDOW.
      set.AddWindow(p, q, k[0] == L'C');
    } else if (Is(k, {L"G", L"GROUP"})) {
      CString name;
      if (!in.NextString(L"\nEnter group name: ", name)) return false;
      if (!set.AddGroup(name)) return Fail(in, L"no group " + Quote(name)), false;
    } else if (Is(k, {L"L", L"LAST"})) {
      set.AddLast();
    } else {
      return Fail(in, Quote(a.text) + L" selects no objects"), false;
    }
  }
}

int Undo(CommandInput& in) {
  CString option;
  // Trailing arguments that are not Enters fail the command before any undo action.
  if (!in.NextString(L"\nEnter an option [BEgin/End/Mark]: ", option) || !in.OnlyEntersLeft()) return RTERROR;
  CString k = Option(option);
  if (Is(k, {L"M", L"MARK"}))
    EditorDrawing::UndoMark();
  else if (Is(k, {L"G", L"BE", L"BEGIN", L"GROUP"}))
    EditorDrawing::UndoBegin();
  else if (Is(k, {L"E", L"END"}))
    EditorDrawing::UndoEnd();
  else
    return Fail(in, L"unknown option " + Quote(option));
  return RTNORM;
}

int U(CommandInput& in) {
  // U takes no arguments besides Enters.
  if (!in.OnlyEntersLeft()) return RTERROR;
  EditorDrawing::UndoOne();
  return RTNORM;
}

int UcsCommand(CommandInput& in) {
  CString option;
  if (!in.NextString(L"\nEnter an option [World/Z]: ", option)) return RTERROR;
  CString k = Option(option);
  if (Is(k, {L"W", L"WORLD"})) {
    if (!in.OnlyEntersLeft()) return RTERROR;
    Ucs::SetWorld();
    return RTNORM;
  }
  if (Is(k, {L"Z"})) {
    double degrees = 0.0;
    if (!in.NextReal(L"\nRotation angle about Z: ", degrees) || !in.OnlyEntersLeft()) return RTERROR;
    // Degrees are converted to radians; for example, 90 becomes pi/2.
    Ucs::RotateZ(degrees * kPi / 180.0);
    return RTNORM;
  }
  return Fail(in, L"unknown option " + Quote(option));
}

int OnOff(CommandInput& in, const wchar_t* variable) {
  CString option;
  if (!in.NextString(L"\nEnter mode [ON/OFF]: ", option) || !in.OnlyEntersLeft()) return RTERROR;
  CString k = Option(option);
  if (!Is(k, {L"ON", L"OFF"})) return Fail(in, L"unknown option " + Quote(option));
  // Stores 1 for ON and 0 for OFF in the named system variable.
  Sysvar::Instance().Set(variable, k == L"ON" ? 1 : 0);
  return RTNORM;
}

int Snap(CommandInput& in) { return OnOff(in, L"SNAPMODE"); }
int Blipmode(CommandInput& in) { return OnOff(in, L"BLIPMODE"); }

int Zoom(CommandInput& in) {
  CString option;
  if (!in.NextString(L"\nEnter an option [All/Extents/Window]: ", option)) return RTERROR;
  CString k = Option(option);
  if (Is(k, {L"W", L"WINDOW"})) {
    double p[3], q[3];
    if (!in.NextPoint(L"\nFirst corner: ", p) || !in.NextPoint(L"\nOther corner: ", q) ||
        !in.OnlyEntersLeft())
      return RTERROR;
    // Corners are normalized, so two opposite corners in either order give the same rectangle; for
    // example, (5,1) and (2,4) store 2,1,5,4.
    g_view[0] = std::fmin(p[0], q[0]);
    g_view[1] = std::fmin(p[1], q[1]);
    g_view[2] = std::fmax(p[0], q[0]);
    g_view[3] = std::fmax(p[1], q[1]);
    return RTNORM;
  }
  // All and Extents change nothing; they only check that no extra arguments remain.
  if (Is(k, {L"A", L"ALL", L"E", L"EXTENTS"})) return in.OnlyEntersLeft() ? RTNORM : RTERROR;
  return Fail(in, L"unknown option " + Quote(option));
}

// A result beyond the range of coordinates: the command fails whole.
int NotFinite(CommandInput& in) {
  const wchar_t* why = L"the result would not be a finite coordinate";
  // A typed command says why in its failure line; a host call has none.
  if (in.IsList()) EditorRecorder::Instance().Error(CString(L"The command failed: ") + why + L"; nothing changed.");
  return Fail(in, why);
}

// The selected entities a modifying command may change: not on locked layers.
std::vector<OdDbObjectId> Unlocked(const SelectionSet& set) {
  std::vector<OdDbObjectId> out;
  for (const OdDbObjectId& id : set.Ids())
    if (!EditorDrawing::OnLockedLayer(id)) out.push_back(id);
  return out;
}

int Erase(CommandInput& in) {
  SelectionSet set;
  if (!ReadSelection(in, set) || !in.OnlyEntersLeft()) return RTERROR;
  // Erasing starts only after the selection and the trailing arguments were accepted.
  for (const OdDbObjectId& id : Unlocked(set)) EditorDrawing::Erase(id);
  return RTNORM;
}

int Rotate(CommandInput& in) {
  SelectionSet set;
  double base[3], degrees = 0.0;
  if (!ReadSelection(in, set) || !in.NextPoint(L"\nBase point: ", base) ||
      !in.NextReal(L"\nRotation angle: ", degrees) || !in.OnlyEntersLeft())
    return RTERROR;
  // The base point is taken in the current UCS and converted to world coordinates; the angle goes
  // in as radians.
  OdGePoint3d b = Ucs::ToWorld(base);
  // A false result from Rotate is reported as a non-finite result.
  return EditorDrawing::Rotate(Unlocked(set), b, degrees * kPi / 180.0) ? RTNORM : NotFinite(in);
}

int Move(CommandInput& in) {
  SelectionSet set;
  double base[3], second[3];
  if (!ReadSelection(in, set) || !in.NextPoint(L"\nBase point: ", base) ||
      !in.NextPoint(L"\nSecond point: ", second) || !in.OnlyEntersLeft())
    return RTERROR;
  // The displacement is the difference of the typed points; for example, base (1,1,0) and second
  // (4,5,0) give d = (3,4,0) before VectorToWorld.
  const double d[3] = {second[0] - base[0], second[1] - base[1], second[2] - base[2]};
  OdGeVector3d v = Ucs::VectorToWorld(d);
  // A conversion that overflows fails before any entity is touched.
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return NotFinite(in);
  return EditorDrawing::Move(Unlocked(set), v) ? RTNORM : NotFinite(in);
}

int Layer(CommandInput& in) {
  struct Step {
    CString op, name;
  };
  // Steps are collected first and applied only after every name has been checked, so a bad name
  // later in the input leaves all layers unchanged.
  std::vector<Step> steps;
  // current follows Set steps during parsing, so a later Freeze of the newly set layer is refused;
  // for example, Set A then Freeze A fails.
  CString current = EditorDrawing::CurrentLayer();
  while (true) {
    EditorCommandArg a;
    // Enter or the end of input ends the option loop.
    if (!in.Next(L"\nEnter an option [Set/Freeze/Thaw/LOck/Unlock]: ", a) || CommandArgIsEnter(a)) break;
    if (a.type != RTSTR) return RTERROR;
    CString k = Option(a.text);
    const wchar_t* op = Is(k, {L"S", L"SET"})      ? L"S"
                        : Is(k, {L"F", L"FREEZE"}) ? L"F"
                        : Is(k, {L"T", L"THAW"})   ? L"T"
                        : Is(k, {L"LO", L"LOCK"})  ? L"LO"
                        : Is(k, {L"U", L"UNLOCK"}) ? L"U"
                                                   : nullptr;
    CString name;
    if (!op) return Fail(in, L"unknown option " + Quote(a.text));
    if (!in.NextString(L"\nEnter layer name: ", name)) return RTERROR;
    // Names are trimmed before the existence check.
    name.Trim();
    if (!EditorDrawing::LayerExists(name)) return Fail(in, L"no layer " + Quote(name));
    if (CString(op) == L"S") {
      if (EditorDrawing::IsLayerFrozen(name)) return Fail(in, L"the layer " + Quote(name) + L" is frozen");
      current = name;
    }
    // The name is compared with the current layer ignoring case.
    if (CString(op) == L"F" && name.CompareNoCase(current) == 0)
      return Fail(in, L"the layer " + Quote(name) + L" is the current layer");
    steps.push_back({op, name});
  }
  if (!in.OnlyEntersLeft()) return RTERROR;
  // Steps are applied in the order they were typed.
  for (const Step& s : steps) {
    if (s.op == L"S") EditorDrawing::SetCurrentLayer(s.name);
    if (s.op == L"F") EditorDrawing::SetLayerFrozen(s.name, true);
    if (s.op == L"T") EditorDrawing::SetLayerFrozen(s.name, false);
    if (s.op == L"LO") EditorDrawing::SetLayerLocked(s.name, true);
    if (s.op == L"U") EditorDrawing::SetLayerLocked(s.name, false);
  }
  return RTNORM;
}

int Group(CommandInput& in) {
  CString option, name;
  if (!in.NextString(L"\nEnter a group option [Create/Add/Explode]: ", option)) return RTERROR;
  CString k = Option(option);
  // The name is read before the option is checked, so even an unknown option consumes a name.
  if (!in.NextString(L"\nEnter a group name: ", name)) return RTERROR;
  name.Trim();
  if (name.IsEmpty()) return Fail(in, L"no group name was given");
  OdDbObjectId group;
  // Existence is looked up once and decides which options may go on.
  const bool exists = EditorDrawing::FindGroup(name, group);
  if (Is(k, {L"C", L"CREATE"})) {
    CString description;
    SelectionSet set;
    if (exists) return Fail(in, L"a group " + Quote(name) + L" already exists");
    if (!in.NextString(L"\nEnter a group description: ", description) || !ReadSelection(in, set) ||
        !in.OnlyEntersLeft())
      return RTERROR;
    // An empty selection still reaches CreateGroup, with no ids.
    return EditorDrawing::CreateGroup(name, description, set.Ids()) ? RTNORM : RTERROR;
  }
  if (Is(k, {L"A", L"ADD"})) {
    SelectionSet set;
    if (!exists) return Fail(in, L"no group " + Quote(name));
    if (!ReadSelection(in, set) || !in.OnlyEntersLeft()) return RTERROR;
    return EditorDrawing::AppendToGroup(group, set.Ids()) ? RTNORM : RTERROR;
  }
  if (Is(k, {L"E", L"EXPLODE"})) {
    if (!exists) return Fail(in, L"no group " + Quote(name));
    if (!in.OnlyEntersLeft()) return RTERROR;
    return EditorDrawing::ExplodeGroup(group) ? RTNORM : RTERROR;
  }
  return Fail(in, L"unknown option " + Quote(option));
}

int Text(CommandInput& in) {
  double p[3], height = 0.0, degrees = 0.0;
  CString text;
  if (!in.NextPoint(L"\nStart point of text: ", p) || !in.NextReal(L"\nHeight: ", height)) return RTERROR;
  // The height is checked as soon as it is read, before the angle and text are asked for; 0 or a
  // negative height fails.
  if (height <= 0.0) return Fail(in, L"the height must be greater than 0");
  if (!in.NextReal(L"\nRotation angle of text: ", degrees) ||
      !in.NextString(L"\nEnter text: ", text) || !in.OnlyEntersLeft())
    return RTERROR;
  // An Enter that ends the text arrives with the next call and is ignored there.
  const OdGePoint3d at = Ucs::ToWorld(p);
  // Only the converted insertion point is checked for finiteness.
  if (!DbGeom::isFinite(at)) return NotFinite(in);
  // The rotation adds the UCS angle to the typed one; for example, a UCS angle of pi/2 and 90
  // typed give pi.
  return EditorDrawing::AddText(at, height, Ucs::Angle() + degrees * kPi / 180.0, text) ? RTNORM : RTERROR;
}

int Line(CommandInput& in) {
  std::vector<OdGePoint3d> points;
  double p[3];
  // The first point is required; the loop then takes points until Enter or the end of input.
  if (!in.NextPoint(L"\nFirst point: ", p)) return RTERROR;
  points.push_back(Ucs::ToWorld(p));
  while (true) {
    EditorCommandArg a;
    if (!in.Next(L"\nNext point: ", a) || CommandArgIsEnter(a)) break;
    // A non-point in the middle fails the whole command before any segment is drawn.
    if (!CommandArgPoint(a, p)) return Fail(in, Quote(a.type == RTSTR ? a.text : a.Describe()) + L" is not a point");
    points.push_back(Ucs::ToWorld(p));
  }
  // A single point is refused.
  if (points.size() < 2) return Fail(in, L"a line needs a second point");
  if (!in.OnlyEntersLeft()) return RTERROR;
  for (const OdGePoint3d& q : points)
    if (!DbGeom::isFinite(q)) return NotFinite(in);
  // Each consecutive pair becomes one line, so three points give two lines; a failing AddLine
  // stops before the remaining pairs.
  for (size_t i = 1; i < points.size(); ++i)
    if (!EditorDrawing::AddLine(points[i - 1], points[i])) return RTERROR;
  return RTNORM;
}

int Select(CommandInput& in) {
  SelectionSet set;
  return ReadSelection(in, set) && in.OnlyEntersLeft() ? RTNORM : RTERROR;
}

// Commands no part of the system relies on: taken, recorded, no effect.
int NoEffect(CommandInput& in) {
  // From a list nothing more is read; at a prompt, answers are swallowed until Enter or a cancel.
  if (in.IsList()) return RTNORM;
  EditorCommandArg a;
  while (in.Next(L"\n(no effect in this host) Press Enter: ", a) && !CommandArgIsEnter(a)) {
  }
  return RTNORM;
}

const std::map<std::wstring, BuiltIn>& Table() {
  // Keys must match what EditorCommandKey gives for a typed name, since Find looks names up
  // through it.
  static const std::map<std::wstring, BuiltIn> table = {
      {L"UNDO", Undo},         {L"U", U},
      {L"UCS", UcsCommand},    {L"SNAP", Snap},
      {L"BLIPMODE", Blipmode}, {L"ZOOM", Zoom},
      {L"ERASE", Erase},       {L"ROTATE", Rotate},
      {L"MOVE", Move},         {L"LAYER", Layer},
      {L"GROUP", Group},       {L"TEXT", Text},
      {L"LINE", Line},         {L"SELECT", Select},
      {L"R", NoEffect},        {L"REDRAW", NoEffect},
      {L"BLOCK", NoEffect},    {L"INSERT", NoEffect},
      {L"OOPS", NoEffect},     {L"EXPLODE", NoEffect},
      {L"BREAK", NoEffect},
  };
  return table;
}

BuiltIn Find(const CString& name) {
  auto it = Table().find(EditorCommandKey(name).str());
  return it == Table().end() ? nullptr : it->second;
}

bool IsUndoCommand(const CString& name) {
  CString k = EditorCommandKey(name);
  return k == L"U" || k == L"UNDO";
}

int RunBuiltIn(BuiltIn fn, const CString& name, CommandInput& in) {
  int rc = RTERROR;
  // U and UNDO run without a unit of their own; every other built-in goes through RunAsUnit,
  // nested or top-level.
  if (IsUndoCommand(name))
    rc = fn(in);
  else
    CommandProcessor::RunAsUnit([&] { rc = fn(in); });
  return rc;
}

}  // namespace

namespace CommandProcessor {

// Only the outermost call (depth 0) begins and ends the unit; nested calls just run work.
void RunAsUnit(const std::function<void()>& work) {
  const bool top = g_depth == 0;
  if (top) EditorDrawing::BeginCommandUnit();
  ++g_depth;
  work();
  --g_depth;
  if (top) EditorDrawing::EndCommandUnit();
}

// True while any RunAsUnit is running its work.
bool InCommand() { return g_depth > 0; }

bool IsBuiltIn(const CString& name) { return Find(name) != nullptr; }

int RunList(const std::vector<EditorCommandArg>& args) {
  EditorRecorder& r = EditorRecorder::Instance();
  EditorEvent e;
  e.kind = EditorEvent::kCommand;
  // The event is recorded before anything else, even for an empty or failing list, and finish
  // stores the result at that index.
  if (!args.empty()) {
    e.text = args[0].type == RTSTR ? args[0].text : args[0].Describe();
    e.args.assign(args.begin() + 1, args.end());
  }
  const size_t index = r.Record(e);
  auto finish = [&](int rc) {
    r.SetResult(index, rc);
    return rc;
  };
  // A fault hook can force failure after the call is recorded.
  if (HostCallFaults::Instance().Fails(HostCall::kCommand)) return finish(RTERROR);
  HostCallScope inHost;

  // The terminator alone, or an Enter after a finished command: nothing to do.
  bool onlyEnters = true;
  for (const EditorCommandArg& a : args)
    if (!CommandArgIsEnter(a)) onlyEnters = false;
  // An empty list also counts as only Enters, so args[0] exists below.
  if (onlyEnters) return finish(RTNORM);
  if (args[0].type != RTSTR) return finish(RTERROR);

  int forced = 0;
  // A result forced for this command name is returned without running or echoing the command.
  if (r.ForcedResult(args[0].text, forced)) return finish(forced);
  // With CMDECHO set, the command and its described arguments are shown as one line.
  if (Sysvar::Instance().Get(L"CMDECHO")) {
    CString line = L"\nCommand: " + args[0].text;
    for (size_t i = 1; i < args.size(); ++i) line += L" " + args[i].Describe();
    r.Show(line);
  }
  BuiltIn fn = Find(args[0].text);
  if (!fn) {
    r.Error(L"Unknown command \"" + args[0].text + L"\".");
    return finish(RTERROR);
  }
  // The list input starts after the name, at index 1.
  CommandArgList in(args);
  return finish(RunBuiltIn(fn, args[0].text, in));
}

int RunTyped(const CString& name) {
  HostCallScope inHost;
  BuiltIn fn = Find(name);
  if (!fn) {
    EditorRecorder::Instance().Error(L"Unknown command \"" + name + L"\".");
    return RTERROR;
  }
  CommandPromptInput in;
  int rc = RunBuiltIn(fn, name, in);
  if (rc != RTNORM) {
    // The reason is appended only when the command gave one.
    CString why = in.Why().IsEmpty() ? CString() : L": " + in.Why();
    EditorRecorder::Instance().Error(L"The command " + name + L" did not complete" + why + L"; nothing changed.");
  }
  return rc;
}

void ViewRect(double lo[2], double hi[2]) {
  lo[0] = g_view[0];
  lo[1] = g_view[1];
  hi[0] = g_view[2];
  hi[1] = g_view[3];
}

// Only the zoom window is cleared; g_depth is left as it is.
void Reset() {
  for (double& v : g_view) v = 0.0;
}

}  // namespace CommandProcessor

// Reads type and value pairs until a type of 0: a string pointer, a pointer to two or three
// doubles, a double, or an int for both short and long. A null string becomes empty.
int gcedCommand(int type, ...) {
  std::vector<EditorCommandArg> args;
  va_list ap;
  va_start(ap, type);
  bool bad = false;
  // A list is at most this long; a missing terminator must not run away.
  const int kMaxArgs = 512;
  int t = type;
  for (int n = 0; t != 0; ++n) {
    // At 512 arguments without a terminating 0, the call fails instead of reading further.
    if (n == kMaxArgs) {
      bad = true;
      break;
    }
    switch (t) {
      case RTSTR: {
        const wchar_t* s = va_arg(ap, const wchar_t*);
        args.push_back(EditorCommandArg::String(s ? s : L""));
        break;
      }
      case RT3DPOINT:
      case RTPOINT: {
        const double* p = va_arg(ap, const double*);
        if (!p) {
          bad = true;
          break;
        }
        // RTPOINT reads only two doubles and sets z to 0.
        args.push_back(EditorCommandArg::Point(p[0], p[1], t == RT3DPOINT ? p[2] : 0.0));
        break;
      }
      case RTREAL:
        args.push_back(EditorCommandArg::Real(va_arg(ap, double)));
        break;
      case RTANG:
        args.push_back(EditorCommandArg::Angle(va_arg(ap, double)));
        break;
      case RTSHORT:
      case RTLONG: {
        EditorCommandArg a;
        // Long values are read as int and stored as a short-type argument.
        a.type = RTSHORT;
        a.integer = va_arg(ap, int);
        args.push_back(a);
        break;
      }
      default:
        bad = true;  // an unknown type: its value's size is unknown, stop here
        break;
    }
    // The next type is read only after a value was taken, so an error stops before reading
    // anything further.
    if (bad) break;
    t = va_arg(ap, int);
  }
  va_end(ap);
  // A bad list fails before RunList, so the call is not recorded.
  if (bad) {
    EditorRecorder::Instance().Error(L"A host command list holds a value of an unknown type.");
    return RTERROR;
  }
  return CommandProcessor::RunList(args);
}
