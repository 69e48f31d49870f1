// "Definiowanie papieru firmowego": the letterhead's texts and logos.
#include "platform/ui/picture.h"
#include "screens/screen.h"
#include "screens/settings.h"
#include "settings/rules/settings_draft.h"

namespace vuk::settings {

namespace {

// The longest folder that can be typed, for the main logos and for each station's. How much of it
// is visible is set separately by the shown width.
constexpr int longest_folder = 160;

// Edits two groups of settings, each in a draft of its own: the logo settings and, for "JAQ", the
// data-processing notice kept with the schedule's settings. The fields write into the drafts, and
// only `save` passes them on.
class LetterheadForm : public Screen {
public:
    explicit LetterheadForm(Context& ctx)
        : Screen(ctx, "def_pap", "Definiowanie papieru firmowego"),
          draft_(ctx, &Settings::logo),
          schedule_(ctx, &Settings::grf) {
        without_close_box();
        for (ui::Picture& preview : previews_) preview.preferred_size(160, 56);
        // Each block shows as many lines as it prints, so the showroom's notice stands beside them, under the logos.
        layout(Column{
            Row{Group{"Teksty nagłówka", blocks()},
                Column{logos(), station_logos(),
                       box(Group{"Informacja o przetwarzaniu danych",
                                 memo("pole_info", schedule_.edited.grf_inf).lines(2, true)})
                           .visible_when([this] { return this->ctx.glob_sys == "JAQ"; })}},
            Group{"Wydruki", layouts()},
            Buttons{button("bt_save", "&Gotowe", [this] { save(); }).primary(), cancel_button()},
        });
        set_size(1000, 0);
        // This picture is loaded only here, so a changed path does not alter it while the form is
        // open. The other two are loaded again by each glimpse.
        previews_[0].load(ctx.path(logo_.mb_logo_pth) / "logo0.jpg");
        show_logos(logo_.mb_logo_pth);
    }

private:
    // Either of the two "D" boxes is enough. This hides the first text block with its ten lines
    // and shows the picture for the back of the invoice.
    bool format_d() const { return logo_.mb_logo_db == "T" || logo_.mb_logo_db2 == "T"; }

    Item blocks() {
        const QString firm = ctx.settings.installation.line_adr1.trimmed();
        const auto standard = [this] { return !format_d(); };
        return Column{
            Row{label("mb_logo1", firm).bold().wrapped(), label("lab_1", "1 + 10 linii").visible_when(standard)},
            memo("mb_logo2", logo_.mb_logo2).lines(10).visible_when(standard),
            Row{label("mb_logo3", firm).bold().wrapped(), "1 + 3 linie"},
            memo("mb_logo4", logo_.mb_logo4).lines(3),
            Row{Stretch(), "6 linii"},
            memo("mb_logo5", logo_.mb_logo5).lines(6),
        };
    }

    Item logos() {
        return Group{"Ścieżka do plików logo0.jpg, logo1.jpg i logo2.jpg",
                     field("mb_logo_pth", logo_.mb_logo_pth).width(longest_folder),
                     Row{previews_[0], previews_[1], previews_[2]}};
    }

    Item station_logos() {
        std::vector<Fields::Line> lines{{row_label(), "ścieżka do plików logo1.jpg i logo2.jpg", Item()}};
        // Row 0 is built too, because "JAQ" counts its groups from 0, while the other programs
        // start at 1.
        for (int row = 0; row <= station_count; ++row) {
            const QString n = str(row);
            // Looks for the file and keeps the answer, so that the button's condition reads a flag
            // instead of the disk. It runs once now for the first state, then after each edit of
            // the path.
            const auto check_folder = [this, row] {
                has_logo_[row] = (ctx.path(logo_.mb_logo_p[row]) / "LOGO1.JPG").is_file();
            };
            check_folder();
            lines.push_back(
                {n,
                 field("mb_logo_p" + n, logo_.mb_logo_p[row])
                     .width(longest_folder)
                     .shown_width(folder_shown_width)
                     .whole()
                     .on_edit(check_folder)
                     .editable_when([this, row] { return is_used(row); }),
                 button("bt_p" + n, "pokaż", [this, row] { glimpse(row); }).small().enabled_when([this, row] {
                     return is_used(row) && has_logo_[row];
                 })});
        }
        return Group{"Indywidualne pliki logo (zdefiniuj o ile występują)", Fields(lines)};
    }

