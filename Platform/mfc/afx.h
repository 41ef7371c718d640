// The framework's core classes, as the system's code includes them.
#pragma once

#include "wintypes.h"
#include "wcrt.h"
#include "CString.h"
#include "CArray.h"
#include "CObject.h"
#include "CFile.h"
#include "CMemFile.h"
#include "CArchive.h"
