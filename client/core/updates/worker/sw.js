// The public web site's service worker. Every build has its own (the build id below differs), so
// a new build installs beside the running one and waits until the page, seeing the user idle,
// asks it to take over. Never registered in the desktop shell or the mobile wrapper.
const BUILD = '__TENVO_BUILD_ID__';
const CACHE_PREFIX = 'tenvo-assets-';
const CACHE = CACHE_PREFIX + BUILD;

self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'SKIP_WAITING') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const key of await caches.keys()) {
        if (key.startsWith(CACHE_PREFIX) && key !== CACHE) await caches.delete(key);
      }
      await self.clients.claim();
    })(),
  );
});

// Modules under /assets/ carry their content hash in their name and never change: once fetched
// they are answered from this build's cache, so a page keeps loading its own screens after the
// server has moved on to a newer build.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin || !url.pathname.startsWith('/assets/')) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      const hit = await cache.match(request);
      if (hit) return hit;
      const response = await fetch(request);
      if (response.ok && response.type === 'basic') cache.put(request, response.clone()).catch(() => undefined);
      return response;
    })(),
  );
});
