/*
 * Shows a campaign's vehicles with their owners' addresses, prints a letter or an envelope for
 * each chosen row and exports the list to a file. The vehicles given at opening become rows in
 * build, and the rows feed the grid, the printing and the export alike, so the list has to be
 * generated before the other two are enabled. The text shown as ready to print comes from the
 * current row and from the letter or envelope template as it stands in its field. Printing moves
 * the start position and the remaining count forward, so that a broken run can be taken up again.
 */
#include "dealer/forms/campaign_export.h"

#include "dealer/rules/campaign_letters.h"
#include "lib/letterhead.h"
#include "lib/settings/default_texts.h"
#include "platform/base/text.h"
#include "platform/report/print_service.h"
#include "screens/screen.h"

namespace vuk::dealer {

namespace {

QString joined_vehicle(const Addressee& row) { return join_trimmed({row.marka, row.model, row.wersja}); }
QString joined_client(const Addressee& row) {
    return join_trimmed({row.nazwa_1, row.nazwa_2, row.nazwa_3, row.nazwa_4});
}

/// The filled text, and the row's fields under the names of the list file, for a site's own layout.
report::Data letter_data(const Context& ctx, const QString& filled, bool letter, const AksList& campaign,
                         const Addressee& row) {
    report::Data data = letterhead_data(ctx);
    data.set("dr_list", QString(filled).replace('\r', '\n')).set("list", letter).set("oznaczenie", campaign.oznaczenie);
    // A table of one row, made by addressee_table so that a layout's field names are the column
    // names of the list file. The loop relies on the row having a cell for each column.
    const formats::Table fields = addressee_table({row});
    for (size_t at = 0; at < fields.columns.size(); ++at) data.set(fields.columns[at].name, fields.rows[0][at]);
    return data;
}

class CampaignExportForm : public Screen {
public:
    // A campaign with a letter template of its own opens with it, another with the default from
    // the settings. The envelope and the town come from the settings in either case.
    CampaignExportForm(Context& ctx, const AksList& campaign, std::vector<CampaignVehicle> vehicles)
        : Screen(ctx, "eks_aks", "Eksport danych"),
          campaign_(campaign),
          vehicles_(std::move(vehicles)),
          registered_(ctx.now()),
          signer_(signing_employee(ctx)),
          letter_(campaign.szablon.isEmpty() ? ctx.settings.aks.aks_list : campaign.szablon),
          envelope_(ctx.settings.aks.aks_kop),
          town_(ctx.settings.aks.aks_miasto) {
        // The name comes from the employee file alone: without that file the caption gives only the number.
        if (ctx.user.has_prac != 0)
            set_title("Eksport danych - rejestruje: [" + str(ctx.user.has_prac) + "]  -  " +
                      (signer_.from_file ? join_filled({signer_.imie, signer_.nazwisko}) : QString()));
        set_up_list();
        layout(Column{
            Row{header(), grow(Column{choices(), list_,
                                      Row{"Ilość ewentualnych listów do wydruku:",
                                          label("lab_ile", [this] { return str(count()); }).bold(), Stretch{}}})},
            export_box(),
            letters(),
            Buttons{Stretch{}, cancel_button("Koniec", "bt_koniec")},
        });
        set_size(1340, 740);
    }

private:
    void set_up_list() {
        // As wide as a campaign's count of vehicles from the first row, before the last rows come into view.
        list_.column("Lp.", &Addressee::licz_porz).width(4);
        list_.column("VIN", &Addressee::vin);
        list_.column("Pojazd", joined_vehicle).whole();
        list_.column("Nr rej.", &Addressee::nr_rej);
        list_.column("Klient", joined_client).whole().stretch();
        list_.on_current([this] { fill(); });
        // A click fills the preview as well, so that a template edited in the meantime can be seen
        // for the row already chosen.
        list_.on_click([this] { fill(); });
    }

    Item header() {
        return Group{
            Fields{{"Data", field("pole_data", campaign_.data).read_only()},
                   {"Oznaczenie", field("pole_ozn", campaign_.oznaczenie).read_only()},
                   {"Opis", field("pole_opis1", campaign_.opis_1).stretch().read_only()},
                   {"", field("pole_opis2", campaign_.opis_2).stretch().read_only()},
                   {"", field("pole_opis3", campaign_.opis_3).stretch().read_only()}},
            label("lab_info",
                  [this] {
                      // The same count of 0 keeps the button that generates the list disabled.
                      return campaign_.ilosc == 0
                                 ? "Ta akcja nie ma wprowadzonych żadnych numerów VIN - nie ma co eksportować..."
                                 : QString();
                  })
                .wrapped()
                .colour(QColor(200, 0, 0)),
            Stretch{},
        };
    }

