/*
 * Wraps SQLite's default VFS to act out a power cut or another fault. Reads and writes go to the
 * real files, while each tracked file also has an image: the bytes a sync has made durable, and
 * the changes pending since then. Write and Truncate add pending changes, Sync folds them in, and
 * Admit counts all three and refuses them from the operation set with FailAt. Restart then
 * rewrites the files from their images. The callbacks reach the store through the static active
 * pointer, so one instance at a time can be in use.
 */
#include "platform/prefs/PowerCutVfs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fw {

namespace {

constexpr int kTracked = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL;

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empty bytes stand for a truncation to offset. Otherwise a gap before the write is filled with
// zeros: 2 bytes at offset 6 of a 4-byte image make it 8 long, with bytes 4 and 5 zero.
void Apply(std::string& image, const std::string& bytes, std::int64_t offset) {
    const auto at = static_cast<std::size_t>(offset);
    if (bytes.empty()) {
        image.resize(at, '\0');
        return;
    }
    if (image.size() < at + bytes.size()) {
        image.resize(at + bytes.size(), '\0');
    }
    image.replace(at, bytes.size(), bytes);
}

}  // namespace

// Our handle, with the real file's handle right after it in the same block.
struct PowerCutVfs::File {
    // Must stay first: SQLite passes a pointer to this member, which the callbacks cast back to
    // File.
    sqlite3_file base;
    sqlite3_file* real;
    Image* image;  // null for files the store does not keep (temporary files)
};

PowerCutVfs* PowerCutVfs::active = nullptr;

const sqlite3_io_methods PowerCutVfs::kMethods = {
    3,
    &Close,
    &Read,
    &Write,
    &Truncate,
    &Sync,
    &FileSize,
    &Lock,
    &Unlock,
    &CheckReservedLock,
    &FileControl,
    &SectorSize,
    &DeviceCharacteristics,
    &ShmMap,
    &ShmLock,
    &ShmBarrier,
    &ShmUnmap,
    &Fetch,
    &Unfetch,
};

PowerCutVfs::PowerCutVfs() : real(sqlite3_vfs_find(nullptr)), vfs(*real) {
    // SQLite allocates this many bytes per handle, so it has to cover our part and the real handle
    // behind it.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    vfs.zName = "power-cut";
    vfs.xOpen = &Open;
    vfs.xDelete = &Delete;
    active = this;
    // Registered as the default, so connections that name no VFS use it. Calls not replaced above
    // keep the real functions copied from *real.
    sqlite3_vfs_register(&vfs, 1);
}

// Connections must be closed first, because their file callbacks still read active.
PowerCutVfs::~PowerCutVfs() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
    active = nullptr;
}

// The position counts admitted operations from 0: with 3 and none admitted yet, three go through
// and the fourth is refused. A negative value never matches.
void PowerCutVfs::FailAt(std::int64_t at, Fault chosen) {
    failAt = at;
    fault = chosen;
}

// Without a generator all pending changes are lost; with one, each is kept on an even draw and
// dropped on an odd one, and the kept ones apply in the order they were written.
void PowerCutVfs::Restart(std::mt19937* partly) {
    std::error_code ignored;
    for (auto& [path, image] : images) {
        for (const Change& change : image.pending) {
            if (partly && (*partly)() % 2 == 0) {
                Apply(image.durable, change.bytes, change.offset);
            }
        }
        image.pending.clear();
        if (!image.exists) {
            std::filesystem::remove(path, ignored);
            continue;
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << image.durable;
        if (image.mainDatabase) {
            // The shared-memory file is only an index of the log, which SQLite rebuilds; an old
            // one could describe frames that are gone.
            std::filesystem::remove(path + "-shm", ignored);
        }
    }
    failed = false;
    failAt = -1;
}

// Once tripped, it refuses everything until Restart. A refused operation is not recorded, so the
// list holds just what was let through.
bool PowerCutVfs::Admit(const Image& image, bool sync) {
    if (!failed && static_cast<std::int64_t>(operations.size()) == failAt) {
        failed = true;
    }
    if (failed) {
        return false;
    }
    operations.push_back({image.log, sync});
    return true;
}

int PowerCutVfs::Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags,
                      int* outFlags) {
    File* own = reinterpret_cast<File*>(file);
    // SQLite calls xClose after a failed open when pMethods is set, so it stays null until the
    // real open has succeeded.
    own->base.pMethods = nullptr;
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->image = nullptr;
    if (active->failed && active->fault == Fault::PowerCut) {
        return SQLITE_IOERR;
    }
    if (active->protect && (flags & SQLITE_OPEN_READWRITE) != 0) {
        // CREATE goes as well, since SQLite allows it only together with READWRITE.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int code = active->real->xOpen(active->real, name, own->real, flags, outFlags);
    if (code != SQLITE_OK) {
        return code;
    }
    own->base.pMethods = &kMethods;
    if (name && (flags & kTracked) != 0) {
        // What is on the disk before we first see the file counts as durable.
        Image& image = active->images[name];
        // A file already known keeps its image, so opening it a second time does not turn pending
        // writes into durable ones.
        if (!image.exists) {
            image = Image{};
            image.durable = ReadWhole(name);
            image.exists = true;
        }
        image.log = (flags & SQLITE_OPEN_WAL) != 0;
        image.mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        own->image = &image;
    }
    return SQLITE_OK;
}

// A removal is taken to reach the disk at once: SQLite removes the log only after syncing what
// it moved into the database.
int PowerCutVfs::Delete(sqlite3_vfs* /*vfs*/, const char* name, int syncDir) {
    if (active->failed) {
        return SQLITE_IOERR_DELETE;
    }
    const auto found = active->images.find(name);
    if (found != active->images.end()) {
        // Reset rather than erased, so handles that point at the image stay valid and Restart sees
        // that the file is gone.
        found->second = Image{};
    }
    return active->real->xDelete(active->real, name, syncDir);
}

int PowerCutVfs::Close(sqlite3_file* file) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xClose(own->real);
}

