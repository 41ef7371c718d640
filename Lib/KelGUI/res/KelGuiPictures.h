// The type pictures of the dialog library: our own schematic drawings, one
// per picture key, drawn when loaded. Registers the 110 bitmap resources
// under the ids of the picture tables (once; later calls do nothing).
#pragma once

#include "afxwin.h"

void KelGuiRegisterPictures();
// Draws the picture of a key ("A11", "D", "HDE") at the library's size.
HBITMAP KelGuiDrawPicture(const CString& strKey);

// Pixel size of every picture: twice the 114 x 91 dialog units of the control.
constexpr int kKelGuiPictureWidth = 228;
constexpr int kKelGuiPictureHeight = 182;
