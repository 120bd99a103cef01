// One finger: the first pointer down on the canvas (a finger, the mouse or a pen) is followed
// until it lifts; any other pointer meanwhile is ignored. The browser's back (and Escape) is the
// game's back key; inside the Android app the shell hands its Back key to the game itself.
// `onTouch` runs first in every press, lift and key, inside the event: the only moment a browser
// lets the sound start (a mouse's press counts, a finger's only when it lifts).

// `signal` (an AbortSignal) takes every listener away again when the page is left.
export function listenForInput(canvas, game, onTouch, { browserBack = true, signal } = {}) {
  const options = { signal };
  let finger = null;
  const send = (kind, event) => {
    const box = canvas.getBoundingClientRect();
    game.pointer(kind, event.clientX - box.left, event.clientY - box.top, box.width, box.height);
  };
  canvas.addEventListener('pointerdown', (event) => {
    onTouch();
    if (finger !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
    finger = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    send(0, event);
    event.preventDefault();
  }, options);
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerId === finger) send(1, event);
  }, options);
  const lift = (event) => {
    if (event.pointerId !== finger) return;
    finger = null;
    send(2, event);
  };
  canvas.addEventListener('pointerup', (event) => {
    onTouch();
    lift(event);
  }, options);
  canvas.addEventListener('pointercancel', lift, options);
  canvas.addEventListener('contextmenu', (event) => event.preventDefault(), options);

  // A finger held while the page loses focus would otherwise stay pressed for ever.
  const letGo = () => {
    if (finger === null) return;
    const id = finger;
    finger = null;
    game.pointer(2, -1, -1, 1, 1);
    if (canvas.hasPointerCapture(id)) canvas.releasePointerCapture(id);
  };
  window.addEventListener('blur', letGo, options);
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) letGo();
  }, options);

  // Back: keep one entry of our own in the history, so the browser's back comes to the game
  // and the page stays.
  if (browserBack) {
    history.pushState({ tinyKitchen: true }, '');
    window.addEventListener('popstate', () => {
      game.back();
      history.pushState({ tinyKitchen: true }, '');
    }, options);
  }
  window.addEventListener('keydown', (event) => {
    onTouch();
    if (event.key === 'Escape') game.back();
  }, options);
}
