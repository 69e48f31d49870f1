// What the fuzz targets share. Each target defines read() and seeds(); this kit gives libFuzzer its entry points.
//
//     void fuzz::read(const QByteArray& bytes) { formats::read_excel(bytes); }
//     std::vector<QByteArray> fuzz::seeds() { return {formats::excel_bytes(sample_table())}; }
//
// A Failure about the file and a Refusal are a reader's proper answers to bad bytes. Anything else that escapes,
// a Failure of Fault::Internal among them, stops the run as a crash, and so does a sanitizer's report.
#pragma once

#include <QByteArray>
#include <functional>
#include <vector>

#include "lib/context.h"

namespace vuk::fuzz {

/// Reads one input as the target's file.
void read(const QByteArray& bytes);

/// What a run starts from, taken from the tests' fixtures. With VUK_FUZZ_SEEDS naming a folder, the target writes
/// them there and ends.
std::vector<QByteArray> seeds();

/// Between the files of an input that stands for several; libFuzzer finds it by itself as well.
inline constexpr char file_break[] = "\n=====\n";
/// The input cut at its breaks into exactly `count` files; those missing are empty.
std::vector<QByteArray> files_of(const QByteArray& bytes, int count);
QByteArray joined(const std::vector<QByteArray>& files);

/// A folder of this process's own, removed when it ends.
Path scratch();
/// Writes the bytes over the file where it stands. Path::write makes a new file, makes sure it is on the disk and puts
/// it in the old one's place, which costs a reader of a few bytes more than its reading does.
void put(const Path& file, const QByteArray& bytes);
/// Puts the bytes in a file of that name in scratch(), and gives its path.
Path scratch_file(const QString& name, const QByteArray& bytes);

/// A site of its own, made at the first call, with the administrator logged in and the clock at a fixed moment. The
/// same one serves every input of the run.
Context& site();

/// Runs `work` inside one write to site() that is then undone: every input finds the site as the run set it up, and
/// the reader's own writes become parts of that one instead of commits. Set up what the target keeps before it.
void undone_on_site(const std::function<void()>& work);

}  // namespace vuk::fuzz
