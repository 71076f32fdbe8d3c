// The game's page: checks the browser can run it, takes the one-tab lock on the save, loads
// the game with a progress bar, wakes its sound on the first touch, turns the browser's
// back into the game's, and offers the save's export and import.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var filled = document.getElementById('filled');
  var statusLine = document.getElementById('status');

  function say(text) {
    loading.hidden = true;
    document.getElementById('message-text').textContent = text;
    document.getElementById('message').hidden = false;
  }

  // What this browser lacks to run the game, in words; null when it has it all.
  function missing() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      return 'This browser cannot run Brukhold: it does not run WebAssembly. ' +
             'A current Firefox, Chrome, Edge or Safari does.';
    var probe = document.createElement('canvas');
    if (!(probe.getContext('webgl') || probe.getContext('experimental-webgl')))
      return 'This browser cannot run Brukhold: it does not offer WebGL, which the game draws ' +
             'with. It may be switched off in its settings, or the graphics driver may be ' +
             'blocked; a current Firefox, Chrome, Edge or Safari with graphics on does.';
    return null;
  }

  // The page's address may set numbers the game reads at start (the seed and the browser
  // test's fixed frames): ?seed=1&fixedStep=1&holdAfter=180.
  var options = {};
  new URLSearchParams(location.search).forEach(function (value, key) { options[key] = value; });

  // Bytes loaded of the wasm and the font data, for the progress bar.
  var progress = {wasm: [0, 0], data: [0, 0]};
  function showProgress() {
    var done = progress.wasm[0] + progress.data[0];
    var total = progress.wasm[1] + progress.data[1];
    if (total > 0) filled.style.width = Math.min(100, 100 * done / total) + '%';
  }

  // The wasm fetched with its progress shown, then compiled.
  function instantiateWasm(imports, ready) {
    fetch('brukhold.wasm').then(function (response) {
      if (!response.ok) throw new Error('brukhold.wasm: ' + response.status);
      progress.wasm[1] = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !progress.wasm[1]) return response.arrayBuffer();
      var reader = response.body.getReader(), parts = [];
      var pump = function () {
        return reader.read().then(function (step) {
          if (step.done) return new Blob(parts).arrayBuffer();
          parts.push(step.value);
          progress.wasm[0] += step.value.length;
          showProgress();
          return pump();
        });
      };
      return pump();
    }).then(function (bytes) {
      statusLine.textContent = 'Starting…';
      return WebAssembly.instantiate(bytes, imports);
    }).then(function (result) {
      ready(result.instance, result.module);
    }).catch(function (error) {
      say('Brukhold could not load: ' + error.message + '. Reloading the page may help.');
    });
    return {};
  }

  // The first touch, click or key wakes the sound: browsers hold a page's sound back
  // until then.
  function wakeSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, wakeSound, true);
  });

  // The browser's back (a phone's back, the back button) closes the game's topmost popup,
  // as Escape does, instead of leaving the page.
  function takeBack() {
    history.pushState({brukhold: true}, '');
  }
  window.addEventListener('popstate', function () {
    if (Module.calledRun) Module._brukhold_web_back();
    takeBack();
  });

  // Closing the page, or leaving it for another, quits the game, which saves.
  window.addEventListener('pagehide', function () {
    if (Module.calledRun) Module._brukhold_web_leave();
  });
  // A page the browser kept and shows again starts over from its save.
  window.addEventListener('pageshow', function (e) { if (e.persisted) location.reload(); });

  // The save as a file, in the format of `brukhold save export`, and back.
  function setUpSaveTools() {
    document.getElementById('save-tools').hidden = false;
    document.getElementById('export').addEventListener('click', function () {
      var text = Module.ccall('brukhold_web_export', 'string', [], []);
      if (!text) return alert('There is no saved game to export yet.');
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], {type: 'application/json'}));
      link.download = 'brukhold-save.json';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    });
    var picker = document.getElementById('import-file');
    document.getElementById('import').addEventListener('click', function () { picker.click(); });
    picker.addEventListener('change', function () {
      var file = picker.files[0];
      picker.value = '';
      if (!file) return;
      if (!confirm('Replace the game in this browser with the save in ' + file.name + '?')) return;
      file.text().then(importSave);
    });
  }

  // Replaces the save with `text`; once it is in the browser's storage the page starts
  // again on it.
  function importSave(text) {
    var fault = Module.ccall('brukhold_web_import', 'string', ['string'], [text]);
    if (fault) return alert('The save was not imported: ' + fault + '.');
    Module.brukholdStorage.whenLanded(function () { location.reload(); });
  }
  window.brukholdImport = importSave;

  var Module = window.Module = {
    canvas: canvas,
    brukholdOptions: options,
    instantiateWasm: instantiateWasm,
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        progress.data = [Number(m[1]), Number(m[2])];
        showProgress();
      }
    },
    brukholdFirstFrame: function () {
      Module.brukholdFirstFrameAt = performance.now();  // from the page's load on
      loading.hidden = true;
      canvas.focus();
      setUpSaveTools();
    },
    brukholdFailed: function (why) { say('Brukhold could not start: ' + why + '.'); },
    onAbort: function (what) { say('Brukhold stopped on an error: ' + what + '. Reloading the page may help.'); },
  };

  function start() {
    takeBack();
    var script = document.createElement('script');
    script.src = 'brukhold.js';
    script.onerror = function () { say('Brukhold could not load brukhold.js. Reloading the page may help.'); };
    document.body.appendChild(script);
  }

  // One tab plays a save: a second says so instead of playing a copy of it. The lock goes
  // with the tab that holds it, however it closes.
  function whenAlone(play) {
    var taken = 'Brukhold is already open in another tab or window of this browser. ' +
                'Play it there, or close it and reload this page.';
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('brukhold-save', {ifAvailable: true}, function (lock) {
        if (!lock) return say(taken);
        play();
        return new Promise(function () {});
      });
      return;
    }
    if (typeof BroadcastChannel === 'undefined') return play();
    // Without locks (an address that is not secure): the tabs ask each other.
    var channel = new BroadcastChannel('brukhold-save'), answered = false;
    channel.onmessage = function (e) {
      if (e.data === 'playing?' && Module.calledRun) channel.postMessage('playing');
      if (e.data === 'playing') answered = true;
    };
    channel.postMessage('playing?');
    setTimeout(function () { answered ? say(taken) : play(); }, 300);
  }

  var lacking = missing();
  if (lacking) say(lacking);
  else whenAlone(start);
})();
