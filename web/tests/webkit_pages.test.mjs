// The pages in WebKit, the engine of every browser on an iPad: Debian's WebKitGTK MiniBrowser driven through
// WebKitWebDriver (selenium-webdriver), on the X display that the test runs under (Xvfb in CTest), from files
// and from a local static server.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { createServer } from "node:net";
import process from "node:process";
import { after, before, test } from "node:test";
import { Builder, By, Key, until } from "selenium-webdriver";
import { Command } from "selenium-webdriver/lib/command.js";
import {
  fileUrl, findDiscCentre, kBrowserTimeout, kPageTimeout, kPrograms, kStartButton, layoutProblems, measureLayout, outputDir,
  siteDir,
} from "./pages.mjs";
import { startStaticServer } from "./static_server.mjs";

const kDriver = process.env.GAS_WEBKIT_DRIVER ?? "/usr/bin/WebKitWebDriver";
const kMiniBrowser = process.env.GAS_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const kDriverPollMs = 100;

let driverProcess;
let driver;
let server;

async function freePort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, "127.0.0.1", resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

async function waitForDriver(address) {
  const deadline = Date.now() + kBrowserTimeout;
  while (Date.now() < deadline) {
    if (driverProcess.exitCode !== null) throw new Error(`WebKitWebDriver exited with ${driverProcess.exitCode}`);
    const ready = await fetch(`${address}/status`).then((r) => r.ok, () => false);
    if (ready) return;
    await new Promise((resolve) => setTimeout(resolve, kDriverPollMs));
  }
  throw new Error("WebKitWebDriver did not answer");
}

before(async () => {
  const port = await freePort();
  driverProcess = spawn(kDriver, [`--port=${port}`, "--host=127.0.0.1"], { stdio: "ignore" });
  const address = `http://127.0.0.1:${port}`;
  await waitForDriver(address);
  driver = await new Builder().usingServer(address).withCapabilities({
    browserName: "MiniBrowser",
    "webkitgtk:browserOptions": { binary: kMiniBrowser, args: ["--automation"] },
  }).build();
  await driver.manage().setTimeouts({ pageLoad: kPageTimeout, script: kPageTimeout });
  const capabilities = await driver.getCapabilities();
  const webdriver = (await import("selenium-webdriver/package.json", { with: { type: "json" } })).default;
  console.log(`WebKit: ${capabilities.getBrowserName()} ${capabilities.getBrowserVersion()} through ` +
              `WebKitWebDriver and selenium-webdriver ${webdriver.version}`);
  server = await startStaticServer(siteDir());
}, { timeout: 2 * kBrowserTimeout });

after(async () => {
  await driver?.quit();
  driverProcess?.kill();
  await server?.close();
});

async function checkPage(url, title) {
  await driver.get(url);
  await driver.wait(until.elementLocated(By.css(kStartButton)), kPageTimeout);
  assert.equal(await driver.getTitle(), title);
  assert.deepEqual(layoutProblems(await driver.executeScript(`return (${measureLayout})();`)), []);
}

for (const { name, title } of kPrograms) {
  test(`${name} from a file`, { timeout: kBrowserTimeout }, () => checkPage(fileUrl(name), title));
  test(`${name} from 127.0.0.1`, { timeout: kBrowserTimeout }, () => checkPage(`${server.url}${name}.html`, title));
}

// Lunsett's main path in WebKit: a start, the wall's break, a restart; the molecules in the box's pixels.
test("lunsett driven: start, break the wall, restart", { timeout: kBrowserTimeout }, async () => {
  await driver.get(fileUrl("lunsett"));
  const start = await driver.wait(until.elementLocated(By.css(kStartButton)), kPageTimeout);
  const cyanPixels = () => driver.executeScript(`
    const canvas = document.querySelector('[data-control="picB"] canvas');
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] === 0 && data[i + 1] === 255 && data[i + 2] === 255) ++count;
    return count;`);
  await start.click();
  const wallButton = await driver.findElement(By.css('[data-control="btnBreak"]'));
  await driver.wait(until.elementIsVisible(wallButton), kPageTimeout);
  await driver.sleep(500);
  assert.ok(await cyanPixels() > 0, "no molecules of the real run in the box");
  await wallButton.click();
  assert.equal(await wallButton.getAttribute("textContent"), "一時停止");
  const file = path.join(outputDir(), "lunsett_webkit.png");
  writeFileSync(file, await driver.takeScreenshot(), "base64");
  console.log(`screenshot: ${file}`);
  await driver.findElement(By.css('[data-control="btnEnd"]')).click();
  await driver.sleep(300);
  assert.ok(await start.isDisplayed());
  assert.deepEqual(layoutProblems(await driver.executeScript(`return (${measureLayout})();`)), []);
});

const control = (name) => `[data-control="${name}"]`;
// A fingerprint of what the molecule box shows.
const boxDigest = () => driver.executeScript(`
  const canvas = document.querySelector('${control("picB")} canvas');
  const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  let hash = 0;
  for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + 7 * data[i + 1] + 13 * data[i + 2]) >>> 0;
  return hash;`);

