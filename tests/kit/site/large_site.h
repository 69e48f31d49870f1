// A site as a large one stands at the year's end, where its forms are tried with every text at its field's width.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "kit/site/screen_test.h"

namespace vuk::test {

/// The clock on the year's last day at ten o'clock.
struct LargeSite : ScreenTest {
    LargeSite() { ctx.clock.set(DateTime(year_end, 10)); }

    static inline const Date year_end = Date(2026, 12, 31);
};

/// A site whose data folder has a long path, as on a server share several folders deep.
struct DeepFolder {
    DeepFolder() {
        const QString deep = base.path() + "/Serwis Główny Warszawa/Dane programów warsztatowych/Archiwum bieżące";
        QDir().mkpath(deep);
        qputenv("TMPDIR", deep.toUtf8());
    }
    ~DeepFolder() { was.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", was); }

    const QByteArray was = qgetenv("TMPDIR");
    const QTemporaryDir base;
};

}  // namespace vuk::test
