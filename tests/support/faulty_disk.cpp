/*
 * Puts an SQLite VFS in front of the default one that counts writes and syncs and can refuse them
 * with a chosen result code or kill the process at a chosen write. Opening a file wraps the real
 * one, so later calls pass through the functions here before reaching the disk. The counters, the
 * switches and the VFS itself are shared by the whole process, so only one FaultyDisk should exist
 * at a time. It must exist before a database is opened that is to go through it.
 */
#include "support/faulty_disk.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace gt_testing {

// Static because SQLite's callbacks receive a file or VFS pointer and not the FaultyDisk object;
// atomic because they may run on another thread than the test.
std::atomic<long> FaultyDisk::writes_{0};
std::atomic<long> FaultyDisk::syncs_{0};
std::atomic<int> FaultyDisk::refusal_{SQLITE_OK};
// A write number counted on the same scale as writes_; 0 means no kill is planned.
std::atomic<long> FaultyDisk::killAt_{0};

namespace {

// Set by the constructor before the VFS is registered; every callback below uses it unchecked.
sqlite3_vfs* realVfs = nullptr;

// Our file: the real file follows it in the same block.
struct FaultyFile {
  // Must stay the first member: SQLite hands back a pointer to it, which realOf casts to the whole
  // FaultyFile.
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->real(); }

// Counts a write and decides its fate; SQLITE_OK lets it through.
int beforeWrite() {
  // Counted before the verdict, so a refused write is included.
  const long n = ++FaultyDisk::writes_;
  // SIGKILL cannot be caught, so no destructor or exit handler tidies up, and the write that
  // triggers it never reaches the real file.
  if (FaultyDisk::killAt_ > 0 && n >= FaultyDisk::killAt_) kill(getpid(), SIGKILL);
  return FaultyDisk::refusal_;
}

int fileClose(sqlite3_file* f) {
  int rc = realOf(f)->pMethods ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
  f->pMethods = nullptr;
  return rc;
}
// Reads are not affected by the switches, so refusing writes does not make reads fail.
int fileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return realOf(f)->pMethods->xRead(realOf(f), buffer, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  // A refused write returns before the real file is touched, so not even part of it lands.
  if (int rc = beforeWrite(); rc != SQLITE_OK) return rc;
  return realOf(f)->pMethods->xWrite(realOf(f), buffer, amount, offset);
}
// A truncation is refused like a write but is neither counted nor able to trigger the kill.
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (int rc = FaultyDisk::refusal_.load(); rc != SQLITE_OK) return rc;
  return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int fileSync(sqlite3_file* f, int flags) {
  // Attempts are counted, refused ones too.
  ++FaultyDisk::syncs_;
  if (int rc = FaultyDisk::refusal_.load(); rc != SQLITE_OK) return rc;
  return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int fileLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int fileCheckReservedLock(sqlite3_file* f, int* out) {
  return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
// The real file's answers on sector size and device behaviour are passed on, so SQLite picks the
// same write strategy as without the wrapper.
int fileSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) {
  return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
// The shared-memory calls serve write-ahead logging. Changes to that memory do not pass through
// fileWrite, so they are not counted or refused.
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag); }

// No memory-mapped reads or writes: every write goes through fileWrite.
const sqlite3_io_methods kMethods = {
    2,          fileClose,     fileRead,        fileWrite,          fileTruncate,
    fileSync,   fileSize,      fileLock,        fileUnlock,         fileCheckReservedLock,
    fileControl, fileSectorSize, fileDeviceCharacteristics, fileShmMap, fileShmLock,
    fileShmBarrier, fileShmUnmap, nullptr,     nullptr};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* ours = reinterpret_cast<FaultyFile*>(file);
  // Cleared so that pMethods is null if the real open fails before setting it; it is read just
  // below.
  std::memset(ours->real(), 0, static_cast<std::size_t>(realVfs->szOsFile));
  int rc = realVfs->xOpen(realVfs, name, ours->real(), flags, outFlags);
  // SQLite closes a file after a failed open if its methods are set, so ours are set exactly when
  // the real file has some to forward to.
  ours->base.pMethods = ours->real()->pMethods ? &kMethods : nullptr;
  return rc;
}
// Deleting a file, such as a journal, is neither counted nor refused.
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) { return realVfs->xDelete(realVfs, name, syncDir); }
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return realVfs->xAccess(realVfs, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return realVfs->xFullPathname(realVfs, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void vfsDlError(sqlite3_vfs*, int size, char* out) { realVfs->xDlError(realVfs, size, out); }
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return realVfs->xDlSym(realVfs, handle, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* handle) { realVfs->xDlClose(realVfs, handle); }
int vfsRandomness(sqlite3_vfs*, int size, char* out) { return realVfs->xRandomness(realVfs, size, out); }
int vfsSleep(sqlite3_vfs*, int microseconds) { return realVfs->xSleep(realVfs, microseconds); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int vfsGetLastError(sqlite3_vfs*, int size, char* out) { return realVfs->xGetLastError(realVfs, size, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }

// SQLite keeps a pointer to a registered VFS instead of a copy, so this one has static storage.
sqlite3_vfs faultyVfs = {};

}  // namespace

FaultyDisk::FaultyDisk() {
  sqlite3_initialize();
  previous_ = sqlite3_vfs_find(nullptr);
  realVfs = previous_;
  faultyVfs = {};
  // Version 2 is what makes SQLite look at xCurrentTimeInt64.
  faultyVfs.iVersion = 2;
  // SQLite allocates this many bytes per open file, and the real file occupies the part behind
  // FaultyFile. If the wrapper takes 8 bytes and the real file 120, 128 are asked for.
  faultyVfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + realVfs->szOsFile;
  faultyVfs.mxPathname = realVfs->mxPathname;
  faultyVfs.zName = "gt-faulty-disk";
  faultyVfs.xOpen = vfsOpen;
  faultyVfs.xDelete = vfsDelete;
  faultyVfs.xAccess = vfsAccess;
  faultyVfs.xFullPathname = vfsFullPathname;
  faultyVfs.xDlOpen = vfsDlOpen;
  faultyVfs.xDlError = vfsDlError;
  faultyVfs.xDlSym = vfsDlSym;
  faultyVfs.xDlClose = vfsDlClose;
  faultyVfs.xRandomness = vfsRandomness;
  faultyVfs.xSleep = vfsSleep;
  faultyVfs.xCurrentTime = vfsCurrentTime;
  faultyVfs.xGetLastError = vfsGetLastError;
  faultyVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
  writes_ = 0;
  syncs_ = 0;
  refusal_ = SQLITE_OK;
  killAt_ = 0;
  // The 1 makes it the default, so code that opens a database without naming a VFS goes through
  // it.
  sqlite3_vfs_register(&faultyVfs, 1);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&faultyVfs);
  // Registering the earlier VFS again makes it the default once more. The counts are left as they
  // are until the next FaultyDisk resets them.
  sqlite3_vfs_register(previous_, 1);
  refusal_ = SQLITE_OK;
  killAt_ = 0;
}

// Takes an SQLite result code such as SQLITE_FULL, which writes, truncations and syncs then return
// until acceptWrites is called.
void FaultyDisk::refuseWrites(int resultCode) { refusal_ = resultCode; }
void FaultyDisk::acceptWrites() { refusal_ = SQLITE_OK; }
// Counts from now on: after 12 writes, killAtWrite(3) stores 15, so two more writes go through and
// the third ends the process.
void FaultyDisk::killAtWrite(long n) { killAt_ = writes_ + n; }

}  // namespace gt_testing
