// The settings of the firm, its service stations, its prices and its links to the sibling programs.
#pragma once

#include <vector>

#include "lib/settings/flags.h"
#include "lib/settings/types.h"

namespace vuk {

inline constexpr char unset_account[] = "00 0000 0000 0000 0000 0000 0000 0000 0000";

/// Who this installation belongs to. It is asked for at the first start.
struct InstallationSettings {
    static constexpr GroupFile file{"INSTAL.MEM", Loading::WhenPresent};

    QString line_adr1;          ///< the firm's name
    QString line_adr2;          ///< the firm's address, first line
    QString line_adr3;          ///< the firm's address, second line
    QString line_biuro = "0";   ///< "1": an accounting office that prepares a client firm's documents
    Numbered<QString, 3> adf_;  ///< the accounting office's own name and address
    Password line_haslo;        ///< the general password, which guards the user administration and the structure tools
    Numbered<QString, 4> aut;   ///< the maker's contact lines in the about box
    QString maker_url;          ///< the maker's web site
    QString picture_server;     ///< the address of the server of vehicle pictures
    QString phrase_document = "Parkan trzymaly";  ///< typed to confirm a change of locked document data or a deletion
    QString phrase_vehicle = "Tylko ta wiosna";   ///< typed to confirm the deletion of a vehicle card
    QString phrase_console = "bim bam";           ///< typed to open the console
    QString scanner_folder = "c:\\tebral\\bar_code";  ///< where the registration-document scanner leaves its file
    QString completion_file = "c:\\spec\\pop.dbf";    ///< the dBase file from which the vehicle register is completed
    /// the dealer-tool responder is offered when the firm's name contains one of these
    Numbered<QString, 2> responder_firm{{"OSTREL", "AUTO-TEST"}, ""};

    /// The three firm lines, joined by blanks.
    QString firm_line() const;
    bool is_accounting_office() const { return line_biuro == "1"; }
    bool offers_responder() const;
};

/// Firm data, document texts, folders and switches.
struct StdSettings {
    static constexpr GroupFile file{"STD.MEM", Loading::Created};

    QString std_nip = "000-000-00-00";   ///< the firm's tax number
    QString std_nip2 = "PL0000000000";   ///< the firm's EU VAT number
    QString std_konto = unset_account;   ///< bank account of documents in the home currency
    QString std_konto2 = unset_account;  ///< bank account of documents in other currencies; `std_konto` while unset
    QString std_stel;                    ///< telephone on the order print
    int std_bcol = rgb(230, 230, 230);   ///< background of lists, as red * 65536 + green * 256 + blue
    int std_ile = 2;                     ///< copies of an invoice
    int std_pwyd = 1;                    ///< 1: print the vehicle release confirmation with an order's invoice
    QString std_oskor = "T";             ///< "T": corrections have their own number series
    QString std_dopl = "N";              ///< "T": each station has its own number suffixes
    QString std_fwsp = "N";              ///< "T": receipts and internal confirmations are numbered with invoices
    QString std_uwagi;                   ///< fixed remarks on invoices
    QString std_edpoz;                   ///< a user whose rights hold this word may change or delete a sold part
    Numbered<int, 5> std_gwr;            ///< client codes of the warranty payers
    QString std_typ_cen = "Z";           ///< "D": close warranty and internal orders at retail prices, not at cost
    Decimal std_proc_n;                  ///< mark-up proposed when closing warranty and internal orders, %
    /// note on a reverse-charge document
    QString std_unia = "Odwrotne obciążenie. Podatek od wartości dodanej odprowadza nabywca";
    QString std_usl_obc = "usługa obca";  ///< code of outside-service lines
    int std_cfc = 0;                      ///< 1: no order for a vehicle without a vehicle kind
    QString std_masz = "N";               ///< "T": the register holds machines, not vehicles
    int std_os_def = 0;                   ///< 1: document headers per station, from info_d.mem
    QString std_d_pth;                    ///< logo folder of the document header
    QString std_d_u1;                     ///< first line of the document header
    QString std_d_u2;                     ///< second line of the document header
    QString std_pth_dok;                  ///< folder of clients' documents; `cent_pth` when empty
    QString std_pth_vuk;                  ///< folder of vehicles' documents; `std_pth_dok` when empty
    QString std_pth_ftp;                  ///< folder where vehicle photos arrive
    QString std_pth_img;                  ///< folder to which they move when an order is saved
    QString std_paki_pth;                 ///< folder of the service-package files
    QString std_slican;                   ///< folder of the telephone exchange's caller file; empty: off
    QString std_cen3 = "2";               ///< "3": document prices have three decimals
    QString std_param = wzor_param;       ///< the row of switches; its positions are listed below
    int std_ilpar = 68;                   ///< the length of a full row of switches; for the sibling programs
    QString std_dew_br = "N";             ///< for the sibling programs
    /// under the warehouse program's code, 1: the CRM list enters and corrects tasks with the service's entry; 0: with
    /// the warehouse's own, whose categories the CRM export then offers too
    int std_crm_vuk = 0;