// The speed dialog: opened, its bar moved with the keys, closed with its × control; the setting kept in
// localStorage and shown again after the page is reloaded.
test("lunsett: the speed dialog's setting kept across a reload", { timeout: kBrowserTimeout }, async () => {
  await driver.get(`${server.url}lunsett.html`);
  await driver.wait(until.elementLocated(By.css(kStartButton)), kPageTimeout);
  const openDialog = async () => {
    const speed = await driver.findElement(By.css(control("cmdSpeed")));
    if (!(await speed.isDisplayed())) await driver.findElement(By.css(kStartButton)).click();
    await speed.click();
    return driver.wait(until.elementLocated(By.css(".gas-dialog")), kPageTimeout);
  };
  const dialog = await openDialog();
  assert.equal(await dialog.getAttribute("aria-label"), "描画スピードの調整");
  const shownValue = () => driver.findElement(By.css(control("lblSpeedValue"))).getAttribute("textContent");
  const shown = await shownValue();
  const bar = await driver.findElement(By.css(`${control("hsbSpeed")} input`));
  for (let k = 0; k < 30; ++k) await bar.sendKeys(Key.ARROW_RIGHT);
  const chosen = await shownValue();
  assert.notEqual(chosen, shown, "the keys do not move the speed bar");
  await driver.findElement(By.css(".gas-dialog-close")).click();
  assert.equal((await driver.findElements(By.css(".gas-dialog"))).length, 0, "the dialog stays open");
  const storedSetting = () => driver.executeScript("return localStorage.getItem('kinetic-gas/lunsett/HD.spd');");
  const stored = await storedSetting();
  assert.ok(stored && stored.includes(chosen.trim()), `stored ${stored}, shown ${chosen}`);

  await driver.navigate().refresh();
  await driver.wait(until.elementLocated(By.css(kStartButton)), kPageTimeout);
  assert.equal(await storedSetting(), stored);
  await openDialog();
  assert.equal(await shownValue(), chosen, "the reloaded page does not show the kept setting");
});

// WebKitGTK's driver takes W3C pointer actions of the touch type but performs them as a mouse: the page sees
// pointer events of pointerType "mouse" and a click, no touch events (WebKitGTK reports no touch points
// without a touch screen). So a tap on a button is checked as the click it becomes, and the tap beside a
// molecule with the pointer events of a finger dispatched from the page, which is where the page tells a
// finger from a mouse.
async function tapAction(element) {
  const { x, y, width, height } = await element.getRect();
  await driver.execute(new Command("actions").setParameter("actions", [{
    type: "pointer",
    id: "finger",
    parameters: { pointerType: "touch" },
    actions: [
      { type: "pointerMove", origin: "viewport", x: Math.round(x + width / 2), y: Math.round(y + height / 2) },
      { type: "pointerDown", button: 0 },
      { type: "pointerUp", button: 0 },
    ],
  }]));
  await driver.execute(new Command("clearActions"));
}

function dispatchFingerTap({ selector, x, y }) {
  const canvas = document.querySelector(`${selector} canvas`);
  for (const type of ["pointerdown", "pointerup"]) {
    canvas.dispatchEvent(new PointerEvent(type, {
      pointerType: "touch", isPrimary: true, button: 0, bubbles: true, cancelable: true, clientX: x, clientY: y,
    }));
  }
}

// A fingertip's tap beside a molecule, off its disc, still chooses it.
const kTapOffset = 14;

test("lunsett: buttons tapped, a molecule chosen by a finger's tap beside it", { timeout: kBrowserTimeout }, async () => {
  await driver.get(fileUrl("lunsett"));
  const start = await driver.wait(until.elementLocated(By.css(kStartButton)), kPageTimeout);
  await tapAction(start);
  const wallButton = await driver.findElement(By.css(control("btnBreak")));
  await driver.wait(until.elementIsVisible(wallButton), kPageTimeout);
  await tapAction(wallButton);
  assert.equal(await wallButton.getAttribute("textContent"), "一時停止", "the tapped wall button did not break the wall");
  await tapAction(wallButton);
  await driver.sleep(300);
  const paused = await boxDigest();
  await driver.sleep(300);
  assert.equal(await boxDigest(), paused, "the tapped pause button did not pause");
  const centre = await driver.executeScript(`return (${findDiscCentre})(arguments[0]);`,
                                            { selector: control("picB"), r: 0, g: 255, b: 255 });
  assert.ok(centre, "no molecule found in the box");
  await driver.executeScript(`(${dispatchFingerTap})(arguments[0]);`,
                             { selector: control("picB"), x: centre.x + kTapOffset, y: centre.y });
  await tapAction(wallButton);
  await driver.sleep(500);
  assert.notEqual(await boxDigest(), paused, "the tapped pause button did not resume");
  const selected = await driver.executeScript(`
    const canvas = document.querySelector('${control("picB")} canvas');
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] === 255 && data[i + 1] === 128 && data[i + 2] === 0) ++count;
    return count;`);
  assert.ok(selected > 0, "the molecule tapped is not marked");
});
