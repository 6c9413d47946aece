// The three programs in headless Chromium, driven as a user drives them: start, the program's own main
// action, a refused count, the speed dialog, a molecule chosen by click and by touch, restart; checked in
// the controls' elements and in the canvases' pixels.
import assert from "node:assert/strict";
import process from "node:process";
import { after, before, describe, test } from "node:test";
import { chromium } from "playwright-core";
import { fileUrl, findDiscCentre, kBrowserTimeout, kPageTimeout, kStartButton } from "./pages.mjs";

const kChromium = process.env.GAS_CHROMIUM ?? "/usr/bin/chromium";
const kChromiumFlags = [
  "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--no-first-run", "--disable-quic", "--autoplay-policy=no-user-gesture-required",
  ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
];
const kViewport = { width: 1280, height: 800 };
// The sounds as the core numbers them (core/sound.h).
const kSound = { chimes: 0, ding: 1, notify: 2, tada: 3, beep: 4 };
// Long enough for a few dozen animation frames.
const kSettle = 400;

const control = (name) => `[data-control="${name}"]`;

let browser;

before(async () => {
  browser = await chromium.launch({ executablePath: kChromium, args: kChromiumFlags, timeout: kBrowserTimeout });
  console.log(`Chromium ${browser.version()} through playwright-core`);
});

after(async () => {
  await browser?.close();
});

async function openProgram(name, { touch = false } = {}) {
  const context = await browser.newContext({ viewport: kViewport, hasTouch: touch });
  const page = await context.newPage();
  page.setDefaultTimeout(kPageTimeout);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(fileUrl(name));
  await page.locator(kStartButton).waitFor();
  return { context, page, errors };
}

// How many device pixels of a picture box's canvas have exactly this colour.
function countColour(page, name, [r, g, b]) {
  return page.evaluate(({ selector, r, g, b }) => {
    const canvas = document.querySelector(`${selector} canvas`);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === r && data[i + 1] === g && data[i + 2] === b) ++count;
    }
    return count;
  }, { selector: control(name), r, g, b });
}

// A fingerprint of what a picture box's canvas shows.
function canvasDigest(page, name) {
  return page.evaluate((selector) => {
    const canvas = document.querySelector(`${selector} canvas`);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + 7 * data[i + 1] + 13 * data[i + 2]) >>> 0;
    return hash;
  }, control(name));
}

function discCentre(page, name, [r, g, b]) {
  return page.evaluate(findDiscCentre, { selector: control(name), r, g, b });
}

const soundsPlayed = (page) => page.evaluate(() => [...Module.gasSoundsPlayed]);
const frameRequested = (page) => page.evaluate(() => Module.gasFrameRequested());

// What differs between the programs on their main path.
const kPrograms = [
  {
    name: "lunsett",
    refusal: kSound.beep,
    moleculeColour: [0, 255, 255],
    selectedColour: [255, 128, 0],
    // Start, then break the wall: a fanfare, the pause button in the wall button's place.
    async mainAction(page) {
      await page.locator(control("btnBreak")).click();
      assert.ok((await soundsPlayed(page)).includes(kSound.tada), "no fanfare at the wall's break");
      assert.equal(await page.locator(control("btnBreak")).textContent(), "一時停止");
      assert.ok(await page.locator(control("btnRev")).isVisible(), "no reverse button after the break");
    },
    pause: (page) => page.locator(control("btnBreak")).click(),
    restartButton: "btnEnd",
  },
  {
    name: "corvale",
    refusal: kSound.beep,
    moleculeColour: [0, 255, 255],
    selectedColour: [255, 160, 0],
    // The current distribution drawn beside the start one.
    async mainAction(page) {
      const before = await canvasDigest(page, "picH");
      await page.locator(control("btnDsp")).click();
      await page.waitForTimeout(3 * kSettle);
      assert.notEqual(await canvasDigest(page, "picH"), before, "the distribution panel did not change");
    },
    pause: (page) => page.locator(control("btnPause")).click(),
    restartButton: "btnEnd",
  },
  {
    name: "brisken",
    refusal: kSound.ding,
    moleculeColour: [0, 255, 255],
    selectedColour: [255, 192, 0],
    // Compress: the volume falls; expand: it rises again.
    async mainAction(page) {
      const percent = async () => parseFloat(await page.locator(control("lblPercent")).textContent());
      assert.equal(await percent(), 100);
      await page.locator(control("btnPause")).click();
      assert.equal(await page.locator(control("lblMsg")).textContent(), "《 断熱圧縮しています 》");
      await page.waitForFunction((s) => parseFloat(document.querySelector(s).textContent) < 90,
                                 control("lblPercent"));
      const compressed = await percent();
      await page.locator(control("btnPause")).click();
      assert.equal(await page.locator(control("lblMsg")).textContent(), "《 断熱膨張しています 》");
      await page.waitForFunction((args) => parseFloat(document.querySelector(args[0]).textContent) > args[1],
                                 [control("lblPercent"), compressed + 5]);
    },
    pause: null,
    restartButton: "btnEnd",
  },
];

