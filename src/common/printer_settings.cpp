// "Ustawienia drukarek": for each kind of document of the family's programs, a fixed printer or a choice before
// printing.
#include "common/tools.h"
#include "lib/printer_list.h"
#include "platform/os/printers.h"
#include "screens/screen.h"

namespace vuk::common {

namespace {

class PrinterSettings : public Screen {
public:
    PrinterSettings(Context& ctx, const Path& file) : Screen(ctx, "ustaw_druk", "Ustawienia drukarek"), file_(file) {
        for (const PrinterChoice& choice : read_printer_list(file)) rows_.push_back({choice, choice.printer.isEmpty()});
        // A name longer than the boxes' usual width widens them all to the longest name of the list or of this
        // workstation's printers, so none is cut.
        for (const QString& name : ctx.printers().names()) name_width_ = std::max(name_width_, int(name.size()) + 1);
        for (const SlotRow& row : rows_) name_width_ = std::max(name_width_, int(row.choice.printer.size()) + 1);
        // Two buttons save, one under each column.
        layout(Column{
            Row{Column{program("VUK"), program("HOX"), Stretch{},
                       Buttons{button("bt_save2", "Zapisz", [this] { save(); })}},
                Column{program("JAQ"), program("QIV"), program("QUM", "QUMA")}},
            Buttons{button("bt_save", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    struct SlotRow {
        PrinterChoice choice;
        /// The printer's name stays on show meanwhile, and comes back into use when the box is cleared.
        bool asks = true;
    };

    Item program(const QString& code, const QString& heading = {}) {
        std::vector<Fields::Line> lines{{label("", heading.isEmpty() ? code : heading).bold().width(22), Item(),
                                         label("", "Drukuj bezpośrednio na:")}};
        for (SlotRow& row : rows_) {
            if (row.choice.slot.system != code) continue;
            const QString name = code.toLower() + "_" + QString::number(row.choice.slot.numer);
            const auto pick = [this, &row] {
                row.choice.printer = ctx.printers().choose(row.choice.printer).value_or("");
            };
            ui::Field& box = field("t" + name, row.choice.printer).shown_width(name_width_).read_only();
            if (name_width_ > usual_name_width) box.whole();
            lines.push_back({row.choice.caption, check("c" + name, "wybór przed wydrukiem", row.asks),
                             box.picker("b" + name, pick, [&row] { return !row.asks; })});
        }
        return Group{Fields(lines)};
    }

    void save() {
        std::vector<PrinterChoice> choices;
        for (const SlotRow& row : rows_) {
            choices.push_back(row.choice);
            if (row.asks) choices.back().printer.clear();
        }
        write_printer_list(file_, choices);
        accept();
    }

    Path file_;
    std::vector<SlotRow> rows_;
    static constexpr int usual_name_width = 40;
    int name_width_ = usual_name_width;
};

}  // namespace

void ustaw_druk(Context& ctx) { PrinterSettings(ctx, prepare_printer_list(ctx)).run(); }

}  // namespace vuk::common
