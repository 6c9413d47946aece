// The pages in headless Chromium (Debian's, driven by playwright-core): from files and from a local static
// server, at the sizes of a projector and of a tablet, without WebAssembly and without full screen, and
// offline from the service worker's cache.
import assert from "node:assert/strict";
import path from "node:path";
import process from "node:process";
import { after, before, describe, test } from "node:test";
import { chromium } from "playwright-core";
import {
  fileUrl, kBrowserTimeout, kFontStack, kMaxPageBytes, kPageTimeout, kPrograms, kStartButton,
  layoutProblems, measureLayout, outputDir, pageBytes, siteDir,
} from "./pages.mjs";
import { startStaticServer } from "./static_server.mjs";

const kChromium = process.env.GAS_CHROMIUM ?? "/usr/bin/chromium";
// Without the background services' flags Chromium keeps trying to reach Google's hosts.
const kChromiumFlags = [
  "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--no-first-run", "--disable-quic", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
];
const kViewports = {
  "projector 1024 x 768": { width: 1024, height: 768 },
  "tablet upright 768 x 1024": { width: 768, height: 1024 },
  "tablet lying 1180 x 820": { width: 1180, height: 820 },
  "wide screen 1920 x 1080": { width: 1920, height: 1080 },
};

let browser;

before(async () => {
  browser = await chromium.launch({ executablePath: kChromium, args: kChromiumFlags, timeout: kBrowserTimeout });
  console.log(`Chromium ${browser.version()} through playwright-core`);
});

after(async () => {
  await browser?.close();
});

// A page in a fresh context that records every address it asks for and every error it throws.
async function openPage(url, { viewport = kViewports["projector 1024 x 768"], initScript } = {}) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  page.setDefaultTimeout(kPageTimeout);
  const requests = [];
  const errors = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  if (initScript) await page.addInitScript(initScript);
  await page.goto(url);
  return { context, page, requests, errors };
}

// Waits until the program's window stands in the page.
async function programShown(page) {
  await page.locator(kStartButton).waitFor();
}

