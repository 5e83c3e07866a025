// JavaScript side of the web build's platform layer.
mergeInto(LibraryManager.library, {
  // fsync(): the file system lives in memory; a durable write is one the
  // page then copies to persistent storage (window.tavrelo.persist). The
  // copy runs after the current frame, once every write of the commit is in.
  fd_sync__deps: ['$SYSCALLS'],
  fd_sync__proxy: 'sync',
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    try {
      SYSCALLS.getStreamFromFD(fd);
    } catch (e) {
      if (typeof FS === 'undefined' || !(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
    if (typeof window !== 'undefined' && window.tavrelo && window.tavrelo.persist) window.tavrelo.persist();
    return 0;
  },
});
