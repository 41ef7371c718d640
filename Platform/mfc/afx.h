// The framework's core classes, as the system's code includes them.
#pragma once

#include "wintypes.h"
#include "wcrt.h"
#include "CString.h"
#include "CArray.h"
