// The drawing database of the host: everything a caller of the database
// needs, in one include. The editor's functions come with gchost.h.
#pragma once

#include "DbResbuf.h"
#include "DbTestHooks.h"
#include "DbUcs.h"
#include "DxfFile.h"
#include "Journal.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbDatabase.h"
#include "OdDbGroup.h"
#include "OdDbLine.h"
#include "OdDbMline.h"
#include "OdDbPolyline.h"
#include "OdDbText.h"
#include "OdGePoint3d.h"
#include "SvgFile.h"
#include "gcdb.h"
