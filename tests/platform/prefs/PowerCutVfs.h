#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace fw {

// A disk for tests, as SQLite's own crash tests use: a file system over the real one that is
// the default while it lives. Writes, truncations and syncs of the database files reach the real
// files and are counted; beside each file it keeps the image its last sync made durable. At a
// chosen operation the disk fails: either the power goes (that operation and every later one
// fails, and Restart puts each file back to its durable image, as a disk that loses its cache
// does) or it only stops taking writes (the files keep what they hold).
class PowerCutVfs {
  public:
    enum class Fault { PowerCut, WritesRefused };
    struct Operation {
        bool log;   // on the write-ahead log (else on the database or its journal)
        bool sync;  // a sync (else a write or a truncation)
    };

    PowerCutVfs();
    ~PowerCutVfs();
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    // The fault strikes just before operation number `at` (counted from 0); never by default.
    void FailAt(std::int64_t at, Fault fault);
    // Every file opened from now on is read-only, as a write-protected file or folder is (even
    // to the superuser).
    void ProtectFiles() { protect = true; }
    bool Failed() const { return failed; }
    const std::vector<Operation>& Operations() const { return operations; }
    // After a power cut, once every connection is closed: each file as its last sync left it,
    // and the shared-memory index gone, as after the machine starts again. With partly, each
    // write since the last sync reached the disk or not as the draws say, since a disk may write
    // out its cache in any order.
    void Restart(std::mt19937* partly = nullptr);

  private:
    struct Change {
        std::int64_t offset;
        std::string bytes;  // empty: a truncation to offset
    };
    struct Image {
        std::string durable;
        bool exists = false;  // false once removed
        std::vector<Change> pending;
        bool log = false;
        bool mainDatabase = false;
    };
    struct File;

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir);
    static int Close(sqlite3_file* file);
    static int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset);
    static int Write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset);
    static int Truncate(sqlite3_file* file, sqlite3_int64 size);
    static int Sync(sqlite3_file* file, int flags);
    static int FileSize(sqlite3_file* file, sqlite3_int64* size);
    static int Lock(sqlite3_file* file, int level);
    static int Unlock(sqlite3_file* file, int level);
    static int CheckReservedLock(sqlite3_file* file, int* out);
    static int FileControl(sqlite3_file* file, int op, void* arg);
    static int SectorSize(sqlite3_file* file);
    static int DeviceCharacteristics(sqlite3_file* file);
    static int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** out);
    static int ShmLock(sqlite3_file* file, int offset, int n, int flags);
    static void ShmBarrier(sqlite3_file* file);
    static int ShmUnmap(sqlite3_file* file, int deleteFlag);
    static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out);
    static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page);

    // False, with the fault struck, when the operation must fail.
    bool Admit(const Image& image, bool sync);

    static PowerCutVfs* active;
    static const sqlite3_io_methods kMethods;

    sqlite3_vfs* real;
    sqlite3_vfs vfs;
    std::map<std::string, Image> images;
    std::vector<Operation> operations;
    std::int64_t failAt = -1;
    Fault fault = Fault::PowerCut;
    bool failed = false;
    bool protect = false;
};

}  // namespace fw
