// A site as a large one stands at the year's end, where its forms are tried with every text at its field's width.
#pragma once

#include "kit/site/screen_test.h"
#include "platform/db/definition.h"

namespace vuk::test {

/// The clock on the year's last day at ten o'clock, on a site such as `SiteTest` or `OrderTest`.
template <class Fixture>
struct LargeSiteOn : WithUser<Fixture> {
    LargeSiteOn() { this->ctx.clock.set(DateTime(year_end, 10)); }

    static inline const Date year_end = Date(2026, 12, 31);

    /// Opens each form in turn and finds every text on it whole.
    void shows_whole(const std::vector<std::pair<QString, ui::Action>>& forms) {
        for (const auto& [form, open] : forms) {
            this->user.start(open);
            ASSERT_EQ(this->user.window(), form);
            EXPECT_EQ(cut_texts(this->user.front_form()), QStringList()) << form;
            this->user.photograph("large");
            this->user.close();
        }
    }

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

}  // namespace vuk::test
