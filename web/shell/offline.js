// Served over HTTPS or from localhost, the site keeps itself for offline use through a service worker with
// a versioned cache, and a program's page names its web app manifest. A page opened from a file does
// neither: it has no origin to install or cache for.
(() => {
  const served = location.protocol === "https:" || location.protocol === "http:";
  if (!served || !window.isSecureContext) return;
  const manifest = document.documentElement.dataset.manifest;
  if (manifest) {
    const link = document.createElement("link");
    link.rel = "manifest";
    link.href = manifest;
    document.head.append(link);
  }
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
})();
