// The game's sound through WebAudio. Browsers let a page make sound only after a touch, so the
// context starts at the first one; until then voices are silent, and looping ones (the music)
// start when it does, as if they had been playing all along.

export class GameSound {
  // clips: Map of clip name to its encoded bytes (ArrayBuffer).
  constructor(clips, log) {
    this.encoded = clips;
    this.log = log;
    this.buffers = new Map();
    this.voices = new Map(); // voice number -> {name, loop, gain, source, gainNode}
    this.volume = 1;
    this.context = null;
  }

  // Called on every touch; the first one starts the context and decodes the clips.
  unlock() {
    if (this.context) {
      if (this.context.state === 'suspended') this.context.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
      this.log('error', 'this browser has no WebAudio; the game runs silent');
      this.context = { state: 'none' };
      return;
    }
    this.context = new Context();
    this.master = this.context.createGain();
    this.master.gain.value = this.volume;
    this.master.connect(this.context.destination);
    this.context.resume();
    const decoding = [...this.encoded].map(([name, bytes]) =>
      this.context
        .decodeAudioData(bytes.slice(0))
        .then((buffer) => this.buffers.set(name, buffer))
        .catch(() => this.log('error', `sound '${name}' cannot be decoded; it stays silent`)));
    Promise.all(decoding).then(() => {
      for (const [, voice] of this.voices) {
        if (voice.loop && !voice.source) this.play(voice);
      }
    });
  }

  start(number, name, loop, gain) {
    const voice = { name, loop, gain, source: null, gainNode: null };
    this.voices.set(number, voice);
    this.play(voice);
    // A one-shot that could not sound is not remembered: it will never play late.
    if (!voice.source && !loop) this.voices.delete(number);
    if (voice.source && !loop) voice.source.onended = () => this.voices.delete(number);
  }

  play(voice) {
    const buffer = this.buffers.get(voice.name);
    if (!buffer || !this.master) return;
    voice.gainNode = this.context.createGain();
    voice.gainNode.gain.value = voice.gain;
    voice.gainNode.connect(this.master);
    voice.source = this.context.createBufferSource();
    voice.source.buffer = buffer;
    voice.source.loop = voice.loop;
    voice.source.connect(voice.gainNode);
    voice.source.start();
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
    if (!this.context || !this.context.suspend) return;
    if (hidden) this.context.suspend();
    else this.context.resume();
  }
}
