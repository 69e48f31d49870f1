// The settings of the schedules, customer care, campaigns, dealer tools, outside systems and other features.
#pragma once

#include "lib/settings/default_texts.h"
#include "lib/settings/types.h"

namespace vuk {

/// One value for each of the schedules A to D, which are 1 to 4.
template <class T>
using PerSchedule = Numbered<T, 4>;

/// The four workshop schedules. Each has 22 of the 88 work places, in turn, and 8 of the 32 advisers.
struct GrfSettings {
    static constexpr GroupFile file{"GRF.MEM", Loading::Created};

    PerSchedule<int> grf_ile{{}, 10};       ///< [grf_ile{,b,c,d}] work places in use, at most 22
    PerSchedule<int> grf_dor{{}, 4};        ///< [grf_dor{,b,c,d}] advisers in use
    PerSchedule<int> grf_poj;               ///< [grf_poj{,b,c,d}] how many of the work places are replacement vehicles
    PerSchedule<QString> grf_aut{{}, "T"};  ///< [grf_aut{,b,c,d}] "T": a booking's colour follows its order's status
    /// [grf_c{0..3}{,b,c,d}] caption of the booking status
    PerSchedule<Numbered<QString, 3, 0>> grf_c{
        {},
        {{"Wizyta planowana", "Klient oczekuje w recepcji", "Zlecenie w trakcie obsługi", "Zlecenie zakończone"}, ""}};
    /// [grf_o{1..4}{,b,c,d}] name of the group of work places
    PerSchedule<Numbered<QString, 4>> grf_o{{}, Numbered<QString, 4>(Counted("Grupa stanowisk numer "))};
    /// [grf_l{1..4}{,b,c,d}] the group's work places as two-digit numbers with commas
    PerSchedule<Numbered<QString, 4>> grf_l;

    /// the work place's name
    Numbered<QString, 88> grf_naz{{"Adam", "Bartek", "Czarek", "Darek"}, Counted("Stan.nr ")};
    Numbered<QString, 88> grf_ops{{}, "marka jeśli pojazd"};     ///< its description, or a replacement vehicle's make
    Numbered<QString, 88> grf_rej{{}, "num.rej. jeśli pojazd"};  ///< a replacement vehicle's registration
    Numbered<int, 88> grf_prc{{}, 100};                          ///< its productivity, %
    Numbered<int, 88> grf_nrp{{1}, 0};                           ///< its employee, or its vehicle's card
    Numbered<int, 88> grf_poz;                                   ///< its place in the display order
    Numbered<int, 88> grf_off;                                   ///< 1: it is switched off

    /// [grf_dor{1..32}] the adviser's name
    Numbered<QString, 32> grf_dor_names{{"Anna Lis", "Jan Sowa", "Ewa Kruk", "Piotr Żuk", "Olga Ryś"},
                                        "wpisz sprzedawcę"};
    Numbered<int, 32> grf_donr;      ///< the adviser's employee number
    Numbered<QString, 32> grf_pdor;  ///< the adviser's picture on the wall board

    QString grf_od = "06:00";                 ///< start of the day
    QString grf_do = "22:00";                 ///< end of the day
    int grf_in = 30;                          ///< minutes that a reception takes
    int grf_out = 15;                         ///< minutes that a hand-over takes
    int grf_tol = 2;                          ///< drawn pixels by which visits may overlap
    QString grf_graf = "DOR";                 ///< the default schedule: "DOR" advisers, "MECH" work places
    QString grf_old = "N";                    ///< "T": the older CRM list is used
    QString grf_inf;                          ///< the notice on personal data
    QString grf_kolor = "B";                  ///< the wall board's background: "B" black, "W" white
    int grf_dlugosc = 4;                      ///< hours shown on the wall board, 4 to 9
    QString grf_html = "N";                   ///< "T": the wall board is also written as HTML
    QString grf_pth_html = "c:\\www";         ///< folder of that page
    QString grf_plk_html = "grafik_klienta";  ///< its file name
    int grf_ref_html = 300;                   ///< seconds between its refreshes

    /// name of the type of loan contract
    Numbered<QString, 5> grf_um{
        {"Umowa typ pierwszy", "Umowa typ drugi", "Umowa typ trzeci", "Umowa typ czwarty", "Umowa typ piąty"}, ""};
    Numbered<QString, 5> grf_um_naz{{}, "UMOWA UŻYCZENIA"};    ///< [grf_um_naz{,b,c,d,e}] the contract's title
    Numbered<QString, 5> grf_um_1{{}, "UŻYCZAJĄCY"};           ///< [grf_um_1{,b,c,d,e}] what the lender is called
    Numbered<QString, 5> grf_um_2{{}, "BIORĄCY W UŻYCZENIE"};  ///< [grf_um_2{,b,c,d,e}] what the borrower is called
    Numbered<QString, 5> grf_umu;                              ///< [grf_umu{,b,c,d,e}] the contract's text
    QString grf_osw;                                           ///< a statement kept with the group; nothing shows it
};

/// Client classes. The copy in the vehicle-sales program's folder wins.
struct KlascSettings {
    static constexpr GroupFile file{"KLASC.MEM", Loading::Created};