    int std_fisk = 0;                         ///< older fiscal printout: 1 is on
    QString std_dr_fisk = QString(64, u' ');  ///< older fiscal printout: printer name
    QString std_tp_fisk = "W";                ///< older fiscal printout: "W" is a system printer
    QString std_win = "X";                    ///< older fiscal printout: system mark
    QString std_ks22 = "A";                   ///< older fiscal printout: VAT letter of 22 %
    QString std_ks17 = "D";                   ///< older fiscal printout: VAT letter of 17 %
    QString std_ks12 = "D";                   ///< older fiscal printout: VAT letter of 12 %
    QString std_ks7 = "B";                    ///< older fiscal printout: VAT letter of 7 %
    QString std_ks4 = "D";                    ///< older fiscal printout: VAT letter of 4 %
    QString std_ks3 = "D";                    ///< older fiscal printout: VAT letter of 3 %
    QString std_ks2 = "D";                    ///< older fiscal printout: VAT letter of 2 %
    QString std_ks0 = "C";                    ///< older fiscal printout: VAT letter of 0 %
    QString std_kszw = "Z";                   ///< older fiscal printout: VAT letter of exempt sales
    QString std_ksnp = "Z";                   ///< older fiscal printout: VAT letter of sales not subject to VAT

    QString std_opis = "VUK";                             ///< for layouts and the sibling programs
    QString std_opisz = "VUK";                            ///< likewise
    int std_il_fak = 1;                                   ///< likewise
    int std_dkl = 0;                                      ///< likewise
    int std_ikp = 2;                                      ///< likewise
    int std_ifv = 2;                                      ///< likewise
    QString std_co_fisk = "P";                            ///< likewise
    QString std_norm_druk = QString(64, u' ');            ///< likewise
    QString std_ster = "P";                               ///< likewise
    QString std_tp_drk = "W";                             ///< likewise
    QString std_fisk_all = "N";                           ///< likewise
    QString std_tekst = "Usługa wykonana wg zlecenia: ";  ///< likewise
    QString std_adres;                                    ///< likewise
    Numbered<QString, 3> std_uw;                          ///< likewise
    QString std_brutto = "N";                             ///< likewise
    int std_mtop = 0;                                     ///< likewise
    int std_mbot = 0;                                     ///< likewise
    int std_rabdr = 3;                                    ///< likewise
    int std_drc = 0;                                      ///< likewise
    /// likewise
    Numbered<QString, 3> std_um{Counted("Sprzedaż abonamentowa typ - ")};
    QString std_podmiot = "O";                                            ///< likewise
    QString std_tylkop = "N";                                             ///< likewise
    QString std_ile3 = "1";                                               ///< likewise
    QString std_blokrw = "N";                                             ///< likewise
    QString std_rabp = "N";                                               ///< likewise
    QString std_rabf = "T";                                               ///< likewise
    Decimal std_mr_min = 5;                                               ///< likewise
    int std_rabs = 1;                                                     ///< likewise
    QString std_pak_pth;                                                  ///< likewise
    QString std_kl_qub;                                                   ///< likewise
    QString std_us_qub;                                                   ///< likewise
    QString std_odbiera = "Podpis osoby uprawnionej do odbioru faktury";  ///< likewise

