// Kept for offline play once the ball is up, so that caching never slows the start.
function keepForOffline() {
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
}
if (document.documentElement.dataset.playable === "yes") keepForOffline();
else document.addEventListener("quorbel-playable", keepForOffline, {once: true});
