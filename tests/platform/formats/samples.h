// What the tests of the file formats share: a table of every column type, Python's readers, and damaged copies.
#pragma once

#include "kit/base/testing.h"
#include "platform/formats/table.h"

namespace vuk::formats {

inline Table sample_table() {
    return {{Column::text("nazwa", 20), Column::number("cena", 9, 2), Column::date("data"), Column::date_time("czas"),
             Column::memo("uwagi")},
            {{"Zażółć gęślą", -1234.5_d, Date(2026, 3, 14), DateTime(Date(2026, 3, 14), 9, 5, 7), "Łódź\nŚląsk"},
             {"", 0, Date(), DateTime(), ""},
             {" \"Auto\", s.c.", 0.07_d, Date(1999, 12, 31), DateTime(Date(2000, 1, 1), 23, 59, 59), "x"}}};
}

/// What the script prints. It finds the file's name in `path`. Debian's own Python has the readers.
inline QString python(const QString& script, const Path& file) {
    QProcess process;
    process.start("/usr/bin/python3", {"-Xutf8", "-c", "import sys; path = sys.argv[1]\n" + script, file.native()});
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.readAllStandardError(), "");
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// Reads copies of `sound` with a few bytes garbled. Each is read or refused with `fault`, and some are refused.
inline void expect_survives_garbling(const QByteArray& sound, Fault fault,
                                     const std::function<void(const QByteArray&)>& read) {
    QRandomGenerator random(1);
    int refused = 0;
    for (int round = 0; round < 600; ++round) {
        QByteArray bytes = sound;
        for (int count = 0; count <= round % 4; ++count) {
            bytes[random.bounded(bytes.size())] = static_cast<char>(round % 3 ? random.bounded(256) : 0xFF);
        }
        const auto outcome = test::fault_of([&] { read(bytes); });
        ASSERT_EQ(outcome.value_or(fault), fault) << "round " << round;
        refused += outcome.has_value();
    }
    EXPECT_GT(refused, 0);
}

}  // namespace vuk::formats
