// The browser's local storage, for the game's saved preferences: written at once, and every
// failure (storage full, switched off, a private window) told rather than thrown.
export const storage = {
  read(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  },
  write(key, text) {
    try {
      window.localStorage.setItem(key, text);
      return null;
    } catch (e) {
      return `local storage refused it (${e && e.name ? e.name : e})`;
    }
  },
};
