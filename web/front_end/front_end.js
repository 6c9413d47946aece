// The browser's side of the web front end, run before the program's module: what the program's C++ code
// asks of the page through Module.gas* (drawing a frame's batch, measuring text, sounds, the setting, new
// tabs, the animation frames, the speed dialog's element) and the page's events passed on to it. It decides
// nothing; the program's core does.
(() => {
  const kWindowWidth = 1016;
  const kMaxScale = 2;
  const windowElement = () => document.getElementById("window");

  // ---- Drawing: one batch per frame or user action, read as web/front_end/draw_batch.h writes it.
  const canvases = new Map();
  const masks = new Map();
  const stamps = new Map();
  const colourText = (n) => "#" + n.toString(16).padStart(6, "0");

  Module.gasAddCanvas = (id, canvas) => {
    canvases.set(id, { canvas, context: canvas.getContext("2d", { alpha: false }), scale: 1 });
  };
  Module.gasForgetCanvas = (id) => canvases.delete(id);

  // A disc's device pixels in its colours, made once per radius, density and colour pair. The stamps of one
  // radius and density are found by a number made of the two colours, so that a frame's hundreds of discs
  // make no strings to look them up.
  const kColourRange = 0x1000000;
  function stampsOf(radius, scale) {
    const key = `${radius}/${scale}`;
    let found = stamps.get(key);
    if (!found) {
      found = new Map();
      stamps.set(key, found);
    }
    return found;
  }
  function makeStamp(spans, side, fill, outline) {
    const stamp = document.createElement("canvas");
    stamp.width = side;
    stamp.height = side;
    const context = stamp.getContext("2d");
    const image = context.createImageData(side, side);
    // Emscripten's optimizer reads no destructuring: the spans are read by index.
    for (const span of spans) {
      const colour = span[3] ? outline : fill;
      for (let i = (span[1] * side + span[0]) * 4, end = i + span[2] * 4; i < end; i += 4) {
        image.data[i] = colour >> 16;
        image.data[i + 1] = (colour >> 8) & 0xff;
        image.data[i + 2] = colour & 0xff;
        image.data[i + 3] = 255;
      }
    }
    context.putImageData(image, 0, 0);
    return stamp;
  }

  Module.gasDraw = (numbers, joinedTexts) => {
    const texts = joinedTexts.split("\0");
    let t = 0;
    let i = 0;
    let c = null;
    const next = () => numbers[i++];
    while (i < numbers.length) {
      const op = next();
      if (op === 0) {
        c = canvases.get(next());
        continue;
      }
      const g = c.context;
      switch (op) {
        case 1: {  // resize
          const width = next(), height = next(), scale = next();
          c.canvas.width = width * scale;
          c.canvas.height = height * scale;
          c.scale = scale;
          g.setTransform(scale, 0, 0, scale, 0, 0);
          g.fillStyle = "#ffffff";
          g.fillRect(0, 0, width, height);
          break;
        }
        case 2:  // clear
          g.fillStyle = colourText(next());
          g.fillRect(0, 0, c.canvas.width / c.scale, c.canvas.height / c.scale);
          break;
        case 3: {  // fill
          const left = next(), top = next(), width = next(), height = next();
          g.fillStyle = colourText(next());
          g.fillRect(left, top, width, height);
          break;
        }
        case 4: {  // outline, centred on the outermost cells
          const left = next(), top = next(), width = next(), height = next();
          g.strokeStyle = colourText(next());
          g.lineWidth = next();
          g.strokeRect(left + 0.5, top + 0.5, width - 1, height - 1);
          break;
        }
        case 5: {  // line
          const x1 = next(), y1 = next(), x2 = next(), y2 = next();
          g.strokeStyle = colourText(next());
          g.lineWidth = next();
          g.lineCap = "round";
          g.beginPath();
          g.moveTo(x1, y1);
          g.lineTo(x2, y2);
          g.stroke();
          break;
        }
        case 6: {  // a disc's mask
          const radius = next(), scale = next(), count = next();
          const spans = [];
          for (let k = 0; k < count; ++k) spans.push([next(), next(), next(), next()]);
          masks.set(`${radius}/${scale}`, spans);
          break;
        }
        case 7: {  // discs, stamped at whole device pixels without smoothing
          const radius = next(), scale = next(), count = next();
          const made = stampsOf(radius, scale);
          g.save();
          g.setTransform(1, 0, 0, 1, 0, 0);
          g.imageSmoothingEnabled = false;
          for (let k = 0; k < count; ++k) {
            const x = next(), y = next(), fill = next(), outline = next();
            const colours = fill * kColourRange + outline;
            let stamp = made.get(colours);
            if (!stamp) {
              stamp = makeStamp(masks.get(`${radius}/${scale}`), 2 * radius * scale, fill, outline);
              made.set(colours, stamp);
            }
            g.drawImage(stamp, (x - radius) * scale, (y - radius) * scale);
          }
          g.restore();
          break;
        }
        case 8: {  // text at its baseline
          const x = next(), y = next();
          g.fillStyle = colourText(next());
          g.font = texts[t++];
          g.textBaseline = "alphabetic";
          g.fillText(texts[t++], x, y);
          break;
        }
        default:
          throw new Error(`unknown drawing operation ${op}`);
      }
    }
  };

  // ---- Text measures, in CSS pixels.
  const measuring = document.createElement("canvas").getContext("2d");
  Module.gasTextAdvance = (font, text) => {
    measuring.font = font;
    return measuring.measureText(text).width;
  };
  Module.gasTextCell = (font) => {
    measuring.font = font;
    const size = Number(/(\d+)px/.exec(font)[1]);
    const m = measuring.measureText("Ag国");
    // Browsers without the font's box measures get a CJK face's usual proportions.
    const ascent = typeof m.fontBoundingBoxAscent === "number" ? m.fontBoundingBoxAscent : size * 0.88;
    const descent = typeof m.fontBoundingBoxDescent === "number" ? m.fontBoundingBoxDescent : size * 0.24;
    return [ascent, ascent + descent];
  };
  // How far the text's glyphs set ink from its origin on the baseline: left, right, up and down; null where
  // the browser does not measure it.
  Module.gasTextInk = (font, text) => {
    measuring.font = font;
    const m = measuring.measureText(text);
    if (typeof m.actualBoundingBoxAscent !== "number") return null;
    return [m.actualBoundingBoxLeft, m.actualBoundingBoxRight, m.actualBoundingBoxAscent, m.actualBoundingBoxDescent];
  };

  // ---- The density the canvases are drawn at: device pixels per window pixel, whole, at most 2.
  function canvasScale() {
    const shown = windowElement().getBoundingClientRect().width / kWindowWidth || 1;
    return Math.min(kMaxScale, Math.max(1, Math.ceil(window.devicePixelRatio * shown - 0.05)));
  }
  Module.gasCanvasScale = canvasScale;
  let scaleShown = 0;
  const followScale = () => {
    const scale = canvasScale();
    if (scaleShown && scale !== scaleShown && Module.gasRescale) Module.gasRescale(scale);
    scaleShown = scale;
  };
  for (const event of ["resize", "fullscreenchange", "webkitfullscreenchange"]) {
    window.addEventListener(event, followScale);
    document.addEventListener(event, followScale);
  }

  // ---- The user's actions on the controls, passed to the program by the control's id.
  Module.gasWire = (element, target, kind, id) => {
    target.addEventListener("focus", () => Module.gasFocused(id));
    switch (kind) {
      case "button":
      case "label":
        element.addEventListener("click", () => Module.gasClicked(id));
        break;
      case "option":
        target.addEventListener("click", () => Module.gasClicked(id));
        break;
      case "textbox":
        // An input method's text is typing once committed; a real run takes none.
        target.addEventListener("compositionstart", () => {
          if (Module.gasDiscardsTyping()) target.blur();
        });
        target.addEventListener("beforeinput", (event) => {
          if (Module.gasDiscardsTyping() && event.inputType.startsWith("insert")) event.preventDefault();
        });
        target.addEventListener("input", (event) => {
          if (!event.isComposing) Module.gasEdited(id, target.value);
        });
        target.addEventListener("compositionend", () => Module.gasEdited(id, target.value));
        break;
      case "scrollbar":
        target.addEventListener("input", () => Module.gasScrollMoved(id, Number(target.value), false));
        target.addEventListener("change", () => Module.gasScrollMoved(id, Number(target.value), true));
        // The arrow buttons step by the bar's small change, as a move and its release.
        for (const button of element.querySelectorAll("button")) {
          const direction = button.className === "gas-step-up" ? 1 : -1;
          button.addEventListener("click", () => {
            const step = Number(target.dataset.smallChange || 1) * direction;
            const value = Math.min(Number(target.max), Math.max(Number(target.min), Number(target.value) + step));
            if (value === Number(target.value)) return;
            target.value = String(value);
            Module.gasScrollMoved(id, value, false);
            Module.gasScrollMoved(id, value, true);
          });
        }
        break;
      case "picture": {
        // A press at a pixel of the interior, and a click where the press is released over the box.
        let pressed = false;
        const interiorPoint = (event) => {
          const r = target.getBoundingClientRect();
          return [(event.clientX - r.left) * target.offsetWidth / r.width,
                  (event.clientY - r.top) * target.offsetHeight / r.height];
        };
        target.addEventListener("pointerdown", (event) => {
          if (event.button !== 0) return;
          pressed = true;
          const at = interiorPoint(event);
          Module.gasPressed(id, at[0], at[1], event.pointerType === "touch");
        });
        target.addEventListener("pointerup", (event) => {
          const at = interiorPoint(event);
          const inside = at[0] >= 0 && at[1] >= 0 && at[0] < target.offsetWidth && at[1] < target.offsetHeight;
          if (pressed && inside) Module.gasClicked(id);
          pressed = false;
        });
        target.addEventListener("pointercancel", () => { pressed = false; });
        break;
      }
      default:
        break;
    }
  };

  // ---- Keys: the window previews every key of the page, as the desktop window does.
  let dialogOpen = false;
  document.addEventListener("keydown", (event) => {
    if (event.isComposing || event.keyCode === 229 || !Module.gasKeyDown) return;
    if (dialogOpen) {
      if (event.key === "Escape") {
        event.preventDefault();
        Module.gasDialogClosed();
      }
      return;
    }
    if (Module.gasKeyDown(event.code, event.key, event.ctrlKey)) {
      event.preventDefault();
      event.stopPropagation();
    }
  }, true);

  // ---- The speed dialog: modal over the window, a title bar with its close control above its client area.
  Module.gasOpenDialog = (container, title, left, top, width, height) => {
    const modal = document.createElement("div");
    modal.className = "gas-modal";
    const dialog = document.createElement("div");
    dialog.className = "gas-dialog";
    dialog.setAttribute("role", "dialog");
    dialog.setAttribute("aria-label", title);
    dialog.style.left = `${left}px`;
    dialog.style.top = `${top}px`;
    const bar = document.createElement("div");
    bar.className = "gas-dialog-title";
    const caption = document.createElement("span");
    caption.textContent = title;
    const close = document.createElement("button");
    close.type = "button";
    close.className = "gas-dialog-close";
    close.setAttribute("aria-label", "閉じる");
    close.textContent = "×";
    close.addEventListener("click", () => Module.gasDialogClosed());
    bar.append(caption, close);
    const client = document.createElement("div");
    client.className = "gas-dialog-client";
    client.style.width = `${width}px`;
    client.style.height = `${height}px`;
    dialog.append(bar, client);
    modal.append(dialog);
    container.append(modal);
    dialogOpen = true;
    return dialog;
  };
  Module.gasCloseDialog = (dialog) => {
    dialog.parentElement.remove();
    dialogOpen = false;
  };

  // ---- Animation frames, requested only while the frame clock ticks and the page is visible; a page shown
  // again resumes where it stood, since the frame clock drops what it owes beyond a few redraws.
  let ticking = false;
  let request = 0;
  function schedule() {
    if (ticking && !document.hidden) {
      if (!request) request = requestAnimationFrame(frame);
    } else if (request) {
      cancelAnimationFrame(request);
      request = 0;
    }
  }
  function frame() {
    request = 0;
    Module.gasFrame();
    schedule();
  }
  Module.gasTicking = (on) => {
    ticking = on;
    schedule();
  };
  // Whether a frame is requested, as the browser tests read it.
  Module.gasFrameRequested = () => request !== 0;
  document.addEventListener("visibilitychange", schedule);

  // ---- Sounds through Web Audio, unlocked at the first gesture and again after the system interrupts it.
  let audio = null;
  const waves = new Map();
  const buffers = new Map();
  // The sounds asked for, latest last, as the browser tests read them; a long run keeps only the latest.
  const kSoundsKept = 64;
  const playing = new Set();
  Module.gasSoundsPlayed = [];
  function unlockAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!audio) audio = new Context();
    if (audio.state !== "running") Promise.resolve(audio.resume()).catch(() => {});
  }
  for (const event of ["pointerdown", "keydown", "touchend"]) document.addEventListener(event, unlockAudio, true);
  Module.gasDefineSound = (kind, samples, rate) => waves.set(kind, { samples: samples.slice(), rate });
  Module.gasPlaySound = (kind) => {
    Module.gasSoundsPlayed.push(kind);
    if (Module.gasSoundsPlayed.length > kSoundsKept) Module.gasSoundsPlayed.shift();
    if (!audio || audio.state !== "running") return;
    let buffer = buffers.get(kind);
    if (!buffer) {
      const wave = waves.get(kind);
      buffer = audio.createBuffer(1, wave.samples.length, wave.rate);
      buffer.getChannelData(0).set(wave.samples);
      buffers.set(kind, buffer);
    }
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.onended = () => playing.delete(source);
    playing.add(source);
    source.start();
  };
  Module.gasStopSounds = () => {
    for (const source of playing) source.stop();
    playing.clear();
  };

  // ---- The setting, kept per program; storage a browser refuses (a private window, a policy) keeps nothing.
  Module.gasLoadSetting = (key) => {
    try {
      return localStorage.getItem(key);
    } catch (error) {
      return null;
    }
  };
  Module.gasSaveSetting = (key, text) => {
    try {
      localStorage.setItem(key, text);
      return true;
    } catch (error) {
      return false;
    }
  };

  // ---- An address in a new tab; where the pop-up is blocked, the address is shown to open by hand.
  function showAddress(address) {
    const shown = document.getElementById("address-notice");
    if (shown) shown.remove();
    const notice = document.createElement("div");
    notice.id = "address-notice";
    notice.className = "gas-notice";
    notice.setAttribute("role", "alert");
    const link = document.createElement("a");
    link.href = address;
    link.target = "_blank";
    link.rel = "noopener";
    link.textContent = address;
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = "閉じる";
    close.addEventListener("click", () => notice.remove());
    notice.append("新しいタブを開けませんでした。次のアドレスを開いてください：", link, close);
    windowElement().append(notice);
  }
  Module.gasOpenAddress = (address) => {
    let tab = null;
    try {
      tab = window.open(address, "_blank");
    } catch (error) {
      tab = null;
    }
    if (!tab) {
      showAddress(address);
      return false;
    }
    try {
      tab.opener = null;
    } catch (error) {}
    return true;
  };

  // ---- Ending the program returns to the index page.
  Module.gasEndProgram = () => {
    Module.gasTicking(false);
    location.assign("index.html");
  };

  const started = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = () => {
    scaleShown = canvasScale();
    if (started) started();
  };
})();
