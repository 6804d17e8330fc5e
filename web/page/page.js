// The page around the game: it hands the address's options to the game as its command line, shows
// a progress bar while the game's files download, wakes the sound and asks for full screen on the
// first tap, and keeps the page itself from scrolling, zooming or opening menus under a child's
// fingers. The game (pelu.js) draws into the canvas and reads touches, the mouse and keys itself.
'use strict';

(function () {
  const params = new URLSearchParams(window.location.search);
  const canvas = document.getElementById('canvas');
  const progress = document.getElementById('progress');
  const progressFill = document.getElementById('progress-fill');

  // The address's options, the desktop's own: ?autoplay&cures=N&seed=N&mute&lang=xx. Values are
  // checked here so that an address can only ever say what these options say.
  function gameArguments() {
    const args = [];
    const number = (name) => {
      const value = params.get(name);
      return value !== null && /^[0-9]{1,18}$/.test(value) ? value : null;
    };
    if (params.has('autoplay')) args.push('--autoplay');
    if (number('cures') !== null) args.push('--cures', number('cures'));
    if (number('seed') !== null) args.push('--seed', number('seed'));
    if (params.has('mute')) args.push('--mute');
    const lang = params.get('lang');
    if (lang !== null && /^[a-z]{2}$/i.test(lang)) args.push('--lang', lang.toLowerCase());
    // The page is the screen.
    const width = Math.max(16, Math.round(window.innerWidth));
    const height = Math.max(16, Math.round(window.innerHeight));
    args.push('--size', width + 'x' + height);
    return args;
  }

  // What the page saw, for tests and for the figures of a run: when the game first drew, and how
  // long each animation frame's work took.
  const record = {
    startedAt: performance.now(),
    runtimeReadyAt: null,
    firstDrawAt: null,
    frameWork: [],
  };
  window.peluPage = record;

  // The first draw call of the game's WebGL context is its first frame.
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    const context = getContext.call(this, type, attributes);
    if (context && this === canvas && /webgl/.test(type) && !context.peluWatched) {
      context.peluWatched = true;
      for (const name of ['drawArrays', 'drawElements']) {
        const draw = context[name];
        context[name] = function () {
          if (record.firstDrawAt === null) {
            record.firstDrawAt = performance.now();
            context[name] = draw;
          }
          return draw.apply(context, arguments);
        };
      }
    }
    return context;
  };

  // Each animation frame's work, kept for the last few minutes of frames only.
  const frameLimit = 60 * 60 * 15;
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = function (callback) {
    return requestFrame(function (time) {
      const start = performance.now();
      try {
        callback(time);
      } finally {
        if (record.frameWork.length >= frameLimit) record.frameWork.splice(0, frameLimit / 2);
        record.frameWork.push(performance.now() - start);
      }
    });
  };

  // Browsers start sound suspended until the player touches the page: every audio context the
  // game opens is woken on the first tap, click or key.
  const audioContexts = [];
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Original = window[name];
    if (!Original) continue;
    const Tracked = function (options) {
      const context = new Original(options);
      audioContexts.push(context);
      return context;
    };
    Tracked.prototype = Original.prototype;
    window[name] = Tracked;
  }
  function wakeSound() {
    for (const context of audioContexts) {
      if (context.state === 'suspended') context.resume().catch(() => {});
    }
  }

  // On a touch screen the first tap asks for full screen (a browser may say no, or not offer it),
  // and, once there, to hold the screen across.
  let askedFullScreen = false;
  function askFullScreen() {
    if (askedFullScreen || params.has('autoplay')) return;
    askedFullScreen = true;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
    try {
      const asked = request.call(root, { navigationUI: 'hide' });
      if (asked && asked.then) {
        asked.then(() => {
          if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
        }).catch(() => {});
      }
    } catch (e) {
      // Not allowed here: the game plays on in the page.
    }
  }

  function onGesture(event) {
    wakeSound();
    if (event.pointerType === 'touch' || event.type === 'touchend') askFullScreen();
  }
  for (const type of ['pointerup', 'touchend', 'keydown', 'click']) {
    window.addEventListener(type, onGesture, { capture: true, passive: true });
  }

  // The page never scrolls, zooms or opens its menu under the game.
  for (const type of ['touchmove', 'gesturestart', 'dblclick', 'contextmenu']) {
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }

  // "quit": a hosting page decides what leaving means; this page only leaves full screen.
  window.addEventListener('pelu-host', (event) => {
    if (event.detail && event.detail.command === 'quit' && document.fullscreenElement && document.exitFullscreen) {
      document.exitFullscreen().catch(() => {});
    }
  });

  function showProgress(fraction) {
    progressFill.style.width = Math.max(0, Math.min(1, fraction)) * 100 + '%';
  }
  function hideProgress() {
    showProgress(1);
    progress.classList.add('done');
  }

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    // The data file's download reports "... (loaded/total)".
    setStatus: function (text) {
      const counts = /\(([0-9.]+)\/([0-9.]+)\)/.exec(text || '');
      if (counts && Number(counts[2]) > 0) showProgress(Number(counts[1]) / Number(counts[2]));
    },
    onRuntimeInitialized: function () {
      record.runtimeReadyAt = performance.now();
      hideProgress();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
})();
