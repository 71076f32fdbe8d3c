// The save folder written back to the browser's storage: every file changed since it was
// last written and every file gone, in one IndexedDB transaction, which lands whole or not
// at all. One transaction is on its way at a time; a request meanwhile is taken up when it
// lands, so the last state always follows.
mergeInto(LibraryManager.library, {
  brukhold_storage_kept: function () {
    return Module.brukholdStorage.kept ? 1 : 0;
  },

  brukhold_persist_folder: function (folderPointer) {
    var storage = Module.brukholdStorage;
    if (!storage.db) return;
    storage.folder = UTF8ToString(folderPointer);
    if (storage.writing) {
      storage.again = true;
      return;
    }
    // The files as they are now, read in one go: the game writes nothing between frames.
    var now = Date.now(), files = {}, puts = [], gone = [];
    var walk = function (dir, prefix) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name, stat = FS.stat(path);
        if (FS.isDir(stat.mode)) return walk(path, prefix + name + '/');
        var key = prefix + name, stamp = stat.mtime.getTime(), last = storage.persisted[key];
        files[key] = {stamp: stamp, at: now};
        // A write in the same millisecond as the last reading carries the same stamp.
        if (!last || last.stamp !== stamp || stamp >= last.at) puts.push(key);
      });
    };
    walk(storage.folder, '');
    Object.keys(storage.persisted).forEach(function (key) { if (!files[key]) gone.push(key); });
    if (!puts.length && !gone.length) return;
    var transaction;
    try {
      transaction = storage.db.transaction('files', 'readwrite');
    } catch (e) {
      console.warn('Brukhold: the browser\'s storage refused the save (' + e + ')');
      return;
    }
    var store = transaction.objectStore('files');
    puts.forEach(function (key) { store.put(FS.readFile(storage.folder + '/' + key), key); });
    gone.forEach(function (key) { store.delete(key); });
    storage.writing = true;
    var landed = function (ok) {
      storage.writing = false;
      if (ok) {
        puts.forEach(function (key) { storage.persisted[key] = files[key]; });
        gone.forEach(function (key) { delete storage.persisted[key]; });
      } else {
        console.warn('Brukhold: the save did not reach the browser\'s storage (' + transaction.error + ')');
      }
      if (storage.again) {
        storage.again = false;
        _brukhold_persist_folder(folderPointer);
        if (storage.writing) return;
      }
      storage.onLanded.splice(0).forEach(function (f) { f(ok); });
    };
    transaction.oncomplete = function () { landed(true); };
    transaction.onabort = function () { landed(false); };
  },
});