    bool os_kor() const { return std_oskor == "T"; }
    /// The decimals and the picture of prices on documents.
    int glob_dklc() const { return std_cen3 == "3" ? 3 : 2; }
    QString glob_c_fak() const { return std_cen3 == "3" ? "9 999 999.999" : "9 999 999.99"; }
};

/// The eight service stations.
struct VukSettings {
    static constexpr GroupFile file{"VUK.MEM", Loading::Created};

    PerStation<QString> vuk_n{Counted("Serwis nr ")};  ///< name; a station without one is not offered
    PerStation<QString> vuk_m{{}, "1,2"};              ///< its stores as two-digit numbers with commas; see position 3
    PerStation<QString> vuk_rd;                        ///< "S", "F" or "Z" replaces `rodo_typ` on its prints
    PerStation<QString> vuk_pk{{}, "S-P"};             ///< number suffix of paid orders' documents
    PerStation<QString> vuk_sk{{}, "S-S"};             ///< number suffix of quick-service orders' documents
    PerStation<QString> vuk_gk{{}, "S-G"};             ///< number suffix of warranty G orders' documents
    PerStation<QString> vuk_ck{{}, "S-C"};             ///< number suffix of warranty C orders' documents
    PerStation<QString> vuk_bk{{}, "S-B"};             ///< number suffix of internal orders' documents
    PerStation<QString> vuk_kpk{{}, "K-P"};            ///< number suffix of corrections: paid
    PerStation<QString> vuk_ksk{{}, "K-S"};            ///< number suffix of corrections: quick service
    PerStation<QString> vuk_kgk{{}, "K-G"};            ///< number suffix of corrections: warranty G
    PerStation<QString> vuk_kck{{}, "K-C"};            ///< number suffix of corrections: warranty C
    PerStation<QString> vuk_kbk{{}, "K-B"};            ///< number suffix of corrections: internal
    QString vuk_zpk1 = "Z-P";                          ///< number suffix of collective invoices of paid orders
    QString vuk_zgk1 = "Z-G";                          ///< number suffix of collective invoices of warranty orders
    QString vuk_kzpk1 = "ZKP";                         ///< number suffix of corrections: collective, paid
    QString vuk_kzgk1 = "ZKG";                         ///< number suffix of corrections: collective, warranty
    int vuk_kat_p = 1001;                              ///< category of parts issues (RW): paid orders
    int vuk_kat_b = 1002;                              ///< category of parts issues: internal orders
    int vuk_kat_g = 1003;                              ///< category of parts issues: warranty G
    int vuk_kat_c = 1004;                              ///< category of parts issues: warranty C
};

/// Which stations number their own documents.
struct NumParSettings {
    static constexpr GroupFile file{"NUM_PAR.MEM", Loading::Created};

    PerStation<int> num_lok{{1}, 0};  ///< 1: the station has its own counters; 0: it uses station 1's
};

/// Bank accounts per station; in force when this file exists and position 13 of `std_param` is on.
struct KontaSettings {
    static constexpr GroupFile file{"KONTA.MEM", Loading::WhenPresent};

    PerStation<QString> knt_ser_{{}, "00 0000 0000 0000 0000 0000 0000"};  ///< the station's account
};

/// The links to the warehouse program: eight slots, each one store of one warehouse.
struct HoxSettings {
    static constexpr GroupFile file{"HOX.MEM", Loading::WhenPresent};

