// The game's sound through WebAudio. Browsers let a page start its sound only inside a touch (or
// a key), and even then the context runs a moment later. So the context is made and every clip
// decoded as the page loads; each touch asks the context to run from inside its own event, before
// the game's next frame; and a clip asked for while the sound is on its way waits for it instead
// of being lost, so the touch that starts the sound is heard itself. A one-shot asked for before
// any touch, while the browser holds the sound back, is dropped: heard later it would be out of
// place. Looping voices (the music) start when the sound does, as if they had played all along.

// A one-shot that would sound later than this after it was asked for no longer answers what
// asked for it, and is dropped.
const kLateMs = 1000;
// What the test hook keeps of the clips started: the latest ones.
const kHeardKept = 200;

export class GameSound {
  // clips: Map of clip name to its encoded bytes (ArrayBuffer).
  constructor(clips, log) {
    this.encoded = clips;
    this.log = log;
    this.buffers = new Map();
    this.voices = new Map(); // voice number -> {name, loop, gain, askedAt, source, gainNode}
    this.volume = 1;
    this.context = null;
    this.touched = false;
    this.released = false;
    this.heard = []; // {name, loop} of each clip started, for the test hook
  }

  // As the page loads: the context (held suspended until a touch where the browser wants one)
  // and the decoding of every clip, so that the first touch finds them ready.
  prepare() {
    if (this.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    try {
      if (!Context) throw new Error('this browser has no WebAudio');
      this.context = new Context();
    } catch (e) {
      this.log('error', `${e.message || e}; the game runs silent`);
      this.context = { state: 'none' };
      return;
    }
    this.master = this.context.createGain();
    this.master.gain.value = this.volume;
    this.master.connect(this.context.destination);
    this.context.addEventListener('statechange', () => this.flush());
    for (const [name, bytes] of this.encoded) {
      this.context
        .decodeAudioData(bytes.slice(0))
        .then((buffer) => {
          if (this.released) return;
          this.buffers.set(name, buffer);
          this.flush();
        })
        .catch(() => this.log('error', `sound '${name}' cannot be decoded; it stays silent`));
    }
  }

  // Called synchronously from every touch and key event: inside the event is the only moment a
  // browser lets the sound start.
  unlock() {
    if (this.released) return;
    this.prepare();
    this.touched = true;
    const context = this.context;
    if (!context.resume || context.state === 'running') return;
    context.resume().catch(() => {});
    // Some WebKit versions start the output only for a voice started inside the touch.
    const silence = context.createBufferSource();
    silence.buffer = context.createBuffer(1, 1, context.sampleRate);
    silence.connect(context.destination);
    silence.start();
  }

  running() {
    return this.context?.state === 'running';
  }

  start(number, name, loop, gain) {
    const voice = { name, loop, gain, askedAt: performance.now(), source: null, gainNode: null };
    this.voices.set(number, voice);
    if (this.play(number, voice)) return;
    // The sound is held back until a touch that has not come: a one-shot would only come late.
    if (!loop && !this.touched && !this.running()) this.voices.delete(number);
    else this.dropLate();
  }

  // Plays what waited for the sound to run or for its clip to be decoded.
  flush() {
    if (!this.running()) return;
    this.dropLate();
    for (const [number, voice] of this.voices) {
      if (!voice.source) this.play(number, voice);
    }
  }

  dropLate() {
    const now = performance.now();
    for (const [number, voice] of this.voices) {
      if (!voice.source && !voice.loop && now - voice.askedAt > kLateMs) this.voices.delete(number);
    }
  }

  // Starts the voice when the sound runs and its clip is decoded; false when it has to wait.
  play(number, voice) {
    const buffer = this.buffers.get(voice.name);
    if (!buffer || !this.running()) return false;
    voice.gainNode = this.context.createGain();
    voice.gainNode.gain.value = voice.gain;
    voice.gainNode.connect(this.master);
    voice.source = this.context.createBufferSource();
    voice.source.buffer = buffer;
    voice.source.loop = voice.loop;
    voice.source.connect(voice.gainNode);
    if (!voice.loop) voice.source.onended = () => this.voices.delete(number);
    voice.source.start();
    this.heard.push({ name: voice.name, loop: voice.loop });
    if (this.heard.length > kHeardKept) this.heard.shift();
    return true;
  }

  stop(number) {
    const voice = this.voices.get(number);
    if (!voice) return;
    this.voices.delete(number);
    if (voice.source) {
      voice.source.onended = null;
      voice.source.stop();
      voice.gainNode.disconnect();
    }
  }

  gain(number, gain) {
    const voice = this.voices.get(number);
    if (!voice) return;
    voice.gain = gain;
    if (voice.gainNode) voice.gainNode.gain.value = gain;
  }

  masterVolume(volume) {
    this.volume = volume;
    if (this.master) this.master.gain.value = volume;
  }

  // While the page is hidden nothing is heard; the game's own timing carries on when it returns.
  suspend(hidden) {
    if (!this.context || !this.context.suspend || this.context.state === 'closed') return;
    if (hidden) this.context.suspend().catch(() => {});
    else this.context.resume().catch(() => {});
  }

  // The page is left: the context is closed, which ends its output and lets its decoded clips
  // go now; a clip still decoding is dropped when it arrives.
  release() {
    for (const number of [...this.voices.keys()]) this.stop(number);
    this.buffers.clear();
    this.encoded.clear();
    this.released = true;
    if (this.context?.close && this.context.state !== 'closed') this.context.close().catch(() => {});
  }
}
