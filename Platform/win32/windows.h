// The Win32 calls the system's code uses, as it includes them.
#pragma once

#include "wintypes.h"
#include "wcrt.h"
#include "KelPath.h"
#include "PrivateProfile.h"
#include "KelModule.h"
