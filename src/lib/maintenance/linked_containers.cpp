/*
 * Walks the site's settings and collects the container files they lead to. Places turns each
 * folder and type name into a file, drops missing and repeated ones, and adds the stores of a
 * warehouse directly after it. Callers may rely on that order: the move to PostgreSQL names a
 * store's schema after the warehouse listed before it.
 */
#include "lib/maintenance/linked_containers.h"

#include <QFileInfo>

#include "platform/base/text.h"

namespace vuk::maintenance {

namespace {

class Places {
public:
    /// A warehouse brings its stores along.
    void add(const Path& folder, const QString& name) {
        static const std::map<QString, Family> families{
            {"VUK", Family::Vuk}, {"HOX", Family::Hox}, {"JAQ", Family::Jaq}, {"XOL", Family::Xol}};
        const auto family = families.find(name.trimmed().toUpper());
        // The name may come straight from the settings, so a blank or unknown one adds nothing.
        if (family == families.end()) return;
        // A warehouse that is missing or already listed ends here too, so its stores are not gone
        // through again.
        if (!add({folder / (family->first + ".DBC"), family->second}) || family->second != Family::Hox) return;
        for (const Path& store : folder.folders("MAG_??")) {
            // The folder's last two characters choose the file: MAG_01 holds HOX_01.DBC.
            for (const Path& file : store.files("HOX_" + store.name().right(2) + ".DBC")) add({file, Family::Mag});
        }
    }

    std::vector<ContainerPlace> places;

private:
    bool add(ContainerPlace place) {
        if (!place.file.is_file()) return false;
        // canonicalFilePath gives an empty string for a file that does not exist, hence the check
        // before it. With links resolved, two settings that reach one file by different paths
        // compare equal.
        place.file = Path(QFileInfo(place.file.native()).canonicalFilePath());
        if (std::ranges::any_of(places, [&](const ContainerPlace& known) { return known.file == place.file; })) {
            return false;
        }
        places.push_back(place);
        return true;
    }
};

}  // namespace

std::vector<ContainerPlace> linked_containers(const Context& ctx) {
    const HoxSettings stores = ctx.stored_settings(&Settings::hox);
    const KartCenSettings links = ctx.stored_settings(&Settings::kart_cen);
    // A link with a blank path means our own data folder.
    const auto folder = [&](const QString& text) { return is_blank(text) ? ctx.data_folder : ctx.path(text); };

    Places found;
    found.add(ctx.data_folder, "VUK");
    for (const QString& warehouse : stores.hox_p) found.add(ctx.path(warehouse), "HOX");
    found.add(folder(links.cent_jaq), "JAQ");
    found.add(folder(links.cent_pth), links.cent_typ);
    found.add(folder(links.cent_dpth), links.cent_dtyp);
    found.add(folder(links.cent_ppth), links.cent_ptyp);
    return found.places;
}

}  // namespace vuk::maintenance
