// The page around the web build: data folder in persistent storage,
// progress while the app downloads, the phone's keyboard, sound on the first
// touch, the service worker. The app itself is tavrelo.js / tavrelo.wasm.
'use strict';
(function () {
  const statusEl = document.getElementById('status');
  const fill = document.getElementById('fill');
  const notice = document.getElementById('notice');
  const canvas = document.getElementById('canvas');

  // The page's own words, in the app's language: the one chosen in the app
  // (language.txt in the data folder, once the data is read), else the
  // browser's, as the app itself starts.
  const WORDS = {
    en: {
      loading: 'Loading…',
      notStored: 'This browser could not store the last change; it will be lost when the page closes.',
      noStorage: 'This browser keeps no storage for the app: characters will not be kept.',
      noCopy: 'The browser did not allow copying the picture.',
    },
    es: {
      loading: 'Cargando…',
      notStored: 'Este navegador no pudo guardar el último cambio; se perderá al cerrar la página.',
      noStorage: 'Este navegador no guarda datos para la app: los personajes no se conservarán.',
      noCopy: 'El navegador no permitió copiar la imagen.',
    },
  };
  function say(key) {
    let lang = '';
    try { lang = FS.readFile('/data/language.txt', { encoding: 'utf8' }).trim(); } catch (e) { /* not chosen */ }
    if (!WORDS[lang]) lang = (navigator.language || 'en').slice(0, 2).toLowerCase();
    return (WORDS[lang] || WORDS.en)[key];
  }
  statusEl.textContent = say('loading');

  function showNotice(text) {
    notice.textContent = text;
    notice.style.display = 'block';
  }

  // Persistent storage: the data folder is copied to IndexedDB after every
  // durable write (the C library's fsync lands in tavrelo.persist). The copy
  // starts after the current task, once the whole commit is written; requests
  // that arrive while one runs are folded into one more copy after it. A file
  // that vanished during a copy (a journal deleted by the next commit) makes
  // it run again; storage that refuses the copy is reported to the user.
  let syncing = false, again = false, scheduled = false, retries = 0, dirty = false;
  function persist() {
    if (!holding) return;  // another tab holds the data: this copy is never stored
    if (syncing) { again = true; return; }
    if (scheduled) return;
    scheduled = true;
    setTimeout(runSync, 0);
  }
  function runSync() {
    scheduled = false;
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err && err instanceof FS.ErrnoError && retries < 5) {
        retries++;
        again = true;
      } else if (err) {
        console.error('tavrelo: storage sync failed', err);
        showNotice(say('notStored'));
      } else {
        retries = 0;
      }
      if (again) { again = false; persist(); }
    });
  }

  // One tab at a time: every tab keeps its own copy of the data folder in
  // memory, so two at once would each store theirs over the other's. The tab
  // holding the Web Lock "tavrelo-data" uses the data; another one starts
  // anyway and queues for the lock, and its app shows the waiting screen
  // (the store reports itself in use, see platform/prefs/StoreLock). When
  // the first tab closes, the lock comes over: the data is read from storage
  // again, so this tab goes on with what the other one left, and only then
  // does the app's store open. Without Web Locks (an old browser) nothing
  // guards the data, as before.
  let holding = false;
  function lockHeld(yes) {
    holding = yes;
    if (window.tavrelo.ready) Module._tavrelo_data_lock_held(yes ? 1 : 0);
  }
  // `read(done)` reads the stored data into memory and calls done().
  function takeDataLock(read) {
    if (!navigator.locks || !navigator.locks.request) { lockHeld(true); read(function () {}); return; }
    navigator.locks.request('tavrelo-data', { ifAvailable: true }, function (lock) {
      if (lock) {
        lockHeld(true);
        read(function () {});
        return new Promise(function () {});  // held until the tab closes
      }
      const firstRead = new Promise(function (resolve) { read(resolve); });
      navigator.locks.request('tavrelo-data', function () {
        return firstRead.then(function () { return new Promise(function () {
          FS.syncfs(true, function (err) {
            if (err) console.error('tavrelo: cannot read stored data', err);
            try { FS.mkdir('/data/album'); } catch (e) { /* already there */ }
            albumKnown = null;  // the other tab's pictures were offered there
            offerNewPictures();
            lockHeld(true);
          });
        }); });
      });
      return null;
    }).catch(function (e) {
      console.warn('tavrelo: no data lock', e);
      lockHeld(true);
      read(function () {});
    });
  }

  window.tavrelo = {
    persist: persist,
    syncing: function () { return syncing || again || scheduled; },
    holdsData: function () { return holding; },
    ready: false,
  };

  // ?scene=Editor starts in that scene (measurements, tests).
  const args = ['--data-dir', '/data', '--gallery-dir', '/data/album'];
  const scene = new URLSearchParams(location.search).get('scene');
  if (scene && /^[A-Za-z]+$/.test(scene)) args.push('--scene', scene);

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [function () {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('tavrelo-storage');
      takeDataLock(function (done) {
        FS.syncfs(true, function (err) {
          if (err) {
            console.error('tavrelo: cannot read stored data', err);
            showNotice(say('noStorage'));
          }
          try { FS.mkdir('/data/album'); } catch (e) { /* already there */ }
          Module.removeRunDependency('tavrelo-storage');
          done();
        });
      });
    }],
    onRuntimeInitialized: function () {
      // Files the app writes without an fsync (pictures, thumbnails,
      // backgrounds: written whole, then renamed into place) are copied to
      // storage at their rename, and anything else written within a second.
      const rename = FS.rename, write = FS.write;
      FS.rename = function () { const r = rename.apply(FS, arguments); persist(); return r; };
      FS.write = function () { dirty = true; return write.apply(FS, arguments); };
      setInterval(function () { if (dirty) { dirty = false; persist(); } }, 1000);
      // A phone may end a page it hid without warning: what is written goes
      // to storage as soon as the page is hidden, not a second later.
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'hidden' && dirty) { dirty = false; persist(); }
      });
      document.getElementById('loading').style.display = 'none';
      window.tavrelo.ready = true;
      Module._tavrelo_data_lock_held(holding ? 1 : 0);
      offerNewPictures();
    },
    setStatus: function (text) {
      // "Downloading data... (12/34)"
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) {
        const pct = Math.round(100 * Number(m[1]) / Number(m[2]));
        fill.style.width = pct + '%';
        statusEl.textContent = say('loading') + ' ' + pct + '%';
      } else if (text) {
        statusEl.textContent = say('loading');  // the loader's own words are English
      }
    },
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
  };

  // Sound may start only after a user gesture: resume SDL's audio then.
  function resumeAudio() {
    const sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (ev) {
    window.addEventListener(ev, resumeAudio, { capture: true, passive: true });
  });

  // The page never scrolls or zooms under the fingers.
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  // The phone's on-screen keyboard: while the app edits text, a hidden field
  // holds the focus so the keyboard opens; what it types goes to the app.
  const keys = document.getElementById('keys');
  function textActive() {
    return window.tavrelo.ready && Module._tavrelo_text_active && Module._tavrelo_text_active() !== 0;
  }
  function typeText(s) {
    const n = lengthBytesUTF8(s) + 1, p = Module._malloc(n);
    stringToUTF8(s, p, n);
    Module._tavrelo_type_text(p);
    Module._free(p);
  }
  // The field keeps one space before the caret: a phone's keyboard sends
  // its backspace as an edit of the field, which an empty field never gets.
  // A word the keyboard is still composing (suggestions, accents) is typed
  // once, when it is committed, not at every change of it.
  const KEEP = ' ';
  let composing = false;
  function resetKeys() {
    keys.value = KEEP;
    keys.setSelectionRange(KEEP.length, KEEP.length);
  }
  keys.addEventListener('focus', resetKeys);
  keys.addEventListener('compositionstart', function () { composing = true; });
  keys.addEventListener('compositionend', function (e) {
    composing = false;
    if (e.data) typeText(e.data);
    resetKeys();
  });
  keys.addEventListener('input', function (e) {
    if (composing || e.isComposing) return;
    if (e.inputType === 'deleteContentBackward') Module._tavrelo_type_key(8);
    else if (e.data) typeText(e.data);
    resetKeys();
  });
  keys.addEventListener('keydown', function (e) {
    // Keys a keyboard sends as keys (a desktop's, a phone's Enter) reach the
    // app through SDL's listeners on the window; this field turns only the
    // on-screen keyboard's text and edits into input, never a key twice.
    if (e.key === 'Enter') e.preventDefault();
  });
  window.addEventListener('pointerup', function (e) {
    if (e.pointerType === 'mouse') return;
    setTimeout(function () {
      if (textActive()) keys.focus({ preventScroll: true });
      else if (document.activeElement === keys) keys.blur();
    }, 50);
  });

  // The clipboard: the app reads the page's copy of it (a paste event's text,
  // or the clipboard read at the user's last touch when the browser allows).
  function clipboardSeen(text) {
    if (!window.tavrelo.ready || typeof text !== 'string') return;
    const n = lengthBytesUTF8(text) + 1, p = Module._malloc(n);
    stringToUTF8(text, p, n);
    Module._tavrelo_clipboard_seen(p);
    Module._free(p);
  }
  document.addEventListener('paste', function (e) {
    clipboardSeen(e.clipboardData && e.clipboardData.getData('text/plain'));
  });
  window.addEventListener('pointerdown', function () {
    if (!navigator.clipboard || !navigator.clipboard.readText || !navigator.permissions) return;
    // Only when already allowed: no permission prompt on every touch.
    navigator.permissions.query({ name: 'clipboard-read' }).then(function (st) {
      if (st.state === 'granted') return navigator.clipboard.readText().then(clipboardSeen);
    }).catch(function () { /* not offered by this browser */ });
  }, { capture: true, passive: true });

  // Files dropped on the page (a background picture, a character file) are
  // written under /data/dropped and handed to the app as a dropped file.
  let dropped = 0;
  function giveFile(file, dir) {
    return file.arrayBuffer().then(function (buf) {
      try { FS.mkdir(dir); } catch (e) { /* already there */ }
      const name = (++dropped) + '-' + file.name.replace(/[^A-Za-z0-9._-]/g, '_');
      const path = dir + '/' + name;
      FS.writeFile(path, new Uint8Array(buf));
      const n = lengthBytesUTF8(path) + 1, p = Module._malloc(n);
      stringToUTF8(path, p, n);
      Module._tavrelo_drop_file(p);
      Module._free(p);
    });
  }
  window.tavrelo.giveFile = giveFile;

  // The app's picker: the browser's file chooser; the chosen file is copied
  // under /data/picked and its path answered, a closed chooser cancels.
  function answerPick(path) {
    if (path === null) { Module._tavrelo_pick_answer(0); return; }
    const n = lengthBytesUTF8(path) + 1, p = Module._malloc(n);
    stringToUTF8(path, p, n);
    Module._tavrelo_pick_answer(p);
    Module._free(p);
  }
  window.tavrelo.pickFile = function (accept) {
    const input = document.createElement('input');
    input.type = 'file';
    if (accept) input.accept = accept;
    input.addEventListener('change', function () {
      const f = input.files && input.files[0];
      if (!f) { answerPick(null); return; }
      f.arrayBuffer().then(function (buf) {
        try { FS.mkdir('/data/picked'); } catch (e) { /* already there */ }
        const path = '/data/picked/' + (++dropped) + '-' + f.name.replace(/[^A-Za-z0-9._-]/g, '_');
        FS.writeFile(path, new Uint8Array(buf));
        answerPick(path);
      }, function () { answerPick(null); });
    });
    input.addEventListener('cancel', function () { answerPick(null); });
    input.click();
  };
  window.addEventListener('dragover', function (e) { e.preventDefault(); });
  window.addEventListener('drop', function (e) {
    e.preventDefault();
    if (!window.tavrelo.ready || !e.dataTransfer) return;
    Array.from(e.dataTransfer.files).forEach(function (f) { giveFile(f, '/data/dropped'); });
  });

  // Pictures and GIFs the app saves into its album (kept in browser storage)
  // are also handed to the user as downloads.
  let albumKnown = null;
  function albumFiles() {
    try {
      return FS.readdir('/data/album').filter(function (n) { return /^[^.].*\.(jpe?g|png|gif)$/i.test(n); });
    } catch (e) { return []; }
  }
  function offerNewPictures() {
    if (!window.tavrelo.ready) return;
    const now = albumFiles();
    if (albumKnown === null) { albumKnown = new Set(now); return; }
    now.filter(function (n) { return !albumKnown.has(n); }).forEach(function (n) {
      albumKnown.add(n);
      const bytes = FS.readFile('/data/album/' + n);
      const type = /gif$/i.test(n) ? 'image/gif' : /png$/i.test(n) ? 'image/png' : 'image/jpeg';
      const url = URL.createObjectURL(new Blob([bytes], { type: type }));
      const a = document.createElement('a');
      a.href = url;
      a.download = n;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
    });
  }
  window.tavrelo.offerNewPictures = offerNewPictures;
  setInterval(offerNewPictures, 1000);

  // Sharing: the system's share sheet with the picture where the browser
  // has one for files (answers true: the app shows nothing more); else the
  // picture is downloaded and the app opens its own sheet.
  window.tavrelo.share = function (path, title, text) {
    let bytes;
    try { bytes = FS.readFile(path); } catch (e) { return false; }
    const name = path.split('/').pop();
    const file = new File([bytes], name, { type: /png$/i.test(name) ? 'image/png' : 'image/jpeg' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: title, text: text }).catch(function (e) {
        if (e.name !== 'AbortError') console.warn('tavrelo: share failed', e);
      });
      return true;
    }
    const url = URL.createObjectURL(file);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
    return false;
  };

  // "Copy picture": browsers' clipboards take PNG, so the JPEG is drawn
  // into a canvas and written as PNG (the promise keeps the user's gesture).
  window.tavrelo.canCopyPicture = function () {
    return !!(navigator.clipboard && navigator.clipboard.write && window.ClipboardItem);
  };
  window.tavrelo.copyPicture = function (path) {
    if (!window.tavrelo.canCopyPicture()) return false;
    let bytes;
    try { bytes = FS.readFile(path); } catch (e) { return false; }
    const png = createImageBitmap(new Blob([bytes], { type: 'image/jpeg' })).then(function (bmp) {
      const c = document.createElement('canvas');
      c.width = bmp.width;
      c.height = bmp.height;
      c.getContext('2d').drawImage(bmp, 0, 0);
      return new Promise(function (resolve) { c.toBlob(resolve, 'image/png'); });
    });
    navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]).catch(function (e) {
      console.warn('tavrelo: picture not copied', e);
      showNotice(say('noCopy'));
      setTimeout(function () { notice.style.display = 'none'; }, 4000);
    });
    return true;
  };

  // The files that arrive after the first frame (late.json: the larger
  // sprite packs, the full fonts, the music), fetched a few at a time in the
  // list's order once the app has drawn its first frame, written into the
  // file system and announced to the app, which draws what waited for them.
  // A thin bar at the top shows how far they are. A file that cannot be
  // fetched is tried again a little later (the app keeps showing it as
  // loading meanwhile).
  const late = { total: 0, done: 0, bytes: 0, arrived: 0, started: false, complete: false, failed: 0 };
  window.tavrelo.late = late;
  const lateBar = document.getElementById('late');
  function showLate() {
    if (!lateBar) return;
    lateBar.style.display = late.complete ? 'none' : 'block';
    lateBar.firstElementChild.style.width = (late.total ? Math.round(100 * late.arrived / late.total) : 0) + '%';
  }
  function fetchLate(list) {
    late.total = list.reduce(function (n, f) { return n + f.bytes; }, 0);
    let next = 0, running = 0;
    showLate();
    function one(f, tries) {
      running++;
      fetch('res/' + f.path).then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      }).then(function (buf) {
        const path = '/res/' + f.path;
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, new Uint8Array(buf));
        Module._tavrelo_files_arrived();
        late.done++;
        late.arrived += f.bytes;
        running--;
        showLate();
        pump();
      }, function (e) {
        running--;
        late.failed++;
        console.warn('tavrelo: ' + f.path + ' not fetched yet', e);
        setTimeout(function () { one(f, tries + 1); }, Math.min(30000, 1000 * Math.pow(2, tries)));
      });
    }
    function pump() {
      while (running < 4 && next < list.length) one(list[next++], 0);
      if (late.done === list.length && !late.complete) {
        late.complete = true;
        late.completeAt = performance.now();
        showLate();
        registerOffline();
      }
    }
    pump();
  }
  function startLate() {
    if (late.started) return;
    if (!window.tavrelo.ready || !(Module._tavrelo_frames_drawn() > 0)) {
      requestAnimationFrame(startLate);
      return;
    }
    late.started = true;
    // The first frame is on screen; the next ones (the editor settling) come first.
    setTimeout(function () {
      fetch('late.json').then(function (r) { return r.json(); }).then(fetchLate, function (e) {
        console.warn('tavrelo: no list of later files', e);
        registerOffline();
      });
    }, 150);
  }
  requestAnimationFrame(startLate);

  // The offline copy is made once everything has arrived, so that its
  // download does not compete with the first screen's.
  function registerOffline() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('tavrelo: no offline copy', e); });
    }
  }
})();
