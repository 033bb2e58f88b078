// Begun before the page's other files arrive: the core compiles off the main thread as it comes
// in. The page's module takes it from here. Should the module never run (a file failing to load
// on a first visit), the page says so instead of loading for ever.
self.pageStart = {
  core: WebAssembly.compileStreaming(fetch("orbelin.wasm"))
    .catch(() => fetch("orbelin.wasm").then((response) => response.arrayBuffer()).then(WebAssembly.compile)),
  running: false,
  fail() {
    document.getElementById("form").hidden = true;
    const loading = document.getElementById("loading");
    loading.textContent = loading.dataset.failure;
    document.getElementById("calculator").setAttribute("aria-busy", "false");
  },
};
pageStart.core.catch(() => {});
addEventListener("load", () => { if (!pageStart.running) pageStart.fail(); });