    // The three source boxes are views of the one source_, so ticking one clears the others.
    // Clearing the ticked one leaves None, which build turns into Both. Skipping settled vehicles
    // is independent of them.
    Item choices() {
        return Row{
            check(
                "ch_vuk", "tylko dane VUK", [this] { return source_ == Choice::Workshop; },
                [this](bool on) { source_ = on ? Choice::Workshop : Choice::None; }),
            check(
                "ch_jaq", "tylko dane JAQ", [this] { return source_ == Choice::Showroom; },
                [this](bool on) { source_ = on ? Choice::Showroom : Choice::None; }),
            check(
                "ch_oba", "dane VUK i JAQ", [this] { return source_ == Choice::Both; },
                [this](bool on) { source_ = on ? Choice::Both : Choice::None; }),
            check("ch_pomin", "pomiń już rozliczone", skip_settled_),
            Stretch{},
            button("bt_generuj", "&Generuj listę", [this] { build(); }).primary().enabled_when([this] {
                return campaign_.ilosc != 0;
            }),
        };
    }

    // The boxes for letters and envelopes show one flag from its two sides: clearing either ticks
    // the other. Both go through print_letters, which also resets the CRM tick and the preview.
    Item letters() {
        const auto has_rows = [this] { return count() != 0; };
        return Group{
            Row{grow(Column{"Szablon listu", memo("pole_szablon", letter_).lines(9).monospaced()}),
                grow(Column{"Szablon koperty", memo("pole_koperta", envelope_).lines(9).monospaced()}),
                grow(Column{"do wydruku", memo("pole_wydruk", filled_).lines(9).monospaced().read_only()})},
            // The town has a row of its own, for a name of all its hundred characters.
            Row{"Miasto", field("pole_miasto", town_).width(100).stretch()},
            Row{check(
                    "ch_listy", "drukuj listy", [this] { return letters_; }, [this](bool on) { print_letters(on); }),
                check(
                    "ch_koperty", "drukuj koperty", [this] { return !letters_; },
                    [this](bool on) { print_letters(!on); }),
                check("ch_crm", "zapisz fakt wydrukowania listu w CRM", note_in_crm_), Stretch{},
                "Drukuj listy od pozycji:", field("pole_od", from_).width(6),
                "drukuj kolejnych:", field("pole_ile", how_many_).width(6),
                button("bt_drukuj", "&Drukuj", [this] { print(); }).enabled_when(has_rows)},
            Row{Stretch{}, button("bt_zapamietaj", "zapamiętaj szablon listu i koperty", [this] { save_templates(); }),
                check("ch_domyslny", "również jako szablon domyślny", as_default_),
                button("bt_przywroc", "przywróć szablon domyślny", [this] { restore_templates(); })},
        };
    }

    /// The tick box at its head switches the whole export on or off, so that a list meant only for printing is not
    /// written to a file by a stray click.
    Item export_box() {
        // The three format boxes share format_, and clearing the chosen one moves on to the next:
        // TXT to XLS, XLS to DBF, DBF to TXT. So one of them stays ticked. The two encoding boxes
        // only display fixed values and are not passed to the export.
        const auto sending = [this] { return send_list_; };
        // Across the form's width, so that a folder on a server share and a long file name stand whole.
        return Group{
            Row{check("ch_wyslij", "Listę numerów VIN i dane adresowe klientów wyślij do", send_list_), "Format pliku",
                check(
                    "ch_txt", "TXT (CSV)", [this] { return format_ == ExportFormat::Text; },
                    [this](bool on) { format_ = on ? ExportFormat::Text : ExportFormat::Excel; })
                    .enabled_when(sending),
                check(
                    "ch_xls", "XLS", [this] { return format_ == ExportFormat::Excel; },
                    [this](bool on) { format_ = on ? ExportFormat::Excel : ExportFormat::DBase; })
                    .enabled_when(sending),
                check(
                    "ch_dbf", "DBF", [this] { return format_ == ExportFormat::DBase; },
                    [this](bool on) { format_ = on ? ExportFormat::DBase : ExportFormat::Text; })
                    .enabled_when(sending),
                label("lab_format", [this] { return format_name(); }).bold(),
                check("ch_1250", "kodowanie 1250", [] { return true; }).read_only(),
                check("ch_852", "kodowanie 852", [] { return false; }).read_only(), Stretch{},
                button("bt_eksport", "eksportuj plik z adresami", [this] { export_list(); }).enabled_when([this] {
                    return send_list_ && count() != 0;
                })},
            Row{"Nazwa pliku", field("pole_plik", file_name_).width(40).shown_width(44).whole().enabled_when(sending),
                "Folder", field("pole_folder", folder_).width(200).stretch().enabled_when(sending)},
        };
    }

    // None lasts only from the clearing of a box until the next build.
    enum class Choice { None, Workshop, Showroom, Both };

    int count() const { return static_cast<int>(list_rows_.size()); }

    QString format_name() const {
        return format_ == ExportFormat::Text ? "TXT" : format_ == ExportFormat::Excel ? "XLS" : "DBF";
    }

    // The CRM tick follows the switch: on for letters, off for envelopes. It can be changed
    // afterwards, but the next switch sets it again.
    void print_letters(bool letters) {
        letters_ = letters;
        note_in_crm_ = letters;
        fill();
    }

