// Put into every page before its own scripts (puppeteer's evaluateOnNewDocument): counts the
// animation frames the page asks for, times each callback, and notes when WebGL first draws.
// The game and the floor page are measured the same way.
(() => {
  const frames = { count: 0, work: [], starts: [], firstDraw: null };
  window.__skyhopFrames = frames;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const start = performance.now();
      callback(time);
      frames.starts.push(start);
      frames.work.push(performance.now() - start);
      frames.count += 1;
    });
  for (const name of ["drawArrays", "drawElements", "drawArraysInstanced", "drawElementsInstanced"]) {
    const draw = WebGL2RenderingContext.prototype[name];
    WebGL2RenderingContext.prototype[name] = function (...args) {
      if (frames.firstDraw === null) frames.firstDraw = performance.now();
      return draw.apply(this, args);
    };
  }
})();