    Item layouts() {
        // Makes two boxes exclude each other: with type 2 at "T", ticking the plain "D" sets type
        // 2 to "N". Unticking changes nothing in the other, so both may be off. The references
        // point into `logo_` and live as long as the form.
        const auto only_one = [](const QString& ticked, QString& other) {
            return [&ticked, &other] {
                if (ticked == "T") other = "N";
            };
        };
        return Column{
            Row{check("mb_logo_fak", "użyj wydruków z logo zamiast standardowych", logo_.mb_logo_fak),
                check("mb_logo_db", "wydruki z logo w formacie 'D'", logo_.mb_logo_db)
                    .on_change(only_one(logo_.mb_logo_db, logo_.mb_logo_db2)),
                check("mb_logo_db2", "wydruki z logo w formacie 'D' - typ 2", logo_.mb_logo_db2)
                    .on_change(only_one(logo_.mb_logo_db2, logo_.mb_logo_db))},
            // The picture goes only with the "D" layouts, so its caption shows only with them too. The name has a
            // line of its own under the long caption, so that a picture on a network share shows whole.
            label("lab_graf",
                  "Na odwrocie 1-szej strony oryginału faktury umieść plik graficzny (wydruk na drukarkę domyślną)")
                .visible_when([this] { return format_d(); }),
            field("mb_logo_graf", logo_.mb_logo_graf)
                .shown_width(folder_shown_width)
                .whole()
                .stretch()
                .visible_when([this] { return format_d(); }),
        };
    }

    /// Each of the family's programs has its own kind of place with a logo.
    QString row_label() const {
        // The checks fall through in order: "VUK", then "HOX", then "QUMA", and everything else
        // gets the numbering group's caption.
        if (ctx.glob_sys == "VUK") return "Serwis";
        if (ctx.glob_sys == "HOX") return "Magazyn";
        return ctx.glob_sys == "QUMA" ? "Numer kasy" : "Grupa numeracyjna";
    }

    // "JAQ" uses rows 0 to 4. "VUK", "HOX" and "QUMA" use every row but 0, and in another program
    // no row can be edited.
    bool is_used(int row) const {
        if (ctx.glob_sys == "JAQ") return row <= 4;
        return row > 0 && QStringList{"VUK", "HOX", "QUMA"}.contains(ctx.glob_sys);
    }

    // Leaves logo0 alone, since the stations' folders are only asked for logo1 and logo2.
    void show_logos(const QString& folder) {
        previews_[1].load(ctx.path(folder) / "logo1.jpg");
        previews_[2].load(ctx.path(folder) / "logo2.jpg");
    }

    // Shows a station's logos in the main previews for three seconds. The timer then reads the
    // main path afresh, so a path edited in the meantime is the one that comes back.
    void glimpse(int row) {
        show_logos(logo_.mb_logo_p[row]);
        glimpse_end_.once(3s);
    }

    void save() {
        draft_.save();
        // The schedule's settings are written only when the notice was really changed; saving the
        // letterhead otherwise leaves them untouched.
        if (schedule_.edited.grf_inf != schedule_.loaded().grf_inf) schedule_.save();
        accept();
    }

    SettingsDraft<LogoSettings> draft_;
    SettingsDraft<GrfSettings> schedule_;
    // Must stand after `draft_`: members are initialised in the order of their declaration, and
    // this reference is bound to the draft's contents.
    LogoSettings& logo_ = draft_.edited;
    // Indexed from 0, to match the rows of the station logos.
    Numbered<bool, station_count, 0> has_logo_;
    ui::Picture previews_[3]{ui::Picture("logo0"), ui::Picture("logo1"), ui::Picture("logo2")};
    ui::Timer& glimpse_end_ = timer([this] { show_logos(logo_.mb_logo_pth); });
};

}  // namespace

}  // namespace vuk::settings

// A second call brings the open form forward with whatever was typed in it, instead of starting a
// new draft.
void vuk::screens::def_pap(Context& ctx) { open_once<settings::LetterheadForm>(ctx); }
