/*
 * Constructor and destructor are empty; both texts start as empty strings.
 */
#include "KelARXIO.h"

KelARXIO::KelARXIO() {}

KelARXIO::~KelARXIO() {}
