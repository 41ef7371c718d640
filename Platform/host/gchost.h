// Everything of our CAD host that the plug-in and the dialog library call:
// the drawing database (dbhost.h) and the editor (prompts, printing, host
// commands, system variables, selection, LISP, the command stack and the
// application base).
#pragma once

#include "dbhost.h"
#include "edCommandStack.h"
#include "gced.h"
#include "gcrxApp.h"
