// The page's half of the browser device, put in front of the program's own
// script. It records the browser's input as it comes (a press and release
// that fall between two polls still count), shows the program's pictures on
// the canvas, the mouse cursor on a layer of its own above it, and the
// program's console output when it ends.
var TabelorPage = (function () {
  'use strict';

  const WIDTH = 640;
  const HEIGHT = 480;
  // The three pictures the program reads from its current directory.
  const PICTURES = ['ikony.rys', 'qellogo.rys', 'tabelor.rys'];
  // Event kinds, as the device numbers them.
  const POINTER = 0, KEY_DOWN = 1, KEY_UP = 2, BLUR = 3;
  // Keys whose own action in the browser (scrolling, moving the focus,
  // going back, quick find, menus) would get in the program's way.
  const TAKEN_KEYS = new Set([
    'Enter', 'Escape', 'Backspace', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
    'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete',
  ]);

  const events = [];
  let wakeUp = null;
  let running = false;
  let buttons = 0;
  let canvas = null, cursorLayer = null, screenContext = null, cursorContext = null;
  let cursorBox = null;
  const yields = [];
  const channel = new MessageChannel();
  channel.port1.onmessage = function () {
    const resume = yields.shift();
    if (resume) resume();
  };

  // What the tests read: whether the program has settled down to wait for
  // input, how it ended, and how many pictures it has shown.
  const state = { waiting: false, exitStatus: null, pictures: 0 };

  function record(e) {
    if (!running) return;
    events.push(e);
    state.waiting = false;
    if (wakeUp) {
      const w = wakeUp;
      wakeUp = null;
      w();
    }
  }

  function canvasPoint(ev) {
    const r = canvas.getBoundingClientRect();
    return {
      x: Math.floor((ev.clientX - r.left) * WIDTH / r.width),
      y: Math.floor((ev.clientY - r.top) * HEIGHT / r.height),
    };
  }

  // The DOM numbers buttons 0 left, 1 middle, 2 right; the driver's bits
  // are 1 left, 2 right, 4 middle (as the DOM's `buttons` are).
  function buttonBit(ev) {
    return [1, 4, 2][ev.button] || 0;
  }

  function pointer(ev) {
    const p = canvasPoint(ev);
    record({ kind: POINTER, x: p.x, y: p.y, buttons: buttons });
  }

  function keyEvent(kind, ev) {
    record({
      kind: kind, key: ev.key, code: ev.code, alt: ev.altKey, ctrl: ev.ctrlKey, meta: ev.metaKey,
      altGraph: ev.getModifierState('AltGraph'), capsLock: ev.getModifierState('CapsLock'),
    });
  }

  // Whether the program takes the key; the device decides what it means.
  function takesKey(ev) {
    if (ev.metaKey) return false;
    const alt = ev.altKey || ev.getModifierState('AltGraph');
    // Alt alone too, which would open some browsers' menu bar.
    if (alt) return /^Key[A-Z]$/.test(ev.code) || ev.key.length === 1 || ev.key === 'Alt';
    if (ev.ctrlKey) return false;
    return ev.key.length === 1 || TAKEN_KEYS.has(ev.key);
  }

  // The largest whole number of device pixels for each of the program's.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const k = Math.max(1, Math.floor(Math.min(window.innerWidth * ratio / WIDTH, window.innerHeight * ratio / HEIGHT)));
    for (const c of [canvas, cursorLayer]) {
      c.style.width = (WIDTH * k / ratio) + 'px';
      c.style.height = (HEIGHT * k / ratio) + 'px';
    }
  }

  function listen() {
    canvas.addEventListener('mousedown', function (ev) {
      buttons |= buttonBit(ev);
      pointer(ev);
      ev.preventDefault();
    });
    // On the window, so that a release or a move outside the canvas counts.
    window.addEventListener('mouseup', function (ev) {
      const bit = buttonBit(ev);
      if ((buttons & bit) === 0) return;
      buttons &= ~bit;
      pointer(ev);
    });
    window.addEventListener('mousemove', function (ev) {
      // A release that happened outside the window shows in `buttons`.
      buttons &= ev.buttons;
      pointer(ev);
    });
    for (const c of [canvas, cursorLayer]) c.addEventListener('contextmenu', function (ev) { ev.preventDefault(); });
    window.addEventListener('keydown', function (ev) {
      if (!running) return;
      keyEvent(KEY_DOWN, ev);
      if (takesKey(ev)) ev.preventDefault();
    });
    window.addEventListener('keyup', function (ev) { keyEvent(KEY_UP, ev); });
    window.addEventListener('blur', function () {
      buttons = 0;
      record({ kind: BLUR });
    });
    window.addEventListener('resize', fit);
    // The program ends by unwinding from wherever it is with ExitStatus,
    // which then reaches the page from the promise that resumed it.
    const isExit = (e) => e && e.name === 'ExitStatus';
    window.addEventListener('unhandledrejection', function (ev) { if (isExit(ev.reason)) ev.preventDefault(); });
    window.addEventListener('error', function (ev) { if (isExit(ev.error)) ev.preventDefault(); });
  }

  function consoleLine(text) {
    const out = document.getElementById('console');
    // The bell of the messages has no sound here.
    out.textContent += text.replace(/\x07/g, '') + '\n';
  }

  // The program has ended: its window is gone and the console shows what
  // it wrote, as the text screen would after it.
  function ended(status) {
    running = false;
    state.exitStatus = status;
    document.getElementById('display').hidden = true;
    document.getElementById('console').hidden = false;
    document.body.classList.add('ended');
  }

  function loadPictures() {
    for (const name of PICTURES) {
      addRunDependency('picture ' + name);
      fetch(name)
        .then(function (r) { return r.ok ? r.arrayBuffer() : null; })
        .catch(function () { return null; })
        .then(function (data) {
          // A missing picture is left missing: the program reports it.
          if (data) FS.writeFile(name, new Uint8Array(data));
          removeRunDependency('picture ' + name);
        });
    }
  }

  Module.print = consoleLine;
  Module.printErr = consoleLine;
  Module.preRun = [loadPictures];
  Module.onRuntimeInitialized = function () { running = true; };
  Module.onExit = ended;
  Module.onAbort = function () {
    consoleLine('Program przerwał pracę z powodu błędu.');
    ended(-1);
  };

  canvas = document.getElementById('screen');
  cursorLayer = document.getElementById('cursor');
  screenContext = canvas.getContext('2d');
  cursorContext = cursorLayer.getContext('2d');
  listen();
  fit();

  return {
    state: state,
    hasCanvas: function () { return screenContext !== null && cursorContext !== null; },
    takeEvent: function () { return events.shift(); },
    showPicture: function (heap, address) {
      const pixels = new Uint8ClampedArray(heap.buffer, address, WIDTH * HEIGHT * 4);
      screenContext.putImageData(new ImageData(pixels, WIDTH, HEIGHT), 0, 0);
      state.pictures++;
    },
    showCursor: function (heap, address, x, y, width, height) {
      if (cursorBox) cursorContext.clearRect(cursorBox.x, cursorBox.y, cursorBox.width, cursorBox.height);
      cursorBox = null;
      if (width <= 0 || height <= 0) return;
      const pixels = new Uint8ClampedArray(heap.buffer, address, width * height * 4);
      cursorContext.putImageData(new ImageData(pixels, width, height), x, y);
      cursorBox = { x: x, y: y, width: width, height: height };
    },
    noteWaiting: function (waiting) { state.waiting = waiting && events.length === 0; },
    // A wait of 0 ms comes back as soon as the browser has had its turn
    // (a message, which timers' minimum delays do not hold back).
    wait: function (ms, untilInput) {
      return new Promise(function (resolve) {
        let timer = null;
        function done() {
          if (timer !== null) clearTimeout(timer);
          if (wakeUp === done) wakeUp = null;
          resolve();
        }
        if (untilInput && events.length > 0) {
          yields.push(done);
          channel.port2.postMessage(0);
          return;
        }
        if (ms > 0) {
          timer = setTimeout(done, ms);
        } else if (ms < 0 && untilInput) {
          // Nothing but input wakes an idle program.
        } else {
          yields.push(done);
          channel.port2.postMessage(0);
        }
        if (untilInput) wakeUp = done;
      });
    },
  };
})();
