// A site as a large one stands at the year's end, where its forms are tried with every text at its field's width.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "kit/site/screen_test.h"
#include "platform/db/definition.h"

namespace vuk::test {

/// Opens each form in turn, named as the list names it, finds every text on it whole and the form within the screen
/// a site has, and photographs it. `before` is done on each form first (a row chosen, say).
inline void shows_whole(Driver& user, const std::vector<std::pair<QString, ui::Action>>& forms,
                        const QString& picture = "large", const std::function<void(const QString& form)>& before = {}) {
    for (const auto& [form, open] : forms) {
        user.start(open);
        ASSERT_EQ(user.window(), form);
        if (before) before(form);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        EXPECT_LE(user.front_form().width(), 1350) << form;
        EXPECT_LE(user.front_form().height(), 700) << form;
        user.photograph(picture);
        user.close();
    }
}

/// The clock on the year's last day at ten o'clock, on a site such as `SiteTest` or `OrderTest`.
template <class Fixture>
struct LargeSiteOn : WithUser<Fixture> {
    LargeSiteOn() { this->ctx.clock.set(DateTime(year_end, 10)); }

    /// The firm's three lines, each at its sixty characters.
    void full_width_firm() {
        this->ctx.change_settings(&Settings::installation, [](InstallationSettings& firm) {
            firm.line_adr1 = filled("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS Spółka Jawna", 60);
            firm.line_adr2 = filled("62-080 Tarnowo Podgórne, Przeźmierowo Gmina Tarnowo Podgórne", 60);
            firm.line_adr3 = filled("ul. Generała Władysława Andersa 1234/56 lok. 789 klatka B II", 60);
        });
    }
    /// A text cut or padded to a column's width.
    static QString filled(const QString& text, int width) { return text.leftJustified(width).left(width); }

    static inline const Date year_end = Date(2026, 12, 31);

    /// Opens each form in turn and finds every text on it whole.
    void shows_whole(const std::vector<std::pair<QString, ui::Action>>& forms) { test::shows_whole(this->user, forms); }

    /// Every text of the row filled to its field's width with words, and every number at the largest it holds;
    /// the caller then sets the fields whose values the form reads as codes.
    template <db::RowStruct R>
    static void fill_to_widths(R& row, const QString& words =
                                           "Przedsiębiorstwo Handlowo-Usługowe AUTO-SERWIS "
                                           "Spółka Jawna WIELKOPOLSKA Wiśniewski ") {
        for (const db::FieldDef& field : R::definition().fields) {
            if (field.is_text()) {
                QString text = words;
                while (text.size() < field.width) text += words;
                field.set(row, text.left(field.storage == db::Storage::Memo ? 200 : field.width));
            } else if (field.is_number()) {
                const int whole = field.width - (field.decimals > 0 ? field.decimals + 1 : 0);
                QString text(std::max(whole, 1), '9');
                if (field.decimals > 0) text += "." + QString(field.decimals, '9');
                field.set(row, *Decimal::parse(text));
            } else if (field.storage == db::Storage::Date) {
                field.set(row, year_end);
            }
        }
    }
};

using LargeSite = LargeSiteOn<SiteTest>;

/// A site whose data folder has a long path, as on a server share several folders deep.
struct DeepFolder {
    explicit DeepFolder(
        const QString& below = "/Serwis Główny Warszawa/Dane programów warsztatowych/Archiwum bieżące") {
        // The original that every test's site is copied from is built once, and must not go with this test's folder.
        { const Site built_before; }
        const QString deep = base.path() + below;
        QDir().mkpath(deep);
        qputenv("TMPDIR", deep.toUtf8());
    }
    ~DeepFolder() { was.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", was); }

    const QByteArray was = qgetenv("TMPDIR");
    const QTemporaryDir base;
};

}  // namespace vuk::test