    PerSlot<QString> hox_n;     ///< short name
    PerSlot<QString> hox_p;     ///< the warehouse program's data folder
    PerSlot<int> hox_s;         ///< system code, which parts lines carry beside the store number
    PerSlot<int> hox_m{{}, 1};  ///< store number
    PerSlot<int> hox_r{{}, 1};  ///< 1: automatic parts issue is allowed
    PerSlot<int> hox_k;         ///< 1: parts are issued only as a cost
    QString hox_zpth;           ///< folder of the external price list
    QString hox_zplk;           ///< its file name, without the extension
    QString hox_zfrm;           ///< its format letter
};

/// The warehouse program's own settings of the external price list; the file is in a warehouse's folder.
struct CenZewSettings {
    static constexpr GroupFile file{"CEN_ZEW.MEM", Loading::OnDemand};

    int cen_main = 0;    ///< kept by the warehouse program
    int cen_dost = 0;    ///< the list's supplier
    QString cen_waluta;  ///< the list's currency
};

/// The numbering of items added from the maker's parts catalogue; the file is in the folder of slot 1.
struct IndFirSettings {
    static constexpr GroupFile file{"IND_FIR.MEM", Loading::OnDemand};

    int ind_fir = 0;  ///< the index last given to a new item
};

/// The names of a warehouse's stores.
struct MagazynySettings {
    static constexpr GroupFile file{"MAGAZYNY.MEM", Loading::OnDemand};

    Numbered<QString, 99> nmg_;  ///< [nmg_{01..99}] the store's name
};

/// Margins, and what may be done to parts lines.
struct DefSettings {
    static constexpr GroupFile file{"DEF.MEM", Loading::WhenPresent};

    Decimal def_mrs = 5;  ///< least margin over cost for ordinary users, %
    Decimal def_mrd = 2;  ///< least margin for users with right "D", %
    Decimal def_mrg = 2;  ///< least margin for users with right "G", %; tested before "D"
    int def_rw = 0;       ///< 1: this program may issue parts
    int def_del = 0;      ///< 1: parts lines may be deleted in the order editor
    int def_dod = 0;      ///< 1: parts lines may be added in the order editor
};

/// The codes of the labour rates.
inline constexpr char lista_stawek[] = "0123456789ABCDEFGHIJKLMN";

/// Labour rates. The arrays are indexed by the code's place in `lista_stawek` ("0123456789ABCDEFGHIJKLMN"), from 0:
/// `wskc_[i]` is the rate of the code `lista_stawek[i]`, a constant of the same header. `rate(code)` and `name(code)`
/// read them by the code.
struct WskcSettings {
    static constexpr GroupFile file{"WSKC.MEM", Loading::Created};

    Numbered<Decimal, 23, 0> wskc_{{100}, 1};                              ///< [wskc_{0..9,a..n}] zł per man-hour
    Numbered<QString, 23, 0> wskc_names{{"Stawka podstawowa"}, "Stawka"};  ///< [wskc_n{0..9,a..n}] the rate's name
    QString wskc_zp = " ";                                                 ///< default rate code of orders of type P
    QString wskc_zs = " ";                                                 ///< default rate code of orders of type S
    QString wskc_zg = " ";                                                 ///< default rate code of orders of type G
    QString wskc_zc = " ";                                                 ///< default rate code of orders of type C
    QString wskc_zb = " ";                                                 ///< default rate code of orders of type B
    QString wskc_zk = " ";                                                 ///< default rate code of orders of type K

    /// The code's index, in either letter case; -1 when it is no rate code.
    static int index_of(const QString& code);
    static bool is_code(const QString& code) { return index_of(code) >= 0; }
    /// Zero and "" for what is no rate code.
    Decimal rate(const QString& code) const { return wskc_.value(index_of(code)); }
    QString name(const QString& code) const { return wskc_names.value(index_of(code)); }
    /// The rate code that orders of this type start with; "" when none is set.
    QString default_code(const QString& order_type) const;
};

struct VehicleCategory {
    QString code;
    QString name;
};

/// Vehicle categories.
struct KatsSettings {
    static constexpr GroupFile file{"KATS.MEM", Loading::Created};

