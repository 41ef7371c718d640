// The Win32 calls the system's code uses, as it includes them.
#pragma once

#include "wintypes.h"
#include "wcrt.h"
#include "KelPath.h"
#include "PrivateProfile.h"
#include "KelModule.h"
#include "KelWinError.h"
#include "KelSplitPath.h"
#include "KelFileApi.h"
#include "KelShell.h"
#include "KelMessageBox.h"
