// Registers the twelve classes a template file may hold with the archive's
// class registry. Safe to call any number of times, from any thread.
#pragma once

void KelRegisterModelClasses();