for (const program of kPrograms) {
  describe(program.name, () => {
    test("a refused count: the message in blue and the refusal sound; the page goes on",
      { timeout: kBrowserTimeout }, async () => {
        const { context, page, errors } = await openProgram(program.name);
        const count = page.locator(control("txtN"));
        await count.fill("3");
        await page.locator(kStartButton).click();
        await page.waitForTimeout(kSettle);
        assert.ok((await soundsPlayed(page)).includes(program.refusal), "no refusal sound");
        const panel = program.name === "lunsett" ? "picMsg" : program.name === "corvale" ? "picH" : "picH1";
        assert.ok(await countColour(page, panel, [0, 0, 255]) > 0, "no blue message in the panel");
        assert.deepEqual(errors, []);
        await context.close();
      });

    test("start with fullwidth digits, the main action, a molecule chosen by the mouse, restart",
      { timeout: 2 * kBrowserTimeout }, async () => {
        const { context, page, errors } = await openProgram(program.name);
        const shownCount = Number(await page.locator(control("txtN")).inputValue());
        await page.locator(`${control("hsbN")} .gas-step-up`).click();
        assert.equal(Number(await page.locator(control("txtN")).inputValue()), shownCount + 1,
                     "the count bar's arrow does not step the count");
        await page.locator(control("txtN")).fill("２０");
        await page.locator(kStartButton).click();
        assert.equal(await page.locator(control("hsbN")).isVisible(), false, "the count bar stays during a run");
        await page.waitForTimeout(kSettle);
        assert.ok(await frameRequested(page), "no animation frame requested while running");
        await program.mainAction(page);

        if (program.pause) await program.pause(page);
        await page.waitForTimeout(kSettle);
        const centre = await discCentre(page, "picB", program.moleculeColour);
        assert.ok(centre, "no molecule found in the box");
        await page.mouse.click(centre.x, centre.y);
        if (program.pause) await program.pause(page);
        await page.waitForTimeout(kSettle);
        assert.ok(await countColour(page, "picB", program.selectedColour) > 0, "the molecule chosen is not marked");

        await page.locator(control(program.restartButton)).click();
        await page.waitForTimeout(kSettle);
        assert.ok(await page.locator(kStartButton).isVisible());
        assert.deepEqual(errors, []);
        await context.close();
      });

    test("the speed dialog: opened, moved with the keys, closed; the setting kept for the program",
      { timeout: kBrowserTimeout }, async () => {
        const { context, page, errors } = await openProgram(program.name);
        // A program that offers the dialog only during a run is started first.
        if (!(await page.locator(control("cmdSpeed")).isVisible())) await page.locator(kStartButton).click();
        await page.locator(control("cmdSpeed")).click();
        const dialog = page.locator(".gas-dialog");
        await dialog.waitFor();
        assert.equal(await dialog.getAttribute("aria-label"), "描画スピードの調整");
        assert.ok(await countColour(page, "surface", [0, 0, 0]) > 0, "the dialog's instructions are not drawn");
        const value = page.locator(control("lblSpeedValue"));
        const shown = await value.textContent();
        for (let k = 0; k < 30; ++k) await page.keyboard.press("ArrowRight");
        assert.notEqual(await value.textContent(), shown, "the keys do not move the speed bar");
        const chosen = await value.textContent();
        await page.locator(".gas-dialog-close").click();
        assert.equal(await dialog.count(), 0, "the dialog stays open");
        const stored = await page.evaluate((key) => localStorage.getItem(key), `kinetic-gas/${program.name}/HD.spd`);
        assert.ok(stored && stored.includes(chosen.trim()), `stored ${stored}, shown ${chosen}`);
        // Opened again, at the chosen factor, and closed with Esc.
        await page.locator(control("cmdSpeed")).click();
        await dialog.waitFor();
        assert.equal(await value.textContent(), chosen);
        assert.ok(await countColour(page, "surface", [0, 0, 0]) > 0, "the reopened dialog's instructions are not drawn");
        await page.keyboard.press("Escape");
        assert.equal(await dialog.count(), 0, "Esc leaves the dialog open");
        assert.deepEqual(errors, []);
        await context.close();
      });
  });
}

// A fingertip's tap beside a molecule, off its disc, still chooses it.
const kTapOffset = 14;