    Numbered<QString, 30> kats_{{"10", "20"}, ""};                                   ///< code; empty: not in use
    Numbered<QString, 30> kats_n{{"Kategoria numer 10", "Kategoria numer 20"}, ""};  ///< name
    Numbered<QString, 30> kats_c{{"11", "12"}, ""};  ///< a further code, shown only where categories are defined

    /// The categories in use; never empty.
    std::vector<VehicleCategory> tb_kats() const;
};

inline constexpr char usual_jaq_folder[] = "..\\..\\win_jaq\\dane";

/// Where the registers are. A change takes effect at the next start.
struct KartCenSettings {
    static constexpr GroupFile file{"KART_CEN.MEM", Loading::Created};

    QString cent_pth;                         ///< folder of the client register
    QString cent_typ = "VUK";                 ///< its container: "VUK", "HOX" or "XOL"
    QString cent_dpth;                        ///< folder of the supplier register
    QString cent_dtyp;                        ///< its container; empty: our own
    QString cent_ppth = usual_jaq_folder;     ///< folder of the central employee file
    QString cent_ptyp = "JAQ";                ///< its container: "JAQ" or "XOL"
    QString cent_jaq = usual_jaq_folder;      ///< the vehicle-sales program's data folder
    QString cent_pic = "F:\\programy\\foto";  ///< picture folder; for the sibling programs
};

/// First free codes, and the exchange of client records.
struct FrstSettings {
    static constexpr GroupFile file{"FRST.MEM", Loading::Created};

    int frst_odb = 1;        ///< first code tried for a new client
    int frst_dst = 1;        ///< first code tried for a new supplier
    int frst_prc = 1;        ///< first code tried for a new employee
    QString frst_pthe;       ///< export folder of client records
    QString frst_pthi;       ///< import folder of client records
    QString frst_frm = "S";  ///< export format; "X": one XML file for each vehicle
};

/// The program that last checked the data's structure.
struct VersionSettings {
    static constexpr GroupFile file{"VERSION.MEM", Loading::WhenPresent};

    QString ver_nr;                                                  ///< its version
    QString ver_dat;                                                 ///< the version's date, yyyy.mm.dd
    QString ver_sys = "VUK";                                         ///< system code on the splash screen
    QString ver_opis = "System obsługi stacji serwisowej - serwis";  ///< description on the splash screen
};

/// Where the start menu's window stood at the end of work.
struct ScrSettings {
    static constexpr GroupFile file{"SCR.MEM", Loading::WhenPresent};

    int scr_h = 60;   ///< height
    int scr_w = 750;  ///< width
    int scr_l = 10;   ///< left edge; at least 20 is used
    int scr_t = 100;  ///< top edge; at least 100 is used
};

/// Where the data are; the file is in the program's start folder.
struct WinVukSettings {
    static constexpr GroupFile file{"WIN_VUK.MEM", Loading::OnDemand};

    QString sys_dir;  ///< the data folder
};

/// The firm's register numbers and accounts, for the sibling programs.
struct KontoSettings {
    static constexpr GroupFile file{"KONTO.MEM", Loading::WhenPresent};

    QString kk_numer;                ///< firm number
    QString kk_regon;                ///< REGON
    QString kk_pesel;                ///< PESEL
    Numbered<QString, 3> kk_konto_;  ///< bank account
};

/// Sources of exchange rates, for the sibling programs.
struct TabKurSettings {
    static constexpr GroupFile file{"TAB_KUR.MEM", Loading::Created};

    Numbered<QString, 3> tabk_b{{"NBP", "Bank nr 2", "Bank nr 3"}, ""};  ///< the source's name
};

/// The earliest date of any operation.
struct RtcSettings {
    static constexpr GroupFile file{"RTC.MEM", Loading::WhenPresent};

    QString rtc_min_dat = "20010101";  ///< as yyyymmdd
};

/// The working day, for the sibling programs.
struct AktDaySettings {
    static constexpr GroupFile file{"AKT_DAY.MEM", Loading::Created};

    Date akt_day;  ///< the day
};

}  // namespace vuk
