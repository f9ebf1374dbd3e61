// Starts Vitanor in the page: shows the download's progress, runs the wasm program with the
// bundled fonts loaded first, and keeps the canvas and the page's controls in step with its
// scene. Frames come from requestAnimationFrame only while the scene moves by itself.
import { Controls } from './controls.js';
import { Painter, Pictures } from './draw.js';
import { Mirror } from './mirror.js';
import { firstPictures, laterPictures, programFiles } from './program-files.js';
import { SettingsMirror, pageStorage } from './settings.js';
import { measure } from './text.js';

const loading = document.getElementById('loading');
const progressBar = document.getElementById('progress');
const message = document.getElementById('message');
const stage = document.getElementById('stage');
const dragDistance = 8;

function fail(text) {
  progressBar.hidden = true;
  message.textContent = text;
}

function fetched(name) {
  return fetch(name).then((response) => {
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    return response;
  });
}

// Downloads the program's files side by side; the bar shows the share of their bytes received.
// The bytes are counted as the page receives them, decompressed, against the sizes the build
// recorded: the length a server sends is that of the compressed body. The wasm compiles while it
// arrives, from the response itself, which lets the browser keep the compiled code beside the
// cached file, so that a later visit need not compile it again. The loader runs from its own
// address, so that the browser compiles it as it arrives and keeps its compiled code for later
// visits (a script made of fetched bytes gets neither); it counts whole once it has run.
function download(files) {
  const total = files.script.size + files.wasm.size + files.data.size;
  let got = 0;
  const count = (bytes) => {
    got += bytes;
    progressBar.value = Math.min(1, got / total);
  };
  const read = async (body) => {
    const reader = body.getReader();
    const chunks = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      count(value.length);
    }
    return new Blob(chunks).arrayBuffer();
  };
  const loader = new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = files.script.name;
    script.onload = () => {
      count(files.script.size);
      resolve();
    };
    script.onerror = () => reject(new Error(`${files.script.name}: not loaded`));
    document.head.appendChild(script);
  });
  const wasm = fetched(files.wasm.name).then((response) => {
    const counted = read(response.clone().body);
    return Promise.all([compile(response, counted), counted]).then(([module]) => module);
  });
  const data = fetched(files.data.name).then((response) => read(response.body));
  return Promise.all([loader, wasm, data]);
}

// A host that sends the wasm under another type than application/wasm refuses streaming
// compilation; the bytes then compile once they are all there.
async function compile(response, bytes) {
  if (typeof WebAssembly.compileStreaming === 'function') {
    try {
      return await WebAssembly.compileStreaming(response);
    } catch (error) {
      console.warn(`compiling the program from its bytes: ${error.message}`);
    }
  }
  return WebAssembly.compile(await bytes);
}

async function loadFonts(fs) {
  const faces = [['VitanorSans-Regular.woff2', '400'], ['VitanorSans-Bold.woff2', '700']].map(([file, weight]) =>
    new FontFace('Vitanor Sans', fs.readFile(`/resources/fonts/${file}`), { weight }));
  for (const face of faces) document.fonts.add(await face.load());
}

function setThemeColour(colour) {
  document.querySelector('meta[name=theme-color]').content = colour;
}

