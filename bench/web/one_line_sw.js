// The baseline page's service worker: keeps the page and answers from what it kept, as the app's does.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open('one-line').then((cache) => cache.add(new Request('./', { cache: 'reload' }))).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));
self.addEventListener('fetch', (event) => {
  event.respondWith(caches.open('one-line').then((cache) => cache.match(event.request)).then((kept) => kept || fetch(event.request)));
});
