// The game module's imports (app/web/page_imports.h): each forwards to the page's script, which
// hands its own object to the module as `page` when it creates it (page/main.js).
mergeInto(LibraryManager.library, {
  // A copy of a string in the module's memory, which the C++ side frees.
  $tkNewString__deps: ['malloc'],
  $tkNewString: function (text) {
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  tk_page_begin_frame: function (x, y, width, height, r, g, b) {
    Module.page.canvas.beginFrame(x, y, width, height, r, g, b);
  },
  tk_page_name_picture: function (id, name, length) {
    Module.page.canvas.namePicture(id, UTF8ToString(name, length));
  },
  tk_page_picture: function (id, a, b, c, d, e, f, px, py, pw, ph, r, g, bl, alpha, outline,
                             points) {
    const clip = points > 0 ? HEAPF32.subarray(outline >> 2, (outline >> 2) + 2 * points) : null;
    Module.page.canvas.picture(id, a, b, c, d, e, f, px, py, pw, ph, r, g, bl, alpha, clip);
  },
  tk_page_text: function (text, length, a, b, c, d, e, f, x, y, width, height, fontSize, align, r,
                          g, bl, alpha) {
    Module.page.canvas.text(UTF8ToString(text, length), a, b, c, d, e, f, x, y, width, height,
                            fontSize, align, r, g, bl, alpha);
  },
  tk_page_end_frame: function () {
    Module.page.canvas.endFrame();
  },

  tk_page_start_voice: function (voice, clip, length, loop, gain) {
    Module.page.sound.start(voice, UTF8ToString(clip, length), loop !== 0, gain);
  },
  tk_page_stop_voice: function (voice) {
    Module.page.sound.stop(voice);
  },
  tk_page_voice_gain: function (voice, gain) {
    Module.page.sound.gain(voice, gain);
  },
  tk_page_master_volume: function (volume) {
    Module.page.sound.masterVolume(volume);
  },

  tk_page_storage_read__deps: ['$tkNewString'],
  tk_page_storage_read: function (key, length, damaged) {
    const found = Module.page.storage.read(UTF8ToString(key, length));
    if (found === null) return 0;
    const damage = typeof found.damaged === 'string' ? found.damaged : null;
    HEAP32[damaged >> 2] = damage === null ? 0 : 1;
    return tkNewString(damage === null ? found.text : damage);
  },
  tk_page_storage_write__deps: ['$tkNewString'],
  tk_page_storage_write: function (key, keyLength, text, textLength) {
    const problem = Module.page.storage.write(UTF8ToString(key, keyLength),
                                              UTF8ToString(text, textLength));
    return problem === null ? 0 : tkNewString(problem);
  },
  tk_page_storage_copy__deps: ['$tkNewString'],
  tk_page_storage_copy: function (from, fromLength, to, toLength) {
    const problem = Module.page.storage.copy(UTF8ToString(from, fromLength),
                                             UTF8ToString(to, toLength));
    return problem === null ? 0 : tkNewString(problem);
  },
  tk_page_storage_claim__deps: ['$tkNewString'],
  tk_page_storage_claim: function (state) {
    const claim = Module.page.storage.claimed();
    HEAP32[state >> 2] = claim.state === 'owned' ? 0 : claim.state === 'elsewhere' ? 1 : 2;
    return claim.detail ? tkNewString(claim.detail) : 0;
  },

  tk_page_open_url: function (url, length) {
    Module.page.window.openUrl(UTF8ToString(url, length));
  },
  tk_page_online: function () {
    return Module.page.window.online() ? 1 : 0;
  },
  tk_page_keep_awake: function (awake) {
    Module.page.window.keepAwake(awake !== 0);
  },
  tk_page_quit: function () {
    Module.page.window.quit();
  },
  tk_page_call_android: function (className, classLength, method, methodLength, args, argsLength) {
    return Module.page.window.callAndroid(UTF8ToString(className, classLength),
                                          UTF8ToString(method, methodLength),
                                          UTF8ToString(args, argsLength));
  },
  tk_page_simulated_ads: function () {
    return Module.page.simulatedAds === true ? 1 : 0;
  },
  tk_page_log: function (level, line, length) {
    Module.page.log(level === 1 ? 'error' : 'info', UTF8ToString(line, length));
  },
  tk_page_event: function (name, length) {
    Module.page.event(UTF8ToString(name, length));
  },
});
