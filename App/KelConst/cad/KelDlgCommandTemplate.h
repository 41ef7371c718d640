// The wrapper test dialog's template, held as data.
#pragma once

// Registers the template with the dialog framework; later calls do nothing.
void KelRegisterCommandDialogTemplate();
