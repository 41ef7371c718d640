// The dialog templates of the property pages, held as data.
#pragma once

// Registers the templates with the framework; later calls do nothing.
void KelGuiRegisterDialogTemplates();