describe("every page", () => {
  for (const { name, title } of kPrograms) {
    test(`${name} is one file under 1 MB`, () => {
      assert.ok(pageBytes(name) < kMaxPageBytes, `${pageBytes(name)} bytes`);
    });

    test(`${name} from a file: titled, shows the program, fetches nothing`, { timeout: kBrowserTimeout }, async () => {
      const { context, page, requests, errors } = await openPage(fileUrl(name));
      assert.equal(await page.title(), title);
      await programShown(page);
      assert.equal(await page.evaluate(() => getComputedStyle(document.body).fontFamily), kFontStack);
      assert.deepEqual(requests.filter((url) => !url.startsWith("file:") && !url.startsWith("data:")), []);
      assert.equal(await page.locator('link[rel="manifest"]').count(), 0, "a manifest link on a file page");
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

describe("the window scaled to the viewport", () => {
  for (const [label, viewport] of Object.entries(kViewports)) {
    test(label, { timeout: kBrowserTimeout }, async () => {
      const { context, page } = await openPage(fileUrl("corvale"), { viewport });
      const layout = await page.evaluate(measureLayout);
      assert.deepEqual(layoutProblems(layout), []);
      assert.ok(layout.button, "Chromium has full screen: the control is shown");
      await context.close();
    });
  }

  test("without full screen the control is hidden", { timeout: kBrowserTimeout }, async () => {
    const { context, page } = await openPage(fileUrl("corvale"), {
      initScript: () => {
        for (const property of ["fullscreenEnabled", "webkitFullscreenEnabled"]) {
          Object.defineProperty(Document.prototype, property, { get: () => false });
        }
      },
    });
    const layout = await page.evaluate(measureLayout);
    assert.equal(layout.button, null);
    assert.deepEqual(layoutProblems(layout), []);
    await context.close();
  });
});

test("without WebAssembly the page says so in Japanese", { timeout: kBrowserTimeout }, async () => {
  const { context, page } = await openPage(fileUrl("lunsett"), { initScript: () => { delete window.WebAssembly; } });
  const message = page.locator("#unavailable");
  await message.waitFor({ state: "visible" });
  assert.match(await message.textContent(), /WebAssembly を使えない/);
  assert.equal(await page.locator("#stage").isVisible(), false);
  await context.close();
});

test("the index page leads to the three programs", { timeout: kBrowserTimeout }, async () => {
  const { context, page } = await openPage(`${fileUrl("index").replace(/index\.html$/, "")}index.html`);
  const links = page.locator("li a");
  assert.equal(await links.count(), kPrograms.length);
  for (const [k, { name, title }] of kPrograms.entries()) {
    assert.equal(await links.nth(k).getAttribute("href"), `${name}.html`);
    assert.match(await links.nth(k).textContent(), new RegExp(title));
  }
  await links.nth(2).click();
  await page.waitForURL(/brisken\.html$/);
  await programShown(page);
  await context.close();
});

test("served from 127.0.0.1: manifest, service worker, and a second visit offline", { timeout: 2 * kBrowserTimeout },
  async () => {
    const server = await startStaticServer(siteDir());
    const { context, page, requests, errors } = await openPage(`${server.url}lunsett.html`);
    try {
      await programShown(page);
      assert.equal(await page.locator('link[rel="manifest"]').getAttribute("href"), "lunsett.webmanifest");
      const manifest = await (await page.request.get(`${server.url}lunsett.webmanifest`)).json();
      assert.equal(manifest.name, kPrograms[0].title);
      const cache = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return (await caches.keys()).find((name) => name.startsWith("kinetic-gas-"));
      });
      assert.match(cache ?? "", /^kinetic-gas-\d+\.\d+\.\d+-[0-9a-f]{12}$/);
      assert.deepEqual(requests.filter((url) => !url.startsWith(server.url) && !url.startsWith("data:")), []);

      await server.close();
      for (const { name, title } of kPrograms) {
        await page.goto(`${server.url}${name}.html`);
        assert.equal(await page.title(), title);
        await programShown(page);
      }
      await page.goto(server.url);
      assert.equal(await page.locator("li a").count(), kPrograms.length);
      assert.deepEqual(errors, []);
    } finally {
      await server.close();
      await context.close();
    }
  });

// The ink the page measures for a text (the drawing keeps a label by it, and forgets it once a fill covers
// it) holds every pixel the text sets, widened by the pixel the measure adds for smoothed edges, and is
// tighter than a text height on every side.
test("a text's measured ink holds every pixel it sets", async () => {
  const { context, page, errors } = await openPage(fileUrl("lunsett"));
  try {
    await programShown(page);
    const cases = [
      [`bold 27px ${kFontStack}`, "真 空"], [`27px ${kFontStack}`, "Ag"], [`italic 16px ${kFontStack}`, "12.5 %"],
    ];
    for (const [font, text] of cases) {
      const found = await page.evaluate(([font, text]) => {
        const [left, right, up, down] = Module.gasTextInk(font, text);
        const x = 60, y = 90;
        const canvas = document.createElement("canvas");
        canvas.width = 400;
        canvas.height = 160;
        const g = canvas.getContext("2d");
        g.font = font;
        g.textBaseline = "alphabetic";
        g.fillText(text, x, y);
        const pixels = g.getImageData(0, 0, canvas.width, canvas.height).data;
        const ink = { left: Math.floor(x - left) - 1, top: Math.floor(y - up) - 1,
                      right: Math.ceil(x + right) + 1, bottom: Math.ceil(y + down) + 1 };
        const outside = [];
        for (let py = 0; py < canvas.height; ++py) {
          for (let px = 0; px < canvas.width; ++px) {
            if (pixels[4 * (py * canvas.width + px) + 3] === 0) continue;
            if (px < ink.left || px >= ink.right || py < ink.top || py >= ink.bottom) outside.push([px, py]);
          }
        }
        const height = parseInt(/(\d+)px/.exec(font)[1], 10);
        return { outside, inkWidth: ink.right - ink.left, generousWidth: g.measureText(text).width + 2 * height };
      }, [font, text]);
      assert.deepEqual(found.outside, [], `${font} ${text}`);
      assert.ok(found.inkWidth < found.generousWidth, `${font} ${text}: ${found.inkWidth}`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// The window at its own size (the viewport leaves the full-screen control its room beside it), as the
// README shows it beside the desktop's.
const kScreenshotViewport = { width: 1104, height: 760 };

test("a screenshot of each page", { timeout: kBrowserTimeout }, async () => {
  for (const { name } of kPrograms) {
    const { context, page } = await openPage(fileUrl(name), { viewport: kScreenshotViewport });
    await programShown(page);
    await page.waitForTimeout(1000);
    const file = path.join(outputDir(), `${name}_chromium.png`);
    await page.locator("#window").screenshot({ path: file });
    console.log(`screenshot: ${file}`);
    await context.close();
  }
});
