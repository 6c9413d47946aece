// What the browser tests expect of the site, and where they find it.
import { statSync } from "node:fs";
import path from "node:path";
import process from "node:process";
import { pathToFileURL } from "node:url";

export const kPrograms = [
  { name: "lunsett", title: "Lunsett — 気体の自由膨張" },
  { name: "corvale", title: "Corvale — 気体の平衡状態への接近" },
  { name: "brisken", title: "Brisken — 気体の断熱圧縮/断熱膨張" },
];
// The control that every program's window shows once its module runs.
export const kStartButton = '[data-control="btnStart"]';
export const kMaxPageBytes = 1024 * 1024;
export const kWindowWidth = 1016;
export const kWindowHeight = 760;
export const kFontStack = 'Meiryo, "Yu Gothic", "Hiragino Sans", "Noto Sans CJK JP", sans-serif';
// A browser's start-up alone can take several seconds on a busy machine.
export const kBrowserTimeout = 60_000;
export const kPageTimeout = 30_000;

function requiredEnvironment(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (CTest sets it)`);
  return value;
}

export const siteDir = () => requiredEnvironment("GAS_SITE_DIR");
export const outputDir = () => requiredEnvironment("GAS_TEST_OUTPUT_DIR");
export const pageFile = (name) => path.join(siteDir(), `${name}.html`);
export const fileUrl = (name) => pathToFileURL(pageFile(name)).href;
export const pageBytes = (name) => statSync(pageFile(name)).size;

// Where the window and the full-screen control are, measured in the page (run in the browser).
export function measureLayout() {
  const box = (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  };
  const button = document.getElementById("fullscreen");
  return {
    viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
    window: box(document.getElementById("window")),
    button: button.hidden ? null : box(button),
    fullscreenEnabled: Boolean(document.fullscreenEnabled || document.webkitFullscreenEnabled),
  };
}

// The layout's rules: the whole window in the viewport at its proportions, the control beside it.
export function layoutProblems(layout) {
  const { viewport, window: w, button } = layout;
  const problems = [];
  const epsilon = 0.5;
  if (w.left < -epsilon || w.top < -epsilon || w.right > viewport.width + epsilon ||
      w.bottom > viewport.height + epsilon) {
    problems.push(`the window ${JSON.stringify(w)} leaves the viewport ${JSON.stringify(viewport)}`);
  }
  if (Math.abs(w.width / w.height - kWindowWidth / kWindowHeight) > 0.005) {
    problems.push(`the window's proportions ${w.width} x ${w.height} are not 1016 x 760`);
  }
  const fills = Math.max(w.width / viewport.width, w.height / viewport.height);
  if (fills < 0.9) problems.push(`the window fills only ${(fills * 100).toFixed(0)} % of the viewport`);
  if (button && button.left < w.right && w.left < button.right && button.top < w.bottom && w.top < button.bottom) {
    problems.push(`the full-screen control ${JSON.stringify(button)} covers the window`);
  }
  if (layout.fullscreenEnabled !== (button !== null)) {
    problems.push(`the full-screen control is ${button ? "shown" : "hidden"} where the browser ` +
                  `${layout.fullscreenEnabled ? "has" : "lacks"} full screen`);
  }
  return problems;
}

// Where on the page the middle of a disc of this colour is drawn in a picture box (run in the browser): from a
// pixel whose neighbours two window pixels away on all sides have the colour too, the middle of the disc's
// column there, then of its row at that height. Null where there is no such disc.
export function findDiscCentre({ selector, r, g, b }) {
  const canvas = document.querySelector(`${selector} canvas`);
  const { width, height } = canvas;
  const data = canvas.getContext("2d").getImageData(0, 0, width, height).data;
  const scale = width / canvas.offsetWidth;
  const reach = 2 * scale;
  const is = (x, y) => {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const i = (y * width + x) * 4;
    return data[i] === r && data[i + 1] === g && data[i + 2] === b;
  };
  const middle = (from, inside) => {
    let low = from;
    let high = from;
    while (inside(low - 1)) --low;
    while (inside(high + 1)) ++high;
    return (low + high + 1) / 2;
  };
  for (let y = reach; y < height - reach; ++y) {
    for (let x = reach; x < width - reach; ++x) {
      if (is(x, y) && is(x - reach, y) && is(x + reach, y) && is(x, y - reach) && is(x, y + reach)) {
        const cy = middle(y, (row) => is(x, row));
        const cx = middle(x, (column) => is(column, Math.floor(cy)));
        const box = canvas.getBoundingClientRect();
        return { x: box.left + cx * box.width / width, y: box.top + cy * box.height / height };
      }
    }
  }
  return null;
}
