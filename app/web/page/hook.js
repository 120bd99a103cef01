// A small read-only window on the running game, for the page's end-to-end tests: what it drew,
// where it is, what it logged. Nothing here changes the game.
// live.game is null until the module runs: before then there is no scene and nothing to locate.
// `holdings` is what the page lets go of when it is left (holdings.js).
export function exposeTestHook(state, live, holdings) {
  const hook = {
    frames: () => state.frames,
    firstFrameMs: () => state.firstFrameMs,
    scene: () => (live.game ? live.game.scene() : ''),
    events: () => state.events.slice(),
    log: () => state.log.slice(),
    locate: (path) => (live.game ? live.game.locate(String(path)) : null),
    // The words a named active object shows, as a grown-up reads them ("" when none).
    text: (path) => (live.game ? live.game.text(String(path)) : ''),
    // The sound's context: 'running', 'suspended' (until a touch lets it start, where the browser
    // wants one), or 'none' before the page has made it or where there is no WebAudio.
    sound: () => live.sound?.context?.state ?? 'none',
    // The clips started so far, {name, loop}, the latest few hundred, in order.
    clips: () => (live.sound ? live.sound.heard.map((clip) => ({ ...clip })) : []),
    // What the page still holds: whether it has let go (when it is left for good), whether the
    // module is still reachable, how many pictures are decoded (each a document of the
    // browser's) and how many rasters hold pixels. A test keeps the hook of a page it navigates
    // away from and asks it afterwards.
    holding: () => ({
      released: holdings.released,
      module: live.game !== null,
      decodedPictures: live.pictures?.decodedCount() ?? 0,
      rasters: live.canvas?.rasterCount() ?? 0,
    }),
  };
  Object.defineProperty(window, 'tinyKitchenTest', { value: Object.freeze(hook) });
}
