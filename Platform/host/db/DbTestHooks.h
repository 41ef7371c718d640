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

// Fails one host call of a run, counted across the database and the editor,
// so that a test can count the calls of a run and then fail each in turn.
// Counted calls, each failing the way it really can:
//   opening an object (tables, dictionaries, records)  eWasOpenedForWrite
//   upgrading an open object to writing                eWasOpenedForRead
//   the object id of an entity name                    eKeyNotFound
//   appending an entity                                eOutOfMemory
//   erasing or unerasing an object                     eOutOfMemory
//   setting extended data                              eInvalidXDataLength
//   adding or removing group members                   eOutOfMemory
//   adding or removing dictionary entries, adding table records  eOutOfMemory
//   registering an application (gcdbRegApp)            RTERROR
//   gcedCommand                                        RTERROR, no effect
//   each prompt                                        RTCAN, the answer left unread
// The host's own work inside a call (what a command selects and changes, an
// entity's data list, a selection set) is not counted.
enum class HostCall {
  kOpen,
  kUpgrade,
  kObjectId,
  kAppend,
  kErase,
  kXData,
  kGroup,
  kDictionary,
  kRegApp,
  kCommand,
  kPrompt
};

class HostCallFaults {
 public:
  static HostCallFaults& Instance();
  // Counts calls from zero from now on; call n (1 = the next) fails, 0 none.
  void Start(long failAt = 0);
  // Stops counting: no call fails any more.
  void Stop();
  long Count() const { return m_count; }
  // Whether the call to fail was reached, and its kind.
  bool Failed() const { return m_failed; }
  HostCall FailedCall() const { return m_failedCall; }

  // Used by the host: counts one call; true when it is the one to fail.
  bool Fails(HostCall call);

 private:
  friend class HostCallScope;
  HostCallFaults() = default;
  bool m_counting = false;
  long m_count = 0;
  long m_failAt = 0;
  bool m_failed = false;
  HostCall m_failedCall = HostCall::kOpen;
  int m_inHost = 0;
};

// The host's own work: the calls made inside it are not counted.
class HostCallScope {
 public:
  HostCallScope() { ++HostCallFaults::Instance().m_inHost; }
  ~HostCallScope() { --HostCallFaults::Instance().m_inHost; }
  HostCallScope(const HostCallScope&) = delete;
  HostCallScope& operator=(const HostCallScope&) = delete;
};
