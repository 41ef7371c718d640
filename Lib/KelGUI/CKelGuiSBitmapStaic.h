// The picture control of the F/G/H pages: the same control as the A/C/E one.
#pragma once

#include "CKelGUIBitmapStaic.h"

class CKelGuiSBitmapStaic : public CKelGUIBitmapStaic {};