    Numbered<QString, 50> kls_;    ///< a class, known by its first three characters
    Numbered<QString, 20> kls_g;   ///< a group of classes
    Numbered<QString, 20> kls_gd;  ///< the group's description
};

/// Why a client was dissatisfied.
struct PozcSettings {
    static constexpr GroupFile file{"POZC.MEM", Loading::Created};

    /// the reason
    Numbered<QString, 11> nzw_{
        {"01 - zbyt wysoka cena naprawy", "02 - zbyt długi czas oczekiwania na przyjęcie (wydanie) pojazdu",
         "03 - powtórna naprawa", "04 - brak części zamiennych", "05 - niemiła obsługa",
         "06 - przekroczenie ustalonego terminu wydania pojazdu", "07 - brak informacji o zakończeniu naprawy",
         "08 - przekroczenie ustalonej ceny za naprawę", "09 - konieczność ponownego przyjazdu",
         "10 - niekompetencja serwisu", "11 - ogólne rozczarowanie jakością obsługi"},
        ""};
};

/// Folders of the systems that produce CRM data.
struct CrmSettings {
    static constexpr GroupFile file{"CRM.MEM", Loading::OnDemand};

    Numbered<QString, 9> crm_pth;  ///< the folder
};

/// Marketing actions.
struct AkmSettings {
    static constexpr GroupFile file{"AKM.MEM", Loading::WhenPresent};

    int akm_wym = 0;             ///< 1: they are asked for before an order is closed
    Numbered<QString, 12> akm_;  ///< the action's name
};

/// Service campaigns: the import of VIN lists, and the letters.
struct AksSettings {
    static constexpr GroupFile file{"AKS.MEM", Loading::Created};

    QString aks_plk = "LIST_VIN";                       ///< the list's file name
    QString aks_pth = "c:\\import";                     ///< its folder
    QString aks_frm = "TXT";                            ///< its format: "TXT" or "XLS"
    int aks_od = 1;                                     ///< where the VIN starts in a text line
    int aks_ile = 17;                                   ///< its length there
    int aks_kol = 1;                                    ///< the VIN's column in a spreadsheet
    QString aks_miasto = "Miastowo";                    ///< the sender's town
    QString aks_list = default_text::campaign_letter;   ///< the letter
    QString aks_kop = default_text::campaign_envelope;  ///< the envelope
};

/// Model codes that the maker's labour catalogue knows under another code.
struct TabBaumSettings {
    static constexpr GroupFile file{"TAB_BAUM.MEM", Loading::Created};

    Numbered<QString, 10> bmz_{{"638078", "638068"}, ""};  ///< [bmz_{01..10}] the code looked for
    Numbered<QString, 10> bmn_{{"638074", "638064"}, ""};  ///< [bmn_{01..10}] the code used instead
};

/// The import of the maker's labour times.
struct StatImpSettings {
    static constexpr GroupFile file{"STAT_IMP.MEM", Loading::Created};

    QString stat_imp = "X";           ///< the catalogue's standard; "P": with packages
    QString stat_pth = "c:\\import";  ///< folder of its files
};

/// The dealer-tool responder.
struct GoxSettings {
    static constexpr GroupFile file{"GOX.MEM", Loading::WhenPresent};

    QString gox_read;  ///< the request file
    QString gox_save;  ///< the answer file
};

/// The maker's dealer tools.
struct WisSettings {
    static constexpr GroupFile file{"WIS.MEM", Loading::WhenPresent};

    QString wis_pth;  ///< folder of EWANAPI.EXE
};

/// The tablet link.
struct ConParSettings {
    static constexpr GroupFile file{"CON_PAR.MEM", Loading::WhenPresent};

    int con_on = 0;          ///< 1: the FTP link is on
    QString con_name;        ///< the FTP server
    QString con_uid;         ///< the FTP user
    Secret con_pwd;          ///< the FTP password
    QString con_fol;         ///< folder on the server
    int con_lok = 0;         ///< 1: the local-network link is on
    QString con_pth;         ///< folder on the local network
    QString con_full = "N";  ///< "T": the tablet module fills the screen
    QString con_odz = "0";   ///< for the sibling programs
    int con_int = 24;        ///< likewise
    QString con_typ = "S";   ///< likewise
    int con_hox = 0;         ///< likewise
    int con_vuk = 0;         ///< likewise
    int con_tak = 0;         ///< likewise
    int con_tak_z = 0;       ///< likewise
};

/// The oil dispensers.
struct OlejSettings {
    static constexpr GroupFile file{"OLEJ.MEM", Loading::Created};

