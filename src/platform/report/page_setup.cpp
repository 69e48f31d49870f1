/*
 * Splits a layout's HTML into page settings, stylesheet, footer and body sections. The special
 * tags are cut out of the text as they are read, so that what remains is the body. An unknown
 * setting or value ends the reading with an error.
 */
#include "platform/report/page_setup.h"

#include "platform/report/markup.h"

namespace vuk::report {
namespace {

constexpr double widest_margin_mm = 80;

/// Top, right, bottom and left, as in CSS.
bool read_margins(const QString& text, QMarginsF& margins) {
    std::vector<double> sides;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        bool is_number = false;
        sides.push_back(word.toDouble(&is_number));
        if (!(is_number && sides.back() >= 0 && sides.back() <= widest_margin_mm)) return false;
    }
    if (sides.size() != 4) return false;
    // QMarginsF takes left, top, right, bottom: "10 15 20 25" gives left 25, top 10, right 15 and
    // bottom 20.
    margins = {sides[3], sides[0], sides[1], sides[2]};
    return true;
}

/// False when the attribute or its value is unknown.
bool apply(const QString& attribute, const QString& value, PageSetup& setup) {
    const auto choose = [&](bool& flag, const char* off, const char* on) {
        // An unknown value clears the flag and matches neither word, so the caller gets false.
        flag = value == on;
        return flag || value == off;
    };
    if (attribute == u"orientation") return choose(setup.landscape, "portrait", "landscape");
    if (attribute == u"language") return choose(setup.german, "pl", "de");
    if (attribute == u"numbers") return choose(setup.numbered, "no", "yes");
    return attribute == u"margins" && read_margins(value, setup.margins);
}

/// Removes every match from `html` and gives their first groups.
QStringList take(QString& html, const QRegularExpression& pattern) {
    QStringList taken;
    html = replace_matches(html, pattern, [&](const QRegularExpressionMatch& match) {
        taken << match.captured(1);
        return QString();
    });
    return taken;
}

}  // namespace

PageSetup read_page_setup(const Layouts& layouts, const QString& name, QString html) {
    static const auto comment = markup_pattern("<!--.*?-->");
    // White space or the closing bracket must follow the name, so a page-break tag is not taken
    // for a page tag.
    static const auto page = markup_pattern(R"(<page(\s[^>]*)?>)");
    static const auto style = markup_pattern("<style[^>]*>(.*?)</style>");
    static const auto footer = markup_pattern("<footer>(.*?)</footer>");
    static const auto page_break = markup_pattern(R"(<page-break\s*/?>)");

    PageSetup setup;
    // Comments go first, so that tags inside them have no effect.
    html.remove(comment);
    for (const auto& [attribute, value] : attributes_of(take(html, page).join(u' '))) {
        if (!apply(attribute, value.toLower(), setup))
            throw layouts.broken(name, QString("nieprawidłowe ustawienie strony %1=\"%2\"").arg(attribute, value));
    }
    // The layout's own rules follow the shared ones, and so win at equal specificity.
    setup.stylesheet = layouts.stylesheet() + take(html, style).join(u'\n');
    setup.footer = take(html, footer).join("<br>");
    // Blank pieces are dropped, so a break at the very start or end adds no empty section.
    for (const QString& section : html.split(page_break)) {
        if (!section.trimmed().isEmpty()) setup.sections << section.trimmed();
    }
    // Callers get at least one section, even from a layout without a body.
    if (setup.sections.isEmpty()) setup.sections << QString();
    return setup;
}

}  // namespace vuk::report
