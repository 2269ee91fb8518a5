// The served page offline: every file of the folder is kept on first load; the network is
// asked first, so an update is seen when online, and the kept copy answers when it is not.
const CACHE = 'ormis';
const FILES = ['./', 'index.html', 'words.js', 'app.js', 'ormis.js', 'ormis.wasm', 'manifest.webmanifest',
  'ormis.svg', 'ormis-192.png', 'ormis-512.png', 'apple-touch-icon.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request)
    .then((response) => {
      const copy = response.clone();
      if (response.ok) caches.open(CACHE).then((cache) => cache.put(event.request, copy));
      return response;
    })
    .catch(() => caches.match(event.request, { ignoreSearch: true })));
});