    int olej_typ = 0;  ///< the import's variant; 0: off
    QString olej_pth;  ///< the exchange folder
    int olej_mag = 1;  ///< the store that the oils come from
};

/// Branches and their synchronisation.
struct StpSettings {
    static constexpr GroupFile file{"STP.MEM", Loading::Created};

    Numbered<QString, 4> stp_naz{Counted("Oddz.")};  ///< [stp_{1..4}_naz] the branch's name
    Numbered<QString, 4> stp_kod{Counted("00")};     ///< [stp_{1..4}_kod] its code
    Numbered<QString, 4> stp_hox;                    ///< [stp_{1..4}_hox] its HOX data folder
    Numbered<QString, 4> stp_vuk;                    ///< [stp_{1..4}_vuk] its VUK data folder
    Numbered<QString, 4> stp_qiv;                    ///< [stp_{1..4}_qiv] its QIV data folder
    Numbered<QString, 4> stp_jaq;                    ///< [stp_{1..4}_jaq] its JAQ data folder
    Numbered<QString, 4> stp_hox_os{{}, "W"};        ///< [stp_{1..4}_hox_os] access mode of the HOX folder
    Numbered<QString, 4> stp_vuk_os{{}, "W"};        ///< [stp_{1..4}_vuk_os] access mode of the VUK folder
    Numbered<QString, 4> stp_qiv_os{{}, "W"};        ///< [stp_{1..4}_qiv_os] access mode of the QIV folder
    Numbered<QString, 4> stp_jaq_os{{}, "W"};        ///< [stp_{1..4}_jaq_os] access mode of the JAQ folder
    QString stp_odb;                                 ///< state of the synchronisation: clients
    QString stp_dst;                                 ///< state of the synchronisation: suppliers
    QString stp_prac;                                ///< state of the synchronisation: employees
    QString stp_se_odb;                              ///< state of the export: clients
    QString stp_se_dst;                              ///< state of the export: suppliers
    QString stp_se_prac;                             ///< state of the export: employees
    QString stp_si_odb;                              ///< state of the import: clients
    QString stp_si_dst;                              ///< state of the import: suppliers
    QString stp_si_prac;                             ///< state of the import: employees
    int stp_nr_odb = 0;                              ///< counter: clients
    int stp_nr_dst = 0;                              ///< counter: suppliers
    int stp_nr_prac = 0;                             ///< counter: employees
    int stp_syn = 0;                                 ///< synchronisation mode
    int stp_frc = 1;                                 ///< second switch of the synchronisation mode
    DateTime stp_last_syn;                           ///< the last synchronisation
    Date stp_data_imp{2005, 1, 1};                   ///< data are imported from this day on
    QString stp_online = "N";                        ///< "T": on-line synchronisation
    /// confirmation of the pick-up, for layouts
    QString stp_podpis = "Potwierdzam odbiór pojazdu. Data, godzina i podpis nabywcy";
};

/// The export to the accounting program.
struct ZofSettings {
    static constexpr GroupFile file{"ZOF.MEM", Loading::Created};

