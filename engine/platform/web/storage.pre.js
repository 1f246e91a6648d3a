// The game's data directory in the browser: an in-memory file system that IndexedDB keeps.
// It is read back before the game starts; after every change the game makes durable, the whole
// directory goes back to IndexedDB in one transaction, so a reload in the middle of it leaves the
// previous state whole. Only one write-back runs at a time; changes made meanwhile go in the next.
var BugSummerStorage = {
  directory: "/data",
  busy: false,
  again: false,
  synced: 0,      // write-backs finished
  failed: 0,
  persist: function () {
    var self = BugSummerStorage;
    if (self.busy) { self.again = true; return; }
    self.busy = true;
    FS.syncfs(false, function (error) {
      self.busy = false;
      if (error) {
        self.failed++;
        console.warn("Bug Summer: could not keep the game data in the browser's storage: " + error);
      } else {
        self.synced++;
      }
      if (self.again) { self.again = false; self.persist(); }
    });
  },
  // True when every change made so far is in IndexedDB.
  idle: function () { return !BugSummerStorage.busy && !BugSummerStorage.again; }
};
Module["BugSummerStorage"] = BugSummerStorage;
Module["preRun"] = [].concat(Module["preRun"] || [], [function () {
  FS.mkdir(BugSummerStorage.directory);
  FS.mount(IDBFS, {}, BugSummerStorage.directory);
  addRunDependency("bugsummer-data");
  FS.syncfs(true, function (error) {
    if (error) console.warn("Bug Summer: the game data kept in the browser could not be read: " + error);
    removeRunDependency("bugsummer-data");
  });
}]);