test("a molecule chosen by a tap beside it", { timeout: kBrowserTimeout }, async () => {
  const { context, page, errors } = await openProgram("corvale", { touch: true });
  await page.locator(kStartButton).tap();
  await page.waitForTimeout(kSettle);
  await page.locator(control("btnPause")).tap();
  await page.waitForTimeout(kSettle);
  const centre = await discCentre(page, "picB", [0, 255, 255]);
  assert.ok(centre, "no molecule found in the box");
  await page.touchscreen.tap(centre.x + kTapOffset, centre.y);
  await page.locator(control("btnPause")).tap();
  await page.waitForTimeout(kSettle);
  assert.ok(await countColour(page, "picB", [255, 160, 0]) > 0, "the molecule tapped is not marked");
  assert.deepEqual(errors, []);
  await context.close();
});

test("ending returns to the index page; no frames are requested while nothing runs",
  { timeout: kBrowserTimeout }, async () => {
    const { context, page } = await openProgram("corvale");
    await page.waitForTimeout(kSettle);
    assert.equal(await frameRequested(page), false, "frames requested before any run");
    await page.locator(kStartButton).click();
    await page.locator(kStartButton).click();
    await page.waitForURL(/index\.html$/);
    await context.close();
  });

test("200 molecules: one drawing call per frame, and the box shows only its background and molecules",
  { timeout: kBrowserTimeout }, async () => {
    const { context, page, errors } = await openProgram("corvale");
    await page.locator(control("txtN")).fill("200");
    await page.locator(kStartButton).click();
    await page.waitForTimeout(kSettle);
    const counts = await page.evaluate(() => new Promise((resolve) => {
      const draw = Module.gasDraw;
      let calls = 0;
      let frames = 0;
      Module.gasDraw = (...args) => {
        ++calls;
        return draw(...args);
      };
      const count = () => {
        ++frames;
        if (frames < 60) requestAnimationFrame(count);
        else resolve({ calls, frames });
      };
      requestAnimationFrame(count);
    }));
    assert.ok(counts.calls <= counts.frames + 1, `${counts.calls} drawing calls in ${counts.frames} frames`);
    // Erased molecules leave nothing behind: no smoothed rings, no colour but the background's and theirs.
    await page.locator(control("btnPause")).click();
    await page.waitForTimeout(kSettle);
    const others = await page.evaluate((selector) => {
      const canvas = document.querySelector(`${selector} canvas`);
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      const colours = new Map();
      for (let i = 0; i < data.length; i += 4) {
        const key = `${data[i]},${data[i + 1]},${data[i + 2]}`;
        colours.set(key, (colours.get(key) ?? 0) + 1);
      }
      return [...colours.keys()];
    }, control("picB"));
    assert.deepEqual(others.sort(), ["0,255,255", "96,96,96"]);
    assert.deepEqual(errors, []);
    await context.close();
  });

