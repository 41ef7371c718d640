// Failures a test can force on the database, so that callers' error paths
// run. Reset with DbTestFaults() = DbFaults().
#pragma once

struct DbFaults {
  bool openFails = false;          // oddbOpenOdDbObject fails
  bool openGivesNoObject = false;  // ... or succeeds with no object
  bool getObjectIdFails = false;   // oddbGetObjectId fails
  bool upgradeFails = false;       // upgradeOpen fails
  bool blockTableFails = false;    // the block table cannot be opened
  bool modelSpaceFails = false;    // model space cannot be had from the block table
  bool iteratorFails = false;      // a block's iterator cannot be made
  bool appendFails = false;        // appendOdDbEntity fails
};

DbFaults& DbTestFaults();
