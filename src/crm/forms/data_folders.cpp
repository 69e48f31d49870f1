// "CRM - Katalogi pobierania danych": the nine folders from which CRM data are to be collected. A box that names
// the data folder itself cannot be changed.
#include <QDir>

#include "screens/crm.h"
#include "screens/screen.h"
#include "settings/rules/settings_draft.h"

namespace vuk::crm {

namespace {

/// The folder as written from the root of its drive, without the drive letter.
QString without_drive(const QString& folder) {
    QString text = QDir::toNativeSeparators(folder).trimmed();
    if (text.size() >= 2 && text[1] == ':') text = text.mid(2);
    return text;
}

class DataFolders : public Screen {
public:
    explicit DataFolders(Context& ctx)
        : Screen(ctx, "crm_par", "CRM - Katalogi pobierania danych "), draft_(ctx, &Settings::crm) {
        const QString own = without_drive(ctx.data_folder.native());
        std::vector<Item> boxes{"Określ katalogi do systemów generujących dane dla CRM"};
        for (int i = 1; i <= 9; ++i) {
            auto& box = field("Text" + QString::number(i), draft_.edited.crm_pth[i]).stretch();
            // The box is compared as it stands: another drive or another spelling is another folder.
            if (draft_.edited.crm_pth[i].trimmed() == own && !own.isEmpty()) box.read_only();
            boxes.push_back(box);
        }
        boxes.push_back(Buttons{button("bt_ok", "&Gotowe", [this] { save(); }).primary(), Stretch()});
        layout(Column(boxes));
        // Room for a network folder of a large site.
        set_size(640, 0);
    }

protected:
    void opened() override { focus("Text1"); }

private:
    /// Only the boxes that were changed are written: the group is read on demand, and another workstation may
    /// have set a folder since this one opened.
    void save() {
        draft_.save();
        accept();
    }

    settings::SettingsDraft<CrmSettings> draft_;
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::crm_par(Context& ctx) {
    crm::DataFolders form(ctx);
    form.run();
}
