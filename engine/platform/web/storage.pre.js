// The game's data directory in the browser: an in-memory folder that IndexedDB keeps.
// It is read back before the game starts; after every change the game makes durable, the whole
// directory goes back to IndexedDB in one transaction, so a reload in the middle of it leaves the
// previous state whole. Only one write-back runs at a time; changes made meanwhile go in the next.
// A write-back that fails (the storage is full, the browser refused it) is reported to the player
// and tried again a little later with whatever the folder then holds: the folder in memory is
// the truth, so nothing made meanwhile is lost as long as the tab stays open.
// The database has the layout emscripten's IDBFS gave it (database "/data", store "FILE_DATA",
// entries {timestamp, mode, contents} under their full paths), so earlier saves read back.
// One tab at a time keeps the save (a Web Lock): a second tab plays without saving and offers to
// take over, which makes the first stop saving and the second start again from the saved state.
var BugSummerStorage = {
  directory: "/data",
  database: "/data",
  store: "FILE_DATA",
  version: 21,
  lockName: "bugsummer-save",
  db: null,
  owner: true,     // this tab keeps the save
  busy: false,
  again: false,
  synced: 0,       // write-backs finished
  failed: 0,       // write-backs that failed
  problem: "",     // "", "quota", "write", "unavailable" (no storage at all) or "elsewhere"
  retryMs: 1000,
  retryTimer: 0,
  // What the page shows about the storage (the page's Module.onStorageProblem).
  report: function (problem) {
    if (Module["onStorageProblem"]) Module["onStorageProblem"](problem);
  },

  setProblem: function (problem) {
    var self = BugSummerStorage;
    if (self.problem === problem) return;
    self.problem = problem;
    self.report(problem);
  },

  // Every file and folder under the directory, as IndexedDB entries by full path.
  snapshot: function () {
    var self = BugSummerStorage;
    var entries = {};
    var walk = function (dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name === "." || name === "..") return;
        var p = dir + "/" + name;
        var stat = FS.stat(p);
        if (FS.isDir(stat.mode)) {
          entries[p] = { timestamp: stat.mtime, mode: stat.mode };
          walk(p);
        } else if (FS.isFile(stat.mode)) {
          entries[p] = { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(p) };
        }
      });
    };
    walk(self.directory);
    return entries;
  },

  persist: function () {
    var self = BugSummerStorage;
    if (!self.db || !self.owner) return;  // nothing can be kept; the page says so
    if (self.busy) { self.again = true; return; }
    if (self.retryTimer) { clearTimeout(self.retryTimer); self.retryTimer = 0; }
    self.busy = true;
    self.again = false;
    var finished = false;
    var done = function (error) {
      if (finished) return;
      finished = true;
      self.busy = false;
      if (error) {
        self.failed++;
        var quota = error && (error.name === "QuotaExceededError" || /quota/i.test(String(error.message || error)));
        console.warn("Bug Summer: could not keep the game data in the browser's storage (tried again in " +
                     Math.round(self.retryMs / 1000) + " s): " + (error.name || "") + " " + (error.message || error));
        self.setProblem(quota ? "quota" : "write");
        // Tried again with all there is by then; the wait grows to half a minute.
        self.retryTimer = setTimeout(function () { self.retryTimer = 0; self.persist(); }, self.retryMs);
        self.retryMs = Math.min(30000, self.retryMs * 2);
        return;
      }
      self.synced++;
      self.retryMs = 1000;
      if (self.problem === "quota" || self.problem === "write") {
        console.log("Bug Summer: the game data is kept in the browser's storage again");
        self.setProblem("");
      }
      if (self.again) self.persist();
    };
    try {
      var entries = self.snapshot();
      var tx = self.db.transaction([self.store], "readwrite");
      var store = tx.objectStore(self.store);
      var thrown = null;  // a write refused at once (some browsers throw the quota error there)
      tx.oncomplete = function () { done(null); };
      tx.onerror = function (e) { e.preventDefault(); };  // the abort that follows reports it
      tx.onabort = function () { done(thrown || tx.error || new Error("the write was aborted")); };
      var keys = store.getAllKeys();
      keys.onsuccess = function () {
        try {
          keys.result.forEach(function (key) {
            if (typeof key === "string" && key.indexOf(self.directory + "/") === 0 && !(key in entries)) store.delete(key);
          });
          Object.keys(entries).forEach(function (key) { store.put(entries[key], key); });
        } catch (e) {
          thrown = e;
          tx.abort();  // nothing of this write-back is kept, the previous state stays whole
        }
      };
    } catch (e) {
      done(e);
    }
  },

  // True when every change made so far is in IndexedDB.
  idle: function () {
    var self = BugSummerStorage;
    return !self.busy && !self.again && !self.retryTimer;
  },

  // The entries kept in IndexedDB into the folder; then `ready`.
  load: function (ready) {
    var self = BugSummerStorage;
    var tx = self.db.transaction([self.store], "readonly");
    var store = tx.objectStore(self.store);
    var keys = store.getAllKeys();
    var values = store.getAll();
    tx.oncomplete = function () {
      var list = keys.result.map(function (key, i) { return [key, values.result[i]]; })
        .filter(function (kv) { return typeof kv[0] === "string" && kv[0].indexOf(self.directory + "/") === 0; })
        .sort(function (a, b) { return a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0; });  // folders before their files
      list.forEach(function (kv) {
        var p = kv[0], entry = kv[1];
        try {
          if (FS.isDir(entry.mode)) {
            try { FS.mkdir(p, entry.mode); } catch (e) {}
          } else {
            FS.writeFile(p, entry.contents, { canOwn: true });
            FS.chmod(p, entry.mode);
          }
          var t = entry.timestamp instanceof Date ? entry.timestamp.getTime() : Number(entry.timestamp) || Date.now();
          FS.utime(p, t, t);
        } catch (e) {
          console.warn("Bug Summer: a file kept in the browser could not be read back: " + p + " " + e);
        }
      });
      ready();
    };
    tx.onerror = function (e) { e.preventDefault(); };
    tx.onabort = function () {
      console.warn("Bug Summer: the game data kept in the browser could not be read: " + tx.error);
      ready();
    };
  },

  // Asks for the save's lock: this tab keeps the save unless another one already does.
  claim: function (steal, ready) {
    var self = BugSummerStorage;
    if (!navigator.locks) { ready(true); return; }  // older browsers: every tab saves, as before
    var answered = false;
    var options = steal ? { steal: true } : { ifAvailable: true };
    navigator.locks.request(self.lockName, options, function (lock) {
      if (!answered) { answered = true; ready(!!lock); }
      if (!lock) return null;
      return new Promise(function () {});  // held as long as the page lives
    }).catch(function () {
      // Another tab took the save over: this one stops saving.
      self.owner = false;
      self.setProblem("elsewhere");
      if (!answered) { answered = true; ready(false); }
    });
  },

  // Another tab gave up the save to this one: the page starts again from what is saved.
  takeOver: function () {
    BugSummerStorage.claim(true, function () { window.location.reload(); });
  }
};
Module["BugSummerStorage"] = BugSummerStorage;
Module["preRun"] = [].concat(Module["preRun"] || [], [function () {
  var self = BugSummerStorage;
  FS.mkdir(self.directory);
  addRunDependency("bugsummer-data");
  var start = function () { removeRunDependency("bugsummer-data"); };
  var unavailable = function (why) {
    console.warn("Bug Summer: the browser cannot keep the game's progress: " + why);
    self.setProblem("unavailable");
    start();
  };
  var idb = null;
  try { idb = window.indexedDB; } catch (e) {}
  if (!idb) { unavailable("no IndexedDB"); return; }
  var request;
  try { request = idb.open(self.database, self.version); } catch (e) { unavailable(e); return; }
  request.onupgradeneeded = function () {
    var db = request.result;
    if (!db.objectStoreNames.contains(self.store)) {
      var store = db.createObjectStore(self.store);
      store.createIndex("timestamp", "timestamp", { unique: false });
    }
  };
  request.onerror = function (e) { e.preventDefault(); unavailable(request.error); };
  request.onblocked = function () { console.warn("Bug Summer: the game's storage waits for another tab to let go of it"); };
  request.onsuccess = function () {
    self.db = request.result;
    self.db.onversionchange = function () { self.db.close(); };
    self.claim(false, function (owner) {
      self.owner = owner;
      if (!owner) self.setProblem("elsewhere");
      self.load(start);
    });
  };
}]);