// The program's functions, by object id.
function programOf(module) {
  const call = (name, types, args) => module.ccall(name, null, types, args);
  return {
    open: (locale, w, h) => module.ccall('vitanor_open', 'number', ['string', 'number', 'number'], [locale, w, h]),
    resize: (w, h) => module._vitanor_resize(w, h),
    frame: (seconds) => module._vitanor_frame(seconds) !== 0,
    describe: () => JSON.parse(module.UTF8ToString(module._vitanor_describe())),
    revision: () => module._vitanor_revision(),
    activate: (id) => module._vitanor_activate(id),
    focus: (id) => module._vitanor_focus(id),
    choose: (id, index) => module._vitanor_choose(id, index),
    slide: (id, value) => module._vitanor_slide(id, value),
    slideAt: (id, x, w, h) => module._vitanor_slide_at(id, x, w, h),
    type: (id, text) => call('vitanor_type', ['number', 'string'], [id, text]),
    erase: (id, forward) => module._vitanor_erase(id, forward ? 1 : 0),
    finishEditing: (id) => module._vitanor_finish_editing(id),
    moveCaret: (id, position, extend) => module._vitanor_move_caret(id, position, extend ? 1 : 0),
    press: (id) => module._vitanor_press(id),
    drag: (dx, dy) => module._vitanor_drag(dx, dy) !== 0,
    release: () => module._vitanor_release(),
    wheel: (id, dx, dy) => module._vitanor_wheel(id, dx, dy),
    key: (key, event, ownsMoves) => module._vitanor_key(key, event.shiftKey ? 1 : 0, event.altKey ? 1 : 0,
      event.ctrlKey || event.metaKey ? 1 : 0, ownsMoves ? 1 : 0) !== 0,
    memoryBytes: () => module.HEAPU8.length,
  };
}

// The browser's number formats load their data on first use, which takes about 10 ms; the
// program asks for them as it opens, so they are woken while its files are still on their way.
function wakeNumberFormats(locale) {
  try {
    new Intl.NumberFormat(locale).format(0);
  } catch {
    // a tag the browser refuses: the program falls back as it would anyway
  }
}

// The loaded program, with the settings kept in the page copied in before it starts and the
// bundled fonts ready for its first layout.
async function loadProgram(settings, locale) {
  const downloaded = download(programFiles);
  wakeNumberFormats(locale);
  const [, wasm, data] = await downloaded;
  performance.mark('vitanor-downloaded');
  let instantiated = null;
  const ready = window.createVitanor({
    instantiateWasm: (imports, receive) => {
      instantiated = WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm));
      return {};
    },
    getPreloadedPackage: () => data,
    preRun: [(m) => {
      settings.restore(m.FS);
      // The pictures the page fetches when first shown are left out of the data; the program
      // finds each under its name all the same.
      for (const path of Object.keys(laterPictures)) {
        m.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        m.FS.writeFile(path, '');
      }
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    vitanorText: { measure },
    vitanorSettings: settings,
    vitanorSetThemeColour: setThemeColour,
  });
  await instantiated; // one refused would leave the loader waiting for ever
  const module = await ready;
  performance.mark('vitanor-started');
  await loadFonts(module.FS);
  performance.mark('vitanor-fonts');
  return module;
}

// The program's scene shown on the canvas and by the page's controls, once per change. An action
// the page's controls must follow at once (typing, a tap, a key) runs the frame that follows it
// (of no time: components of new objects start, routines due run) and describes and draws the
// scene there (`changed`); later frames draw only when they change it. A press or a drag, which
// no control follows, waits for the next frame (`changedSoon`); so does what only the page shows
// (the pressed shade, the caret). The first frame counts once every picture it shows is drawn.
function showScene(module, program, settings) {
  const mirror = new Mirror();
  // The caret shows while the page's field has the keyboard's focus.
  const state = {
    pressed: null, focus: 0, byId: mirror.byId, offsetWithin: (n, a) => mirror.offsetWithin(n, a),
    get look() { return mirror.look; },
    get caretShown() { return document.activeElement?.dataset.kind === 'input'; },
  };
  const stats = { frames: 0, refreshes: 0, draws: 0, firstFrame: null, drawsToFirstFrame: null };
  let frameScheduled = false;
  let lastFrame = null;
  let shownRevision = null;
  let redraw = false;
  const draw = () => {
    painter.draw(mirror.root, state);
    stats.draws += 1;
    if (stats.firstFrame === null && !painter.pictures.waiting) {
      stats.firstFrame = performance.now();
      stats.drawsToFirstFrame = stats.draws;
    }
  };
  // Pictures decoded together are drawn in one frame.
  const pictures = new Pictures((path) => module.FS.readFile(path), () => changedSoon(), laterPictures);
  const painter = new Painter(document.getElementById('scene'), pictures);
  const refresh = () => {
    const description = program.describe();
    mirror.merge(description);
    if ('announce' in description) controls.announce(description.announce);
    shownRevision = program.revision();
    state.focus = mirror.focus;
    draw();
    controls.update(mirror.placed(), mirror.focus);
    settings.save(module.FS);
    redraw = false;
    stats.refreshes += 1;
  };
  const requestFrame = () => {
    if (!frameScheduled) {
      frameScheduled = true;
      requestAnimationFrame(tick);
    }
  };
  const tick = (now) => {
    frameScheduled = false;
    const seconds = lastFrame === null ? 0 : Math.max(0, Math.min(0.1, (now - lastFrame) / 1000));
    const moving = program.frame(seconds);
    stats.frames += 1;
    if (program.revision() !== shownRevision) {
      refresh();
    } else if (redraw) {
      draw();
      redraw = false;
    }
    lastFrame = moving ? now : null;
    if (moving) requestFrame();
  };
  const changed = () => {
    program.frame(0);
    lastFrame = performance.now();
    refresh();
    requestFrame();
  };
  const changedSoon = () => {
    redraw = true;
    requestFrame();
  };
  const controls = new Controls(document.getElementById('controls'), program, changed,
    (id, x, y) => (mirror.byId.has(id) ? painter.caretIndex(mirror.byId.get(id), x, y, state) : 0));
  controls.layer.addEventListener('focusout', changedSoon);
  return { mirror, state, stats, painter, pictures, controls, changed, changedSoon, requestFrame };
}

