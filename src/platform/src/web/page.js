// Runs in the page before the game's main(): its saved files, the sound under the browser's rules
// and the page's events, which reach the game through the functions it exports.

// Saved progress lives where SDL's preference folder is, in memory backed by IndexedDB: read back
// before main() opens it, copied back after each change.
Module.preRun = [].concat(Module.preRun || [], function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('jetlane-saved-files');
  FS.syncfs(true, function (error) {
    if (error) console.warn('jetlane: saved progress could not be read back:', error);
    removeRunDependency('jetlane-saved-files');
  });
});

// Copies of the files to IndexedDB, one at a time: one asked for while another runs follows it, so
// the last always holds the latest files. A copy that failed (a file removed while it was being read)
// is followed by the next. Module.jetlaneSynced counts the copies completed.
Module.jetlaneSynced = 0;
(function () {
  var copying = false;
  var again = false;
  Module.jetlaneWriteBack = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.warn('jetlane: saved progress could not be stored:', error);
      else Module.jetlaneSynced++;
      if (again) {
        again = false;
        Module.jetlaneWriteBack();
      }
    });
  };
})();

// A page may be closed or frozen without a word once it is hidden.
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState !== 'hidden') return;
  if (Module.calledRun) Module._jetlane_page_hidden();
  Module.jetlaneWriteBack();
});
window.addEventListener('pagehide', function () {
  Module.jetlaneWriteBack();
});

// Web Audio starts suspended until the player touches or presses something; the first such input
// starts it, unless the game itself has paused the sound (a hidden tab, a full-screen advert).
['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
  document.addEventListener(type, function () {
    if (typeof AL === 'undefined' || AL.paused) return;
    for (var id in AL.contexts) {
      var audio = AL.contexts[id].audioCtx;
      if (audio && audio.state === 'suspended') audio.resume();
    }
  }, true);
});
Module.jetlaneAudioState = function () {
  if (typeof AL === 'undefined') return 'none';
  for (var id in AL.contexts) return AL.contexts[id].audioCtx.state;
  return 'none';
};

// The phone's back gesture steps back through the page's history; an entry the game keeps pushed
// turns the step into the game's back key instead of leaving the page. A browser skips entries
// pushed before the player has touched the page, so it is pushed again on the first input.
(function () {
  function push() {
    history.pushState({ jetlane: true }, '');
  }
  window.addEventListener('popstate', function () {
    push();
    if (Module.calledRun) Module._jetlane_back();
  });
  push();
  ['pointerup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, function first() {
      document.removeEventListener(type, first, true);
      push();
    }, true);
  });
})();

// Links the game opens (rating it, other games, the privacy policy) open in a new tab: SDL opens
// them with window.open(address, "_blank").

// The automation driver's requests, one JSON line in and the answer line out, between two frames.
Module.jetlaneRequest = function (line) {
  return ccall('jetlane_request', 'string', ['string'], [String(line)]);
};
