// Keeps a copy of the game so it starts with no network. Online, every file comes from the
// network first (so a new version is what the next visit gets) and the copy is refreshed; with
// no network, or one that does not answer in time, the copy serves.
const kVersion = '@TK_VERSION@';
const kCache = `tiny-kitchen-${kVersion}`;
const kFiles = @TK_FILES@;
const kNetworkWaitMs = 4000;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tiny-kitchen-') && k !== kCache)
                                      .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

function fromNetwork(request) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the network is too slow')), kNetworkWaitMs);
    fetch(request).then((response) => {
      clearTimeout(timer);
      resolve(response);
    }, (error) => {
      clearTimeout(timer);
      reject(error);
    });
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fromNetwork(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(kCache).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(async (error) => {
        const cache = await caches.open(kCache);
        const copy = await cache.match(request, { ignoreSearch: true }) ||
                     (request.mode === 'navigate' ? await cache.match('./') : undefined);
        if (copy) return copy;
        throw error;
      }));
});