int PowerCutVfs::Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    File* own = reinterpret_cast<File*>(file);
    // Under other faults reads go on working, and they see writes not yet synced, as the real file
    // already has them.
    if (active->failed && active->fault == Fault::PowerCut) {
        return SQLITE_IOERR_READ;
    }
    return own->real->pMethods->xRead(own->real, into, amount, offset);
}

int PowerCutVfs::Write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
    File* own = reinterpret_cast<File*>(file);
    if (own->image) {
        // Asked before anything is touched, so a refused write reaches neither the pending list
        // nor the real file.
        if (!active->Admit(*own->image, false)) {
            return SQLITE_IOERR_WRITE;
        }
        own->image->pending.push_back({offset, std::string(static_cast<const char*>(from),
                                                           static_cast<std::size_t>(amount))});
    }
    return own->real->pMethods->xWrite(own->real, from, amount, offset);
}

int PowerCutVfs::Truncate(sqlite3_file* file, sqlite3_int64 size) {
    File* own = reinterpret_cast<File*>(file);
    if (own->image) {
        if (!active->Admit(*own->image, false)) {
            return SQLITE_IOERR_TRUNCATE;
        }
        own->image->pending.push_back({size, {}});
    }
    return own->real->pMethods->xTruncate(own->real, size);
}

// The real sync is left out: the durable image is what a sync would have made of the disk.
int PowerCutVfs::Sync(sqlite3_file* file, int /*flags*/) {
    File* own = reinterpret_cast<File*>(file);
    if (!own->image) {
        return SQLITE_OK;
    }
    if (!active->Admit(*own->image, true)) {
        return SQLITE_IOERR_FSYNC;
    }
    for (const Change& change : own->image->pending) {
        Apply(own->image->durable, change.bytes, change.offset);
    }
    own->image->pending.clear();
    return SQLITE_OK;
}

int PowerCutVfs::FileSize(sqlite3_file* file, sqlite3_int64* size) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xFileSize(own->real, size);
}

int PowerCutVfs::Lock(sqlite3_file* file, int level) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xLock(own->real, level);
}

int PowerCutVfs::Unlock(sqlite3_file* file, int level) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xUnlock(own->real, level);
}

int PowerCutVfs::CheckReservedLock(sqlite3_file* file, int* out) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xCheckReservedLock(own->real, out);
}

int PowerCutVfs::FileControl(sqlite3_file* file, int op, void* arg) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xFileControl(own->real, op, arg);
}

int PowerCutVfs::SectorSize(sqlite3_file* file) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xSectorSize(own->real);
}

int PowerCutVfs::DeviceCharacteristics(sqlite3_file* file) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xDeviceCharacteristics(own->real);
}

// Shared memory is neither counted nor tracked, as Restart throws it away.
int PowerCutVfs::ShmMap(sqlite3_file* file, int page, int pageSize, int extend,
                        void volatile** out) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xShmMap(own->real, page, pageSize, extend, out);
}

int PowerCutVfs::ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xShmLock(own->real, offset, n, flags);
}

void PowerCutVfs::ShmBarrier(sqlite3_file* file) {
    File* own = reinterpret_cast<File*>(file);
    own->real->pMethods->xShmBarrier(own->real);
}

int PowerCutVfs::ShmUnmap(sqlite3_file* file, int deleteFlag) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xShmUnmap(own->real, deleteFlag);
}

int PowerCutVfs::Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xFetch(own->real, offset, amount, out);
}

int PowerCutVfs::Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    File* own = reinterpret_cast<File*>(file);
    return own->real->pMethods->xUnfetch(own->real, offset, page);
}

}  // namespace fw