// The app takes the part of the page the user sees. An on-screen keyboard shrinks the page
// (Chromium on Android, as the page's viewport asks) or only the visual viewport (iOS, which may
// also scroll the page under it); a zoomed visual viewport only magnifies. The field being
// typed into is then scrolled back into what is left.
function fitStage(view) {
  const fit = { top: 0 };
  fit.size = () => {
    const visual = window.visualViewport;
    const covered = visual && Math.abs(visual.scale - 1) < 0.01 && visual.height < window.innerHeight;
    const width = window.innerWidth;
    const height = covered ? visual.height : window.innerHeight;
    fit.top = covered ? visual.offsetTop : 0;
    stage.style.top = `${fit.top}px`;
    stage.style.height = `${height}px`;
    view.painter.resize(width, height, window.devicePixelRatio || 1);
    return { width, height };
  };
  return fit;
}

function followViewport(view, program, fit) {
  const relayout = () => {
    const { width, height } = fit.size();
    program.resize(width, height);
    view.changed();
    const field = view.controls.editedField;
    if (field !== null) {
      view.controls.scrollIntoView(field);
      view.changed();
    }
  };
  window.addEventListener('resize', relayout);
  window.visualViewport?.addEventListener('resize', relayout);
}

// Presses: the pressed control is shaded; a press that moves far enough drags the scroll view
// under it instead, and then clicks nothing. On a slider, a press that moves sideways, or a tap,
// moves the slider to the finger (its handle centred there); one that moves up or down
// scrolls, as it would beside the slider.
function followPresses(view, program, fit) {
  const { mirror, state, changedSoon } = view;
  const sliderAt = (node) => {
    for (let n = node; n; n = n.parent) {
      if (n.control) return n.control.kind === 'slider' && n.control.interactable ? n : null;
    }
    return null;
  };
  const slideTo = (slider, pageX) => program.slideAt(slider.i, pageX - mirror.offsetWithin(slider, null).x, slider.w, slider.h);
  let press = null;
  stage.addEventListener('pointerdown', (event) => {
    const hit = mirror.hit(event.clientX, event.clientY - fit.top);
    program.press(hit ? hit.i : 0);
    const control = event.target.closest?.('.control');
    state.pressed = control && control.dataset.kind !== 'input' && control.dataset.kind !== 'slider' ? Number(control.dataset.id) : null;
    press = { x: event.clientX, y: event.clientY, lastX: event.clientX, lastY: event.clientY, dragging: false,
      slider: sliderAt(hit), sliding: false, pointer: event.pointerId };
    changedSoon();
  }, true);
  stage.addEventListener('pointermove', (event) => {
    if (!press || event.pointerId !== press.pointer) return;
    const far = Math.abs(event.clientX - press.x) + Math.abs(event.clientY - press.y) >= dragDistance;
    if (!press.dragging && !press.sliding && !far) return;
    if (press.slider && !press.dragging && (press.sliding || Math.abs(event.clientX - press.x) > Math.abs(event.clientY - press.y))) {
      if (!press.sliding) stage.setPointerCapture(event.pointerId);
      press.sliding = true;
      slideTo(press.slider, event.clientX);
      changedSoon();
      return;
    }
    const dx = event.clientX - press.lastX;
    const dy = event.clientY - press.lastY;
    press.lastX = event.clientX;
    press.lastY = event.clientY;
    if (program.drag(dx, dy)) {
      press.dragging = true;
      state.pressed = null;
      stage.setPointerCapture(event.pointerId);
    }
    changedSoon();
  }, true);
  const endPress = (event) => {
    if (!press) return;
    if (event.type === 'pointerup' && press.slider && !press.sliding && !press.dragging) slideTo(press.slider, event.clientX);
    program.release();
    state.pressed = null;
    changedSoon();
  };
  stage.addEventListener('pointerup', endPress, true);
  stage.addEventListener('pointercancel', endPress, true);
  stage.addEventListener('click', (event) => {
    if (press && press.dragging) {
      event.stopPropagation();
      event.preventDefault();
    }
    press = null;
  }, true);
  stage.addEventListener('wheel', (event) => {
    const hit = mirror.hit(event.clientX, event.clientY - fit.top);
    if (hit) program.wheel(hit.i, event.deltaX, event.deltaY);
    event.preventDefault();
    changedSoon();
  }, { passive: false });
}

