// A disk of 64 KiB of its own, for what a full or read-only disk does to the files that are written.
#pragma once

#include <unistd.h>

#include <QFile>
#include <QProcess>

#include "kit/base/testing.h"

namespace vuk::test {

/// For root, a disk mounted on a folder of its own, gone with this. False for other users and where none can be
/// mounted.
class TinyDisk {
public:
    TinyDisk() {
        mounted_ = geteuid() == 0 &&
                   QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder.path().native()}) == 0;
    }
    ~TinyDisk() {
        if (mounted_) QProcess::execute("umount", {folder.path().native()});
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;
    explicit operator bool() const { return mounted_; }

    /// Takes all the room that is left.
    void fill() const {
        QFile filler((folder / "filler").native());
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        while (filler.write(QByteArray(512, 'x')) > 0) {
        }
    }
    /// Gives the room back.
    void empty() const { QFile::remove((folder / "filler").native()); }
    void set_read_only(bool read_only) const {
        QProcess::execute("mount", {"-o", read_only ? "remount,ro" : "remount,rw", folder.path().native()});
    }

    TempFolder folder;

private:
    bool mounted_ = false;
};

}  // namespace vuk::test