    int zof_status = 0;                       ///< state of the export
    QString zof_kod = "000";                  ///< our code there
    QString zof_kod_bis = "009";              ///< our second code there
    QString zof_znacznik = "1";               ///< mark of exported entries
    Numbered<QString, 3> zof_z{{}, "FZ"};     ///< document code of purchases
    QString zof_fv = "FV";                    ///< document code of invoices
    QString zof_fr = "FR";                    ///< document code of receipts
    QString zof_rapkas = "RK";                ///< document code of cash reports
    int zof_kod_spr = 0;                      ///< code of sales
    int zof_kod_zak = 0;                      ///< code of purchases
    int zof_kod_kas = 0;                      ///< code of the cash desk
    QString zof_odb = "201";                  ///< account of clients
    QString zof_dst = "202";                  ///< account of suppliers
    QString zof_prac = "234";                 ///< account of employees
    QString zof_pracz = "234";                ///< second account of employees
    QString zof_kasa = "100";                 ///< account of the cash desk
    QString zof_karty = "000-0000-000000";    ///< account of card payments
    QString zof_vats = "222-0000-000000";     ///< account of VAT on sales
    QString zof_vatz = "221-0000-000000";     ///< account of VAT on purchases
    QString zof_odb_an = "0000";              ///< analytic part of `zof_odb`
    QString zof_dst_an = "0000";              ///< analytic part of `zof_dst`
    QString zof_prac_an = "0000";             ///< analytic part of `zof_prac`
    QString zof_pracz_an = "0000";            ///< analytic part of `zof_pracz`
    QString zof_kasa_an = "0000";             ///< analytic part of `zof_kasa`
    QString zof_path;                         ///< the accounting program's folder
    QString zof_deks;                         ///< its posting rules of sales
    QString zof_dekz;                         ///< its posting rules of purchases
    QString zof_dekk;                         ///< its posting rules of the cash desk
    QString zof_deku;                         ///< its posting rules of services
    QString zof_plkont;                       ///< its chart of accounts
    QString zof_rejzak;                       ///< its purchase register
    int zof_rz = 1;                           ///< register number: purchases
    int zof_rs = 2;                           ///< register number: sales
    Numbered<int, 3> zof_rejz{{1, 2, 3}, 0};  ///< VAT register numbers: purchases
    int zof_rejs = 11;                        ///< VAT register number: sales
    int zof_is = 0;                           ///< a switch of the export
    int zof_kb = 0;                           ///< likewise
    int zof_ak = 0;                           ///< likewise
    Date zof_rbl_od;                          ///< first day of the financial year; empty: the calendar year
    Date zof_rbl_do;                          ///< last day of the financial year
};

/// Loyalty discounts. A tier is a vehicle's age in whole years, 1 to 10; the tenth also serves older vehicles.
struct LojSettings {
    static constexpr GroupFile file{"LOJ.MEM", Loading::Created};

    Numbered<Decimal, 10> loj_u;     ///< the tier's discount on labour, %
    Numbered<Decimal, 10> loj_t;     ///< the tier's discount on goods, %
    Numbered<QString, 3> loj_tekst;  ///< an operation whose description contains this text is a loyalty line
    QString loj_lista = "T";         ///< the list option of the loyalty form: "T" or "N"
    QString loj_pth = "c:\\dane";    ///< the import folder
};

/// Loyalty points.
struct PunktySettings {
    static constexpr GroupFile file{"PUNKTY.MEM", Loading::Created};

    QString pkt_vuk_on = "N";  ///< "T": service sales earn points
    QString pkt_hox_on = "N";  ///< "T": warehouse sales earn points
    Decimal pkt_vuk1;          ///< gross zł of service sales for one point
    Decimal pkt_hox1;          ///< gross zł of warehouse sales for one point
};

/// The deadline monitor.
struct MonSettings {
    static constexpr GroupFile file{"MON.MEM", Loading::Created};

    Numbered<int, 3> mon_sp{{8, 24, 72}, 0};  ///< the band's limit in hours
    Numbered<int, 3> mon_st{{0, 45, 90}, 0};  ///< the band's limit in minutes
    int mon_int = 5;                          ///< minutes between refreshes
};

/// The deadline monitor's buttons.
struct MstSettings {
    static constexpr GroupFile file{"MST.MEM", Loading::WhenPresent};

    Numbered<int, 3> mst_;  ///< the number on the button
};

/// Insurers.
struct UbSettings {
    static constexpr GroupFile file{"UB.MEM", Loading::WhenPresent};

    /// the insurer's name
    Numbered<QString, 20> ub_{{"PZU", "Warta", "Aviva", "Liberty Direct", "Allianz", "Axa", "Link4", "Gothaer"}, ""};
};

inline constexpr int kol_cz = rgb(230, 170, 170);
inline constexpr int kol_zi = rgb(180, 240, 160);
inline constexpr int kol_in = rgb(150, 150, 250);
/// The colour of a status that has none of its own.
inline constexpr int kol_bad = rgb(100, 100, 90);

/// The twelve status colours.
struct KolorySettings {
    static constexpr GroupFile file{"kolory.MEM", Loading::Created};

    /// [skol_{01..12}r] red
    Numbered<int, 12> skol_r{{29, 19, 183, 118, 60, 252, 248, 165, 255, 254, 211, 165}, 0};
    /// [skol_{01..12}g] green
    Numbered<int, 12> skol_g{{215, 154, 234, 215, 115, 245, 232, 153, 198, 102, 33, 238}, 0};
    /// [skol_{01..12}b] blue
    Numbered<int, 12> skol_b{{254, 186, 149, 53, 23, 160, 33, 5, 187, 75, 1, 254}, 0};

    /// `kol_01` to `kol_12`; `kol_bad` for any other number.
    int kol(int number) const;
};

}  // namespace vuk
