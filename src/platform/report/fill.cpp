/*
 * Renders a layout by letting the Mustache library ask for each tag and answering from the Data
 * tree. When the library enters a section it pushes the node it was given; the context maps that
 * node back to its Data and searches the open scopes from the innermost outwards. Pictures and
 * unknown names are gathered in the result while rendering goes on.
 */
#include "platform/report/fill.h"

#include <QBuffer>
#include <QImageReader>
#include <deque>
#include <kainjow/mustache.hpp>

#include "platform/report/ean.h"
#include "platform/report/markup.h"

namespace vuk::report {
namespace {

namespace mustache = kainjow::mustache;
using Node = mustache::data;

/// An amount of zero prints as "0.00" and yet skips a section, but the library asks for both by the same call.
/// So the names of sections get this mark in front before the text is parsed.
constexpr char section_mark = '?';

/// Modules of the standard's nominal 0.33 mm, each many pixels wide so that no printer blurs their edges.
constexpr BarSizes printed_bars{.module = 8, .bar_height = 240, .guard_height = 264};
// 0.33 mm at 96 pixels to the inch is 0.33 / 25.4 * 96 = 1.247 pixels, rounded here to 1.25.
constexpr double printed_module_px = 1.25;

// Escaping comes first, so the line break tags put in afterwards survive as markup. CR LF is tried
// before its single characters and so gives one break, not two. Tabs are kept.
std::string escaped(const QString& text) {
    static const QRegularExpression line_break("\r\n|\r|\n");
    static const QRegularExpression control_character("[\\x00-\\x08\\x0b-\\x1f]");
    return text.toHtmlEscaped()
        .replace(u'\'', "&#39;")
        .replace(line_break, "<br>")
        .remove(control_character)
        .toStdString();
}

/// Null when there is nothing to read. Photographs are turned upright.
QImage load(const Data::Picture& picture) {
    if (const auto* image = std::get_if<std::shared_ptr<const QImage>>(&picture.source)) return **image;
    QBuffer bytes;
    QImageReader reader;
    if (const Path* file = std::get_if<Path>(&picture.source)) {
        if (!file->is_file()) return {};
        reader.setFileName(file->native());
    } else {
        bytes.setData(std::get<QByteArray>(picture.source));
        reader.setDevice(&bytes);
    }
    reader.setAutoTransform(true);
    return reader.read();
}

/// Answers the library's questions straight from a Data tree.
class Values : public mustache::basic_context<std::string> {
public:
    Values(const Data& data, FilledLayout& result) : open_{{&data}}, result_(result) {}

    void push(const Node* node) override {
        const auto found = scopes_.find(node);
        // A node with no entry, such as a plain flag, still opens an empty scope, so that each pop
        // has its push and names are sought further out.
        open_.push_back(found == scopes_.end() ? Scope() : found->second);
    }
    void pop() override { open_.pop_back(); }
    const Node* get_partial(const std::string&) const override { return nullptr; }

    const Node* get(const std::string& tag) const override {
        const bool is_section = tag.starts_with(section_mark);
        const QString name = QString::fromStdString(tag.substr(is_section ? 1 : 0));
        for (auto scope = open_.rbegin(); scope != open_.rend(); ++scope) {
            if (const Node* node = look_up(*scope, name, is_section)) return node;
        }
        // Reached when no open scope has an answer, which includes a tree or list used as a plain
        // value. A name is noted once, without the section mark.
        if (!result_.unknown_names.contains(name)) result_.unknown_names << name;
        return nullptr;
    }

private:
    struct Scope {
        const Data* data = nullptr;
        /// The item's place in its list; 0 outside a list.
        int number = 0;
        bool last = false;
    };

    const Node* look_up(const Scope& scope, const QString& name, bool is_section) const {
        // A tree inside an item has number 0, so these names pass on to the scope of the item
        // around it.
        if (scope.number > 0) {
            if (name == u"@number") return text_node(QString::number(scope.number));
            if (name == u"@first") return flag_node(scope.number == 1);
            if (name == u"@last") return flag_node(scope.last);
        }
        if (!scope.data) return nullptr;
        const Data::Item* item = scope.data->find(name.section(u'.', 0, 0));
        if (!item) return nullptr;
        const QString rest = name.section(u'.', 1);
        if (rest.isEmpty()) return is_section ? section_node(*item) : value_node(*item);
        if (const auto* list = std::get_if<Data::List>(item); list && rest == u"count")
            return is_section ? flag_node(!list->empty()) : text_node(QString::number(list->size()));
        // Anything but a tree gives a null pointer here, and the nested call then finds nothing.
        // For "a.b.c" the calls look for a, then b, then c.
        return look_up({std::get_if<Data>(item)}, rest, is_section);
    }

