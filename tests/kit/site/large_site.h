// A site as a large one stands at the year's end, where its forms are tried with every text at its field's width.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "kit/site/screen_test.h"

namespace vuk::test {

/// The clock on the year's last day at ten o'clock.
struct LargeSite : ScreenTest {
    LargeSite() { ctx.clock.set(DateTime(year_end, 10)); }

    /// The firm's three lines, each at its sixty characters.
    void full_width_firm() {
        ctx.change_settings(&Settings::installation, [](InstallationSettings& firm) {
            firm.line_adr1 = filled("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS Spółka Jawna", 60);
            firm.line_adr2 = filled("62-080 Tarnowo Podgórne, Przeźmierowo Gmina Tarnowo Podgórne", 60);
            firm.line_adr3 = filled("ul. Generała Władysława Andersa 1234/56 lok. 789 klatka B II", 60);
        });
    }
    /// A text cut or padded to a column's width.
    static QString filled(const QString& text, int width) { return text.leftJustified(width).left(width); }

    static inline const Date year_end = Date(2026, 12, 31);
};

/// A site whose data folder has a long path, as on a server share several folders deep.
struct DeepFolder {
    DeepFolder() {
        // The original that every test's site is copied from is built once, and must not go with this test's folder.
        { const Site built_before; }
        const QString deep = base.path() + "/Serwis Główny Warszawa/Dane programów warsztatowych/Archiwum bieżące";
        QDir().mkpath(deep);
        qputenv("TMPDIR", deep.toUtf8());
    }
    ~DeepFolder() { was.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", was); }

    const QByteArray was = qgetenv("TMPDIR");
    const QTemporaryDir base;
};

}  // namespace vuk::test
