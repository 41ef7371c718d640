// The framework's core classes, as the system's code includes them.
#pragma once

#include "windows.h"
#include "CString.h"
#include "CArray.h"
#include "CObject.h"
#include "CFile.h"
#include "CMemFile.h"
#include "CArchive.h"
#include "CFileFind.h"
#include "AfxMessageBox.h"
