// What a visit holds that it lets go of when the page is left: a reload keeps the tab's renderer,
// and what the old page held but did not let go of stays until a garbage collection finds it,
// which slows the next page of the tab. Each part has release(); every listener that is added
// with `signal` is taken away at the same moment.
export class Holdings {
  constructor(log) {
    this.log = log;
    this.parts = [];
    this.controller = new AbortController();
    this.released = false;
  }

  get signal() {
    return this.controller.signal;
  }

  // Held until release(); a part kept after that is let go of at once.
  keep(part) {
    if (this.released) part.release();
    else this.parts.push(part);
    return part;
  }

  // Last kept, first let go of; one part that fails does not keep the others.
  release() {
    if (this.released) return;
    this.released = true;
    this.controller.abort();
    for (const part of this.parts.reverse()) {
      try {
        part.release();
      } catch (e) {
        const what = part.name ?? part.constructor.name;
        this.log('error', `letting go of the page's ${what} failed (${e.message || e})`);
      }
    }
    this.parts = [];
  }
}
