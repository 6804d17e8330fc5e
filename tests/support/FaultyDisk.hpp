// FaultyDisk: makes every SQLite file opened while it lives fail its writes on demand, as a full
// disk or a file that turned read-only would (tests run as root, where permissions cannot show it).
// It registers itself as SQLite's default file layer and hands each opened file the real layer's
// methods with the write replaced; destroying it puts the real layer back.
#pragma once

#include <sqlite3.h>

namespace test {

class FaultyDisk {
  public:
    FaultyDisk() {
        real() = sqlite3_vfs_find(nullptr);
        vfs_ = *real();
        vfs_.zName = "pelu-faulty-disk";
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_register(real(), 1);
        sqlite3_vfs_unregister(&vfs_);
        failWith() = 0;
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // From now on every write answers `code` (SQLITE_FULL, SQLITE_READONLY, ...); 0 heals the disk.
    void failWrites(int code) { failWith() = code; }

  private:
    static sqlite3_vfs*& real() {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    static int& failWith() {
        static int code = 0;
        return code;
    }
    static sqlite3_io_methods& methods() {
        static sqlite3_io_methods m{};
        return m;
    }
    static const sqlite3_io_methods*& realMethods() {
        static const sqlite3_io_methods* m = nullptr;
        return m;
    }
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (failWith() != 0) return failWith();
        return realMethods()->xWrite(file, data, amount, offset);
    }
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        int rc = real()->xOpen(real(), name, file, flags, outFlags);
        if (rc == SQLITE_OK && file->pMethods) {
            if (!realMethods()) {
                realMethods() = file->pMethods;
                methods() = *file->pMethods;
                methods().xWrite = &write;
            }
            if (file->pMethods == realMethods()) file->pMethods = &methods();
        }
        return rc;
    }

    sqlite3_vfs vfs_{};
};

}  // namespace test