    /// Null for a tree or a list, which has no text.
    const Node* value_node(const Data::Item& item) const {
        if (const auto* text = std::get_if<Data::Text>(&item)) return text_node(text->shown);
        if (std::holds_alternative<Data>(item) || std::holds_alternative<Data::List>(item)) return nullptr;
        return text_node(picture_name(item));
    }

    const Node* section_node(const Data::Item& item) const {
        if (const auto* text = std::get_if<Data::Text>(&item)) return flag_node(text->filled);
        if (const auto* list = std::get_if<Data::List>(&item)) {
            // The nodes hold no values; they give the library something to repeat, and scopes_
            // ties the address of each to its item. The addresses are taken only after the list is
            // stored, and a deque does not move its elements when it grows at the end. In a list
            // of three, the third node gets number 3 and the last mark.
            const auto& nodes = kept_.emplace_back(mustache::list(list->size()));
            for (std::size_t i = 0; i < list->size(); ++i)
                scopes_[&nodes.list_value()[i]] = {&(*list)[i], static_cast<int>(i) + 1, i + 1 == list->size()};
            return &nodes;
        }
        if (const auto* tree = std::get_if<Data>(&item)) {
            const Node* node = &kept_.emplace_back(!tree->empty());
            scopes_[node] = {tree};
            return node;
        }
        return flag_node(!picture_name(item).isEmpty());
    }

    /// Valid until the next text is asked for.
    const Node* text_node(const QString& text) const { return &text_.emplace(escaped(text)); }
    const Node* flag_node(bool flag) const { return flag ? &true_ : &false_; }

    /// Loads the picture once; empty when there is none.
    QString picture_name(const Data::Item& item) const {
        // The empty name goes in before loading, so a picture that fails is not tried again. The
        // key is the item's address, so the Data tree must stay in place while rendering.
        const auto [known, is_new] = picture_names_.try_emplace(&item);
        if (!is_new) return known->second;
        FilledPicture picture;
        if (const auto* bars = std::get_if<Data::Bars>(&item)) {
            if (!bars->pattern.isEmpty()) picture.image = ean_picture(bars->pattern, printed_bars);
            // An EAN-13 image is (11 + 95 + 10) * 8 = 928 pixels wide, which makes 928 * 1.25 / 8
            // = 145 layout pixels.
            picture.natural_size = QSizeF(picture.image.size()) * printed_module_px / printed_bars.module;
            picture.stretches = true;
        } else {
            picture.image = load(std::get<Data::Picture>(item));
            picture.natural_size = picture.image.size();
        }
        if (picture.image.isNull()) return {};
        picture.image.setDevicePixelRatio(1);
        // The count includes pictures that failed, so numbers may be skipped but do not repeat.
        known->second = QString("picture:p%1").arg(picture_names_.size());
        result_.pictures[known->second] = picture;
        return known->second;
    }

    std::vector<Scope> open_;
    FilledLayout& result_;
    const Node true_ = Node(true);
    const Node false_ = Node(false);
    // This and the members below are mutable because the library declares get as const, and yet
    // answering it creates nodes.
    mutable std::optional<Node> text_;
    mutable std::deque<Node> kept_;
    mutable std::map<const Node*, Scope> scopes_;
    mutable std::map<const Data::Item*, QString> picture_names_;
};

}  // namespace

FilledLayout fill_layout(const Layouts& layouts, const QString& name, const Data& data) {
    static const auto section_tag = markup_pattern(R"(\{\{\s*([#^/])\s*)");
    // {{# total }} becomes {{#?total }}. Closing tags get the mark too, so the pairs still match.
    const QString source = layouts.source(name).replace(section_tag, QString("{{\\1") + section_mark);
    if (source.trimmed().isEmpty()) throw layouts.broken(name, "plik jest pusty");

    mustache::mustache layout(source.toStdString());
    if (!layout.is_valid()) {
        const QString detail = QString::fromStdString(layout.error_message()).remove(QChar(section_mark));
        throw layouts.broken(name, QString("niesparowane znaczniki {{ }} (%1)").arg(detail));
    }
    // Texts arrive escaped, so that not even triple braces can turn a value into markup.
    layout.set_custom_escape([](const std::string& text) { return text; });

    FilledLayout result;
    // The context keeps references to both data and result, so they must outlive it.
    Values values(data, result);
    result.html = QString::fromStdString(layout.render(values));
    return result;
}

}  // namespace vuk::report