    void build() {
        // Written back to source_ rather than only to the local value, so that the box for both
        // sources shows what was used.
        if (source_ != Choice::Workshop && source_ != Choice::Showroom) source_ = Choice::Both;
        const AddressSource source = source_ == Choice::Workshop   ? AddressSource::Workshop
                                     : source_ == Choice::Showroom ? AddressSource::Showroom
                                                                   : AddressSource::Both;
        list_rows_ = addressees(ctx, vehicles_, source, skip_settled_);
        list_.set_rows(list_rows_);
        // A new list starts the print range afresh: 40 rows give position 1 and 40 to print, an
        // empty list gives 0 and 0.
        from_ = list_rows_.empty() ? 0 : 1;
        how_many_ = count();
        // Selected before fill, which reads the current row.
        list_.select_first();
        fill();
    }

    // The preview and the print both take their text from here, with the templates as typed, saved
    // or not.
    QString fill_for(const Addressee& row) const {
        return fill_letter(ctx, letters_ ? letter_ : envelope_, campaign_, row, signer_);
    }

    void fill() {
        const auto row = list_.current();
        // Without a current row the earlier text stays.
        if (row) filled_ = fill_for(*row);
    }

    /// Each row is stamped and noted only once it has been printed; a cancelled dialog ends the run.
    void print() {
        if (how_many_ < 1) return;
        // Kept apart because how_many_ falls inside the loop. Compared with how_many_ itself, a
        // run of 10 would stop after 5, when 5 are printed and 5 remain.
        const int wanted = how_many_;
        int printed = 0;
        for (int place = 0; place < count() && printed < wanted; ++place) {
            const Addressee& row = list_rows_[place];
            // The start is compared with the row's own number, not with its index. As from_ moves
            // on within the loop, the rows have to come in rising order of that number; a later
            // row with a lower one would be passed over.
            if (row.licz_porz < from_) continue;
            list_.select_index(place);
            // Set here directly, so that the printed and noted text does not depend on the grid
            // reporting the new selection.
            filled_ = fill_for(row);
            const report::Data data = letter_data(ctx, filled_, letters_, campaign_, row);
            // Left before the stamp and the counters, so the refused row is the next to print.
            // With rows numbered from 1, a run of 10 cancelled at the fourth leaves position 4 and
            // 7 to go.
            if (!ctx.prints().print({.parts = {{"list_dr", data}}, .destination = report::Destination::Ask})) break;
            // Stamped for an envelope as for a letter; only the CRM note depends on its tick.
            stamp_notification(ctx, row.rekord);
            if (note_in_crm_) note_letter(ctx, row, filled_, registered_);
            ++printed;
            from_ = row.licz_porz + 1;
            --how_many_;
        }
    }

    // The letter goes into the campaign's row. The envelope and the town belong to the settings,
    // which are changed only when the texts are also to be the default.
    void save_templates() {
        if (as_default_) {
            ctx.change_settings(&Settings::aks, [this](AksSettings& stored) {
                stored.aks_list = letter_;
                stored.aks_kop = envelope_;
                stored.aks_miasto = town_;
            });
        }
        // Looked up again by number and date, because campaign_ is a copy from the opening and the
        // change needs the stored row. If the campaign is gone, defaults saved just above remain.
        const auto stored = find_campaign(ctx, campaign_.num_ewid, campaign_.data);
        if (!stored) return ui::say("Błąd...");
        ctx.write([&](db::Tx& tx) { tx.change(*stored, [this](AksList& row) { row.szablon = letter_; }); });
        ui::say("Szablon został zapisany...", "Gotowe...", 4s);
    }

    // Puts the built-in texts into the fields and the settings held in memory, without the
    // change_settings call that save_templates makes. The town and the campaign's stored template
    // are left as they are.
    void restore_templates() {
        ctx.settings.aks.aks_list = letter_ = default_text::campaign_letter;
        ctx.settings.aks.aks_kop = envelope_ = default_text::campaign_envelope;
        fill();
    }

    // Takes the whole list, whatever range is set for printing. An exception from the export
    // leaves before the message is shown.
    void export_list() {
        export_addressees(ctx, list_rows_, folder_, file_name_, format_);
        ui::say("Lista została wygenerowana...", "Gotowe...", 4s);
    }

    AksList campaign_;
    std::vector<CampaignVehicle> vehicles_;
    // Taken once at opening, so the CRM notes made from one window carry the same time.
    DateTime registered_;
    Signer signer_;
    QString letter_, envelope_, town_, filled_;
    Choice source_ = Choice::Both;
    bool skip_settled_ = true;
    bool letters_ = true;
    bool note_in_crm_ = true;
    bool as_default_ = false;
    bool send_list_ = true;
    int from_ = 0;
    int how_many_ = 0;
    ExportFormat format_ = ExportFormat::DBase;
    QString file_name_ = "adresy_aks";
    QString folder_ = "c:\\raporty";
    std::vector<Addressee> list_rows_;
    ui::Grid<Addressee> list_{"Grid1"};
};

}  // namespace

// The vehicles are copied into the form, which lives until run returns.
void eks_aks(Context& ctx, const AksList& campaign, const std::vector<CampaignVehicle>& vehicles) {
    CampaignExportForm(ctx, campaign, vehicles).run();
}

}  // namespace vuk::dealer