// The keys of the screen, in the order of the program's (ui::Key).
const screenKeys = ['Tab', 'Escape', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'];
// Fields, lists and sliders use the moving keys themselves.
const ownsMoveKeys = (element) => element instanceof HTMLInputElement || element instanceof HTMLSelectElement;

// The program decides what a key of the screen does, by the window's rules (an open side menu
// holds the keyboard); the page's focus then follows the program's.
function followKeys(view, program) {
  document.addEventListener('keydown', (event) => {
    const key = screenKeys.indexOf(event.key);
    if (key >= 0 && program.key(key, event, ownsMoveKeys(event.target))) {
      event.preventDefault();
      view.changed();
    }
  });
}

function showFailure(text) {
  stage.hidden = true;
  loading.hidden = false;
  fail(text);
}

async function start() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Bu brauzer WebAssembly-ni dəstəkləmir, ona görə Vitanor burada açıla bilmir. Brauzeri yeniləyin və ya başqa brauzerdə açın.');
    return;
  }
  // The number format is the browser's language's, or the one the address names (?locale=az-AZ),
  // as the window's --locale.
  const locale = new URLSearchParams(location.search).get('locale') || navigator.language || 'az-AZ';
  const settings = new SettingsMirror(pageStorage(window));
  window.addEventListener('storage', () => settings.pull());
  const module = await loadProgram(settings, locale);
  const program = programOf(module);
  const view = showScene(module, program, settings);
  // The main menu's pictures decode while the program opens, so that its first frame is drawn
  // once, with them.
  view.pictures.prepare(firstPictures);
  const fit = fitStage(view);
  const shown = fit.size();
  if (!program.open(locale, shown.width, shown.height)) {
    showFailure('Vitanor başlaya bilmədi.');
    return;
  }
  performance.mark('vitanor-opened');
  followViewport(view, program, fit);
  followPresses(view, program, fit);
  followKeys(view, program);
  // Shown and drawn once the pictures being decoded are in; those the scene asks for beyond them
  // (another theme's background) start decoding at this first drawing. The loading screen stays
  // until then.
  await view.pictures.settled();
  loading.hidden = true;
  stage.hidden = false;
  view.changed();
  window.vitanor = { stats: view.stats, mirror: view.mirror, program, painter: view.painter, state: view.state };
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

start().catch((error) => {
  console.error(error);
  fail('Vitanor yüklənə bilmədi. Şəbəkə bağlantısını yoxlayıb səhifəni yeniləyin.');
});
