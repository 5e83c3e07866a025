#include "support/FaultVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace tav::test {
namespace {

// A null name asks for the default VFS. Name registers the wrapper as non-default, so this lookup
// doesn't return the wrapper and forwarding doesn't loop back into it.
sqlite3_vfs* Real() { return sqlite3_vfs_find(nullptr); }

// A file of the real VFS, wrapped so that its writes can fail.
struct FaultFile {
  // Must stay the first member: SQLite passes the address of this base, and R casts it back to
  // FaultFile.
  sqlite3_file base;
  sqlite3_file* real;
};
sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

int Close(sqlite3_file* f) {
  int rc = R(f)->pMethods ? R(f)->pMethods->xClose(R(f)) : SQLITE_OK;
  // The real file's block came from sqlite3_malloc in Open, and SQLite knows only the wrapper, so
  // the block is released here whatever xClose returned.
  sqlite3_free(R(f));
  return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), p, n, o); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
  if (FaultVfs::DiskFull()) return SQLITE_FULL;
  return R(f)->pMethods->xWrite(R(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 s) { return R(f)->pMethods->xTruncate(R(f), s); }
int Sync(sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* s) { return R(f)->pMethods->xFileSize(R(f), s); }
int Lock(sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); }
int Unlock(sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); }
int CheckReserved(sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); }
int SectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
int Characteristics(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
int ShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** pp) {
  return R(f)->pMethods->xShmMap(R(f), pg, sz, extend, pp);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return R(f)->pMethods->xShmLock(R(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return R(f)->pMethods->xShmUnmap(R(f), deleteFlag); }

const sqlite3_io_methods kMethods = {
    2,        Close,         Read,        Write,      Truncate,        Sync,   FileSize, Lock,
    Unlock,   CheckReserved, FileControl, SectorSize, Characteristics, ShmMap, ShmLock,  ShmBarrier,
    ShmUnmap, nullptr,       nullptr};

bool IsReadOnly(const char* path) {
  if (!path) return false;
  std::string p = path;
  // An entry covers itself and what lies below it: "/a/b" matches "/a/b" and "/a/b/c.db", but the
  // added slash keeps "/a/bc" out.
  for (const std::string& ro : FaultVfs::ReadOnlyPaths())
    if (p == ro || p.rfind(ro + "/", 0) == 0) return true;
  return false;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* ff = reinterpret_cast<FaultFile*>(f);
  // SQLite calls xClose on a handle only if pMethods is set, so it stays null until the real open
  // has succeeded.
  ff->base.pMethods = nullptr;
  ff->real = static_cast<sqlite3_file*>(sqlite3_malloc(Real()->szOsFile));
  if (!ff->real) return SQLITE_NOMEM;
  std::memset(ff->real, 0, static_cast<size_t>(Real()->szOsFile));
  int rc = Real()->xOpen(Real(), name, ff->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    sqlite3_free(ff->real);
    return rc;
  }
  ff->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Access(sqlite3_vfs*, const char* path, int flags, int* out) {
  int rc = Real()->xAccess(Real(), path, flags, out);
  // Only the question whether a path is writable is overruled; existence checks keep the real
  // answer.
  if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && IsReadOnly(path)) *out = 0;
  return rc;
}

int Delete(sqlite3_vfs*, const char* p, int sync) { return Real()->xDelete(Real(), p, sync); }
int FullPath(sqlite3_vfs*, const char* p, int n, char* out) { return Real()->xFullPathname(Real(), p, n, out); }
int Randomness(sqlite3_vfs*, int n, char* out) { return Real()->xRandomness(Real(), n, out); }
int Sleep(sqlite3_vfs*, int us) { return Real()->xSleep(Real(), us); }
int CurrentTime(sqlite3_vfs*, double* t) { return Real()->xCurrentTime(Real(), t); }
int LastError(sqlite3_vfs*, int n, char* out) { return Real()->xGetLastError(Real(), n, out); }
int CurrentTime64(sqlite3_vfs*, sqlite3_int64* t) { return Real()->xCurrentTimeInt64(Real(), t); }

}  // namespace

const char* FaultVfs::Name() {
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs v{};
    v.iVersion = 2;
    // SQLite allocates this many bytes per handle, enough for the wrapper alone; Open allocates
    // the real file itself.
    v.szOsFile = static_cast<int>(sizeof(FaultFile));
    v.mxPathname = Real()->mxPathname;
    v.zName = "tavrelo-faults";
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xFullPathname = FullPath;
    v.xRandomness = Randomness;
    v.xSleep = Sleep;
    v.xCurrentTime = CurrentTime;
    v.xGetLastError = LastError;
    v.xCurrentTimeInt64 = CurrentTime64;
    return v;
  }();
  // SQLite keeps the address: register the static object itself.
  static bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  (void)registered;
  return vfs.zName;
}

std::set<std::string>& FaultVfs::ReadOnlyPaths() {
  static std::set<std::string> paths;
  return paths;
}

bool& FaultVfs::DiskFull() {
  static bool full = false;
  return full;
}

}  // namespace tav::test
