// Keeps everything the page loads, so that the app opens with no network after its first visit.
// The build writes the version (a hash of the files) and the lists of files in place of the marks.
// A new version takes its files from the server, past the browser's HTTP cache, which may still
// hold the previous build's files under the same names.
const version = 'vitanor-@VERSION@';
const files = @FILES@;
// The article pages' pictures, which the page fetches only when it first shows one: kept too, so
// that every article reads whole offline. The worker starts only once the page has drawn its
// first frame (the page registers it then), so they never share the first frame's download.
const laterFiles = @LATER_FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(version)
    .then((cache) => cache.addAll([...files, ...laterFiles].map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== version).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(version)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