test("a hidden page requests no frames and resumes when shown", { timeout: kBrowserTimeout }, async () => {
  const { context, page } = await openProgram("lunsett");
  await page.locator(kStartButton).click();
  await page.waitForTimeout(kSettle);
  assert.ok(await frameRequested(page));
  const setHidden = (hidden) => page.evaluate((on) => {
    Object.defineProperty(document, "hidden", { value: on, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  assert.equal(await frameRequested(page), false, "frames requested while hidden");
  await setHidden(false);
  assert.ok(await frameRequested(page), "no frames after the page is shown again");
  await context.close();
});

// A short random session: clicks, taps, typing and keys in any order leave every page working.
const kRandomActions = 150;
const kRandomKeys = ["ArrowLeft", "ArrowRight", "Enter", "Tab", "Backspace", "1", "５", "a", " ", "Delete"];

// The same pseudo-random sequence every time (a linear congruential generator).
function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

for (const { name } of kPrograms) {
  test(`${name}: a random session of clicks, taps and keys leaves the page working`,
    { timeout: 3 * kBrowserTimeout }, async () => {
      const { context, page, errors } = await openProgram(name, { touch: true });
      const random = seededRandom(name.length * 7919);
      const pick = (list) => list[Math.floor(random() * list.length)];
      for (let k = 0; k < kRandomActions; ++k) {
        if (await page.locator(".gas-dialog").count() > 0 && random() < 0.5) {
          await page.locator(".gas-dialog-close").click();
          continue;
        }
        const visible = await page.evaluate(() => [...document.querySelectorAll("#window [data-control]")]
          .filter((e) => e.offsetParent !== null && !e.closest(".gas-modal") === !document.querySelector(".gas-modal"))
          .filter((e) => !e.classList.contains("link"))
          .map((e) => e.dataset.control));
        const action = random();
        const target = page.locator(control(pick(visible))).first();
        if (action < 0.4) {
          await target.click({ force: true, timeout: 2000 }).catch(() => {});
        } else if (action < 0.6) {
          await target.tap({ force: true, timeout: 2000 }).catch(() => {});
        } else if (action < 0.75) {
          await page.locator(control("txtN")).fill(pick(["", "0", "5", "２００", "201", "x", "12.5", "-3"]))
            .catch(() => {});
        } else {
          const key = pick(kRandomKeys);
          await (key.length === 1 ? page.keyboard.type(key) : page.keyboard.press(key));
        }
        if (!page.url().endsWith(`${name}.html`)) break;
      }
      assert.deepEqual(errors, []);
      if (page.url().endsWith(`${name}.html`)) {
        assert.equal(await page.locator(kStartButton).count(), 1);
      }
      await context.close();
    });
}

test("a larger window draws the canvases anew at twice the pixels; the speed bar follows a drag",
  { timeout: kBrowserTimeout }, async () => {
    const { context, page, errors } = await openProgram("lunsett");
    await page.setViewportSize({ width: 1016, height: 760 });
    await page.waitForTimeout(kSettle);
    const density = () => page.evaluate((selector) => {
      const canvas = document.querySelector(`${selector} canvas`);
      return canvas.width / canvas.offsetWidth;
    }, control("picA"));
    assert.equal(await density(), 1);
    const titleBlue = [0, 0, 208];
    assert.ok(await countColour(page, "picA", titleBlue) > 0, "no title drawn");
    await page.setViewportSize({ width: 2100, height: 1600 });
    await page.waitForTimeout(kSettle);
    assert.equal(await density(), 2);
    assert.ok(await countColour(page, "picA", titleBlue) > 0, "the title was not drawn anew");

    await page.locator(control("cmdSpeed")).click();
    const bar = page.locator(control("hsbSpeed"));
    const value = page.locator(control("lblSpeedValue"));
    const box = await bar.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width * 0.9, box.y + box.height / 2, { steps: 5 });
    const dragged = await value.textContent();
    await page.mouse.up();
    assert.ok(parseFloat(dragged) > 1, `the caption shows ${dragged} while the thumb is dragged right`);
    assert.deepEqual(errors, []);
    await context.close();
  });

test("the source link opens a new tab, and shows its address where the pop-up is blocked",
  { timeout: kBrowserTimeout }, async () => {
    const { context, page, errors } = await openProgram("brisken");
    const [tab] = await Promise.all([context.waitForEvent("page"), page.locator(control("GetSource")).click()]);
    assert.ok(tab, "no new tab");
    assert.equal(await page.locator("#address-notice").count(), 0);
    await page.evaluate(() => { window.open = () => null; });
    await page.locator(control("GetSource")).click();
    const notice = page.locator("#address-notice");
    await notice.waitFor();
    assert.match(await notice.textContent(), /新しいタブを開けませんでした/);
    await notice.locator("button").click();
    assert.equal(await notice.count(), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

test("text drawn while a window is built stands where its measures put it: Corvale's legend",
  { timeout: kBrowserTimeout }, async () => {
    const { context, page, errors } = await openProgram("corvale");
    // The green "Vy =縦成分" follows the legend's title on its line, not over it.
    const leftmostGreen = await page.evaluate((selector) => {
      const canvas = document.querySelector(`${selector} canvas`);
      const { width, height } = canvas;
      const data = canvas.getContext("2d").getImageData(0, 0, width, height).data;
      for (let x = 0; x < width; ++x) {
        for (let y = 0; y < height; ++y) {
          const i = (y * width + x) * 4;
          if (data[i + 1] > 150 && data[i] < 80 && data[i + 2] < 80) return x / width;
        }
      }
      return null;
    }, control("picM"));
    assert.ok(leftmostGreen !== null && leftmostGreen > 0.3, `the legend's green text starts at ${leftmostGreen}`);
    assert.deepEqual(errors, []);
    await context.close();
  });

// A finger above the thin count bar, within its touch area, drags its thumb.
const kFingerAboveBar = 16;

test("the count bar dragged by a finger just above it", { timeout: kBrowserTimeout }, async () => {
  const { context, page, errors } = await openProgram("lunsett", { touch: true });
  const bar = await page.locator(`${control("hsbN")} input`).boundingBox();
  assert.ok(bar.height >= 40, `the bar's touch area is ${bar.height} pixels tall`);
  const thin = await page.locator(`${control("hsbN")} .gas-step-up`).boundingBox();
  const y = thin.y - kFingerAboveBar / 2;
  const finger = (type, x) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: x === null ? [] : [{ x, y }] });
  const cdp = await context.newCDPSession(page);
  const before = Number(await page.locator(control("txtN")).inputValue());
  await finger("touchStart", bar.x + bar.width * 0.1);
  for (let k = 1; k <= 10; ++k) await finger("touchMove", bar.x + bar.width * (0.1 + 0.05 * k));
  await finger("touchEnd", null);
  const after = Number(await page.locator(control("txtN")).inputValue());
  assert.ok(after > before, `the count went from ${before} to ${after}`);
  assert.deepEqual(errors, []);
  await context.close();
});
