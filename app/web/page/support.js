// Runs before the game's module, as a plain script that browsers of many years back still read:
// it tells whether this browser can run the game at all, and whether the page runs inside the
// Android app (its shell hands the page a "TinyKitchenAndroid" object before any script runs).
// It also sets up what the shell calls on the page (window.tinyKitchenShell), so the Back key
// works even where the game never starts. The module (main.js) reads window.tinyKitchenPage.
(function () {
  'use strict';
  var android = window.TinyKitchenAndroid || null;

  // The smallest module whose one function ends in a tail call (return_call): the game's
  // routines need WebAssembly tail calls (Chromium and Android's WebView 112, Firefox 121,
  // Safari 18.2). Older engines refuse the module, and the game would not compile.
  var tailCall = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                                 10, 6, 1, 4, 0, 18, 0, 11]);
  function canRun() {
    try {
      return typeof WebAssembly === 'object' && WebAssembly.validate(tailCall) &&
             'noModule' in document.createElement('script');
    } catch (e) {
      return false;
    }
  }

  var handlers = {};
  var page = {
    inApp: android !== null,
    android: android,
    canRun: canRun(),
    // The game's answers to the shell's calls: on('back' | 'pause' | 'resume', handler).
    on: function (what, handler) {
      handlers[what] = handler;
    }
  };
  window.tinyKitchenPage = page;
  window.tinyKitchenShell = {
    // With no game to hand it to, Back leaves the app, as it would any other.
    back: function () {
      if (handlers.back) handlers.back();
      else if (android) android.quit();
    },
    pause: function () {
      if (handlers.pause) handlers.pause();
    },
    resume: function () {
      if (handlers.resume) handlers.resume();
    }
  };

  if (page.canRun) return;
  // Said plainly, in a picture and a line for the grown-up, instead of a screen that never moves.
  var where = page.inApp
    ? 'Tiny Kitchen needs a newer Android System WebView. Grown-ups: update "Android System ' +
      'WebView" (and Chrome) in the Play Store, then open Tiny Kitchen again.'
    : 'Tiny Kitchen needs a newer browser. Grown-ups: update this browser, or open the game in ' +
      'a current Chrome, Edge, Firefox or Safari.';
  document.getElementById('update-message').textContent = where;
  document.getElementById('update').style.display = 'flex';
  document.getElementById('loading').style.display = 'none';
  if (window.console) console.error('error: the game cannot start: ' + where);
})();
