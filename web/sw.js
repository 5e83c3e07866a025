// Offline copy of the app: every file of the site is cached at install, and
// requests are answered from the cache first. A new build has a new
// version, so its files replace the old ones on the next visit.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'tavrelo-' + VERSION;

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(CACHE).then(function (c) { return c.addAll(FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.startsWith('tavrelo-') && k !== CACHE; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// Threads need the page cross-origin isolated: answers from the cache carry
// the same isolation headers as the server's.
function isolated(resp) {
  const h = new Headers(resp.headers);
  h.set('Cross-Origin-Opener-Policy', 'same-origin');
  h.set('Cross-Origin-Embedder-Policy', 'require-corp');
  h.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(resp.body, { status: resp.status, statusText: resp.statusText, headers: h });
}

self.addEventListener('fetch', function (e) {
  const url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== location.origin) return;
  e.respondWith(caches.open(CACHE).then(function (c) {
    return c.match(e.request, { ignoreSearch: true }).then(function (hit) {
      if (hit) return isolated(hit);
      return fetch(e.request).then(function (resp) {
        if (resp.ok) c.put(e.request, resp.clone());
        return resp;
      });
    });
  }));
});
