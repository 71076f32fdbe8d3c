// Before the game starts: the save folder filled from the browser's storage (IndexedDB),
// every file as the last whole write left it. Shared with browser_storage.js through
// Module.brukholdStorage.
Module.brukholdStorage = {
  db: null, kept: false, folder: '/save', persisted: {}, writing: false, again: false,
  onLanded: [],
  // Calls `f` once every write asked for so far has landed (or failed).
  whenLanded: function (f) {
    if (this.writing) this.onLanded.push(f);
    else f(true);
  },
};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var storage = Module.brukholdStorage;
  FS.mkdirTree(storage.folder);
  addRunDependency('brukhold-save');
  var done = function (why) {
    if (why) console.warn('Brukhold: the browser keeps no save (' + why + '); progress lasts this page only');
    removeRunDependency('brukhold-save');
  };
  var request;
  try {
    request = indexedDB.open('brukhold', 1);
  } catch (e) {
    return done(String(e));
  }
  request.onupgradeneeded = function () { request.result.createObjectStore('files'); };
  request.onerror = function () { done(String(request.error)); };
  request.onsuccess = function () {
    var db = request.result;
    var read = db.transaction('files', 'readonly').objectStore('files').openCursor();
    read.onerror = function () { done(String(read.error)); };
    read.onsuccess = function () {
      var cursor = read.result;
      if (!cursor) {
        storage.db = db;
        storage.kept = true;
        return done();
      }
      var path = storage.folder + '/' + cursor.key;
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, cursor.value);
      storage.persisted[cursor.key] = {stamp: FS.stat(path).mtime.getTime(), at: -Infinity};
      cursor.continue();
    };
  };
});
