// All settings, as a workstation holds them: `ctx.settings.hox.hox_p[slot]`. Each group is named after its file.
// They are changed through Context::change_settings, which also saves them.
#pragma once

#include <map>

#include "lib/settings/firm_groups.h"
#include "lib/settings/print_groups.h"
#include "lib/settings/work_groups.h"
#include "platform/base/value.h"

namespace vuk {

struct Settings {
    // Loaded at start-up, in this order.
    InstallationSettings installation;
    VersionSettings version;
    ScrSettings scr;
    KontoSettings konto;
    TabKurSettings tab_kur;
    StdSettings std_;
    StpSettings stp;
    FUwgSettings f_uwg;
    ZofSettings zof;
    KontaSettings konta;
    RodoSettings rodo;
    AktDaySettings akt_day;
    HoxSettings hox;
    DefSettings def;
    VukSettings vuk;
    UwsSettings uws;
    NumParSettings num_par;
    LojSettings loj;
    PunktySettings punkty;
    MonSettings mon;
    GoxSettings gox;
    WisSettings wis;
    AkmSettings akm;
    KatsSettings kats;
    WskcSettings wskc;
    KartCenSettings kart_cen;
    RtcSettings rtc;
    TabBaumSettings tab_baum;
    AksSettings aks;
    ZdrkSettings zdrk;
    ZbiSettings zbi;
    FrstSettings frst;
    LogoSettings logo;
    OlejSettings olej;
    FiskSettings fisk;
    FkSettings fk;
    StatImpSettings stat_imp;
    PozcSettings pozc;
    KlascSettings klasc;
    GrfSettings grf;
    ConParSettings con_par;
    UbSettings ub;
    MstSettings mst;
    KolorySettings kolory;

    // Read after the login.
    InfoDSettings info_d;
    WubSettings wub;

    // At their defaults until a feature calls Context::reread_settings.
    CrmSettings crm;
    ListSettings list;
    MagazynySettings magazyny;
    CenZewSettings cen_zew;
    IndFirSettings ind_fir;
    WinVukSettings win_vuk;

    /// A value that a settings file holds under a name that no group declares, and the file it came from.
    struct LooseValue {
        QString file;
        Value value;
    };
    /// Such values by their names in lower case, as the files last read gave them. Nothing writes them back: a save
    /// leaves them in their file as they stand.
    std::map<QString, LooseValue> loose;

    /// Whether KONTA.MEM was there at start-up and position 13 on: documents then carry their station's account.
    bool glob_konta = false;

    /// The flag row as the start-up completed it: what is derived from it keeps these values for the whole run.
    QString std_param_at_start;

    Flags flags() const { return Flags(std_.std_param, std_param_at_start); }
};

struct GroupMembers;

/// The keys of a group, bound to its members. Generated from the group's declaration.
template <class Group>
GroupMembers members_of(Group& group);

}  // namespace vuk
