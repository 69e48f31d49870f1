/*
 * Runs the countdown that a shared stop file controls. `look` finds the file, reads its number
 * and, on the first number from 1 to 98, fixes this copy's end time. From then on the clock
 * decides, not the file, which carries the remaining minutes to the other copies. The end time
 * also feeds `interval`, `minutes_left` and `warning`; it is empty while no countdown runs.
 */
#include "lib/technical_break.h"

#include <QFile>
#include <QStorageInfo>

#include "platform/base/text.h"
#include "platform/os/disk.h"

namespace vuk {

namespace {

constexpr int default_minutes = 20;
constexpr int no_break = 99;
constexpr int break_begun = -1;
constexpr int longest_file = 126;

Path drive_root(const Context& ctx) {
    for (const Path& drive : ctx.drives_root.folders("?")) {
        // The added separator keeps a drive `/m/c` from claiming a data folder under `/m/cd`.
        if (ctx.data_folder.native().startsWith(drive.native() + "/")) return drive;
    }
    return Path(QStorageInfo(ctx.data_folder.native()).rootPath());
}

/// A file that cannot be opened changes nothing.
int read_minutes(const Path& path) {
    QFile file(path.native());
    if (!file.open(QIODevice::ReadOnly)) return no_break;
    if (file.size() > longest_file) return 0;
    return std::atoi(file.read(2).constData());
}

void write_minutes(const Path& path, int minutes) {
    QFile file(path.native());
    // `ExistingOnly` keeps a file that was deleted meanwhile from coming back, and `ReadWrite`
    // does not cut off what follows the two characters.
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        // The other workstations watch this file: the minutes go to the disk at once.
        if (file.write(str(minutes, 2).toLatin1()) == 2) (void)os::force_to_disk(file);
    }
}

}  // namespace

Path TechnicalBreak::file() const {
    const QString name = "STOP." + ctx_.glob_sys;
    for (const Path& folder : {ctx_.data_folder, drive_root(ctx_)}) {
        if (const Path file = folder / name; file.is_file()) return file;
    }
    return {};
}

bool TechnicalBreak::forbids_start() const {
    const Path stop = file();
    const int minutes = stop.empty() ? no_break : read_minutes(stop);
    return minutes == 1 || minutes < 0;
}

TechnicalBreak::Verdict TechnicalBreak::look() {
    const Path stop = file();
    if (stop.empty()) {
        const bool was_counting = !stop_at_.empty();
        stop_at_ = {};
        return was_counting ? Verdict::CalledOff : Verdict::GoOn;
    }
    const int minutes = p_wyn_ = read_minutes(stop);
    if (minutes < 0) return Verdict::Begun;
    if (minutes == 0) {
        // The countdown starts with the next look, which reads the number written here.
        write_minutes(stop, default_minutes);
        return Verdict::GoOn;
    }
    if (stop_at_.empty()) {
        if (minutes < no_break) stop_at_ = ctx_.now() + minutes * 60;
        return Verdict::GoOn;
    }
    if (ctx_.now() >= stop_at_) {
        write_minutes(stop, break_begun);
        return Verdict::TimeIsUp;
    }
    // Neither 0, which would ask for the default again, nor 99, which would call the break off,
    // may be written.
    if (const int left = minutes_left(); left >= 1 && left < no_break && left != minutes) write_minutes(stop, left);
    return Verdict::Warn;
}

// Half a minute is added to round to the nearest minute: 89 seconds left give 1, 90 give 2.
int TechnicalBreak::minutes_left() const { return static_cast<int>((stop_at_ - ctx_.now() + 30) / 60); }

QString TechnicalBreak::warning() const {
    return "Krótka przerwa techniczna, wyjdź z programu...  (pozostało minut: " + str(minutes_left()) + ")   " +
           str(stop_at_ - ctx_.now(), 8);
}

}  // namespace vuk
