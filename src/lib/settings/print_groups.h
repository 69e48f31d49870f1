// The settings of what is printed: orders, invoices, consents, letterheads and fiscal receipts.
#pragma once

#include "lib/settings/default_texts.h"
#include "lib/settings/types.h"

namespace vuk {

/// The documents of a work order, as indexes of the arrays of ZdrkSettings; named by their keys' suffixes.
namespace order_print {
inline constexpr int zw = 1;   ///< the workshop order
inline constexpr int kp = 2;   ///< the acceptance protocol
inline constexpr int kpr = 3;  ///< the work card
inline constexpr int km = 4;   ///< the materials card
inline constexpr int po = 5;   ///< the hand-over protocol
inline constexpr int zal = 6;  ///< the attachment
inline constexpr int kcp = 7;  ///< the real-time card
inline constexpr int kt = 8;   ///< the deadline card
inline constexpr int zg = 9;   ///< the consent form
}  // namespace order_print

/// The prints of a work order.
struct ZdrkSettings {
    static constexpr GroupFile file{"ZDRK.MEM", Loading::Created};

    /// [zdrk_n{zw,kp,kpr,km,po,zal,kcp,kt,zg}] the document's title
    Numbered<QString, 9> zdrk_n{{"ZLECENIE WARSZTATOWE", "PROTOKÓŁ PRZYJĘCIA POJAZDU", "ZLECENIE - KARTA PRACY",
                                 "KARTA MATERIAŁOWA", "PROTOKÓŁ ODBIORU", "ZAŁĄCZNIK - ZLECENIE",
                                 "KARTA CZASU RZECZYWISTEGO", "KARTA TERMINU", "Zgoda na przetwarzanie danych"},
                                ""};
    /// [zdrk_c{zw,kp,kpr,km,po,zal,kcp,kt,zg}] 1: the document is printed
    Numbered<int, 9> zdrk_c{{1, 1, 0, 0, 0, 0, 0, 1}, 0};
    /// [zdrk_p{zw,kp,kpr,km,po,zal,kcp,kt,zg}] copies
    Numbered<int, 9> zdrk_p{{2}, 1};
    /// [zdrk_f{zw,kp,kpr,km,po,zal,kcp,kt,zg}] layout letter
    Numbered<QString, 9> zdrk_f{{}, "S"};
    /// [zdrk_pr{zw,kp,kpr,km,po,zal,kcp,kt,zg}] 1: it goes to the default printer
    Numbered<int, 9> zdrk_pr{{}, 1};
    QString zdrk_info = default_text::service_promises;         ///< comment on the order
    QString zdrk_zgoda = default_text::data_processing_notice;  ///< notice on the processing of personal data
    /// captions of the order's tick boxes
    Numbered<QString, 6> zdrk_ch{{"przegląd okresowy", "naprawa gwarancyjna", "gwarancja umowna", "umowa serwisowa",
                                  "gwarancja 'Nasze Okazje'", "naprawa z ubezpieczenia"},
                                 ""};
    int zdrk_pap = 0;               ///< 1: pre-printed paper (layouts N, P and C)
    int zdrk_top = 0;               ///< top margin on pre-printed paper, in lines
    int zdrk_sop = 0;               ///< 1: SOP mode of layout P
    QString zdrk_ceng = "N";        ///< "T": warranty orders show nominal prices too
    QString zdrk_dtr = "DRT";       ///< DTR dialog: its mark
    QString zdrk_dealer = "12345";  ///< DTR dialog: dealer number
    QString zdrk_dtr_typ = "MB";    ///< DTR dialog: type
    QString zdrk_gw_mail;           ///< where warranty requests are sent: the installation's own
    QString zdrk_plk_graf;          ///< picture on the back of orders in layouts P and C
    QString zdrk_plk_zal;           ///< the attachment's file
};

/// Default remarks on orders and invoices.
struct UwsSettings {
    static constexpr GroupFile file{"UWS.MEM", Loading::Created};

    PerStation<QString> uws_;  ///< the station's remark
    QString uws_o;             ///< remark for passenger cars
    QString uws_d;             ///< remark for vans
    QString uws_c;             ///< remark for trucks
    QString uws_m;             ///< remark for motorcycles
    QString uws_i;             ///< remark for other vehicles
    QString uws_w;             ///< where the station's remark goes: "Z" order print, "F" closing, "W" both
    QString uws_g;             ///< where the vehicle kind's remark goes: "Z", "F" or "W"
};

/// Ready remarks that the sale form offers.
struct FUwgSettings {
    static constexpr GroupFile file{"F_UWG.MEM", Loading::WhenPresent};

    Numbered<QString, 5> f_uwg;  ///< the remark
};

/// Consents to the processing of personal data.
struct RodoSettings {
    static constexpr GroupFile file{"RODO.MEM", Loading::Created};

    QString rodo_a = default_text::consent_to_processing;           ///< consent A: processing
    QString rodo_b = default_text::consent_to_own_marketing;        ///< consent B: our own marketing
    QString rodo_c = default_text::consent_to_importer_marketing;   ///< consent C: the importer's marketing
    QString rodo_info = default_text::information_clause;           ///< the information clause
    QString rodo_az = default_text::consent_to_processing;          ///< second set: consent A
    QString rodo_bz = default_text::consent_to_own_marketing;       ///< second set: consent B
    QString rodo_cz = default_text::consent_to_importer_marketing;  ///< second set: consent C
    QString rodo_infoz = default_text::information_clause;          ///< second set: the information clause
    QString rodo_typ = "S";                                         ///< the consent form's variant
    QString rodo_a1;                                                ///< first alternative of consent A
    QString rodo_b1;                                                ///< first alternative of consent B
    QString rodo_c1;                                                ///< first alternative of consent C
    QString rodo_a2;                                                ///< second alternative of consent A
    QString rodo_b2;                                                ///< second alternative of consent B
    QString rodo_c2;                                                ///< second alternative of consent C
    QString rodo_a1_vuk;                                            ///< as `rodo_a1`, for this program's prints
    QString rodo_b1_vuk;                                            ///< as `rodo_b1`, for this program's prints
    QString rodo_c1_vuk;                                            ///< as `rodo_c1`, for this program's prints
    QString rodo_a2_vuk;                                            ///< as `rodo_a2`, for this program's prints
    QString rodo_b2_vuk;                                            ///< as `rodo_b2`, for this program's prints
    QString rodo_c2_vuk;                                            ///< as `rodo_c2`, for this program's prints
    QString rodo_info_vuk;                                          ///< as `rodo_info`, for variant "F"
};

/// Collective invoices.
struct ZbiSettings {
    static constexpr GroupFile file{"ZBI.MEM", Loading::Created};

    int zbi_typ = 1;                                                 ///< the kind of invoice last chosen
    int zbi_dni = 14;                                                ///< days to pay
    int zbi_odb_g = 0;                                               ///< payer of warranty orders
    int zbi_odb_p = 0;                                               ///< payer of paid orders
    Numbered<QString, 4> zbi_trg{{"Za naprawy wg załącznika"}, ""};  ///< line texts, warranty
    Numbered<QString, 4> zbi_trp{{"Za naprawy wg załącznika"}, ""};  ///< line texts, paid
    Numbered<QString, 3> zbi_uwg;                                    ///< remarks, warranty
    Numbered<QString, 3> zbi_uwp;                                    ///< remarks, paid
    QString zbi_dealer = "00000";                                    ///< dealer number
    int zbi_ilg = 2;                                                 ///< copies, warranty
    int zbi_ilp = 2;                                                 ///< copies, paid
};

/// The letterhead. Without this file the vehicle-sales program's copy serves; a copy in the user's folder wins.
struct LogoSettings {
    static constexpr GroupFile file{"LOGO.MEM", Loading::WhenPresent};

    QString mb_logo1;                                         ///< always the firm's name, `line_adr1`
    QString mb_logo2 = "00-000 Miastowo\nul. Przykładowa 1";  ///< block 1, under the firm's name
    QString mb_logo3;                                         ///< always the firm's name, `line_adr1`
    /// block 2, under the firm's name
    QString mb_logo4 = "00-000 Miastowo\nul. Przykładowa 1\nKonto bankowe: 00 0000 0000 0000 0000 0000 0000";
    /// block 3
    QString mb_logo5 = "Przykładowy Serwis Sp. z o.o.\n00-000 Miastowo\nul. Przykładowa 1\ntel. 00 000 00 00";
    QString mb_logo_pth;                ///< folder of logo0.jpg, logo1.jpg and logo2.jpg
    Numbered<QString, 8, 0> mb_logo_p;  ///< the station's own logo folder; 0 is for the sibling programs
    QString mb_logo_fak = "N";          ///< "T": documents use the layouts with a logo
    QString mb_logo_db = "N";           ///< "T": those layouts in format "D"
    QString mb_logo_db2 = "N";          ///< "T": those layouts in format "D", second kind
    QString mb_logo_graf;               ///< picture printed on the back of orders and invoices
};

/// Document headers, read after the login: the data folder's file when `std_os_def` is 1, then the user's.
struct InfoDSettings {
    static constexpr GroupFile file{"info_d.mem", Loading::OnDemand};

    QString info_d_u1;                ///< first header line
    QString info_d_u2;                ///< second header line
    QString info_d_pth;               ///< logo folder
    PerStation<QString> station_u1;   ///< [info_d_u1{1..8}] the station's first header line
    PerStation<QString> station_u2;   ///< [info_d_u2{1..8}] the station's second header line
    PerStation<QString> station_pth;  ///< [info_d_pth{1..8}] the station's logo folder
    QString info_d_rbg;               ///< the user's own positions 21-28 of `std_param`
    QString info_d_frd;               ///< the user's own positions 31-38 of `std_param`
    int info_os_def = 0;              ///< for the sibling programs
};

/// The workstation's branch; the file is in the user's folder.
struct WubSettings {
    static constexpr GroupFile file{"WUB.MEM", Loading::OnDemand};

    QString wub_cent_adr;  ///< address line, shown in place of the firm's
    QString wub_cent_dop;  ///< suffix added to new document numbers
    QString wub_dod_adr;   ///< a further address line, for layouts
    QString wub_cent_bdo;  ///< waste-register (BDO) number, for layouts
};

/// The fiscal printer. A copy in the user's folder wins.
struct FiskSettings {
    static constexpr GroupFile file{"FISK.MEM", Loading::Created};

    QString fisk_opc = "N";  ///< "N": none; "T": through the print queue; "HD": through the driver program
    QString fisk_d_name = "\\\\komputer\\drukarka";  ///< the print queue
    /// "S": only invoices with a tax number; else all receipts, and invoices when "T" or the buyer has no tax number
    QString fisk_all = "N";
    QString fisk_tpd = "P";                ///< "P": POSNET; "N": NOVITUS
    QString fisk_ip = "192.168.0.100";     ///< the printer's network address
    int fisk_port = 6666;                  ///< its port
    int fisk_com = 0;                      ///< its COM port; 0: the network address
    QString fisk_prg = "c:\\tebral\\exe";  ///< folder of the driver program
    int fisk_line = 40;                    ///< characters in a receipt's line
    int fisk_zbi = 0;                      ///< 1: a receipt is one summary line
    int fisk_il_zb = 16;                   ///< a receipt of more lines is one summary line
    int fisk_ek = 0;                       ///< 1: raw output is only collected in memory, and nothing is printed
    QString fisk_ks24 = "A";               ///< VAT letter of 24 %
    QString fisk_ks23 = "A";               ///< VAT letter of 23 %
    QString fisk_ks22 = "A";               ///< VAT letter of 22 %
    QString fisk_ks19;                     ///< VAT letter of 19 %
    QString fisk_ks17 = "X";               ///< VAT letter of 17 %
    QString fisk_ks12 = "X";               ///< VAT letter of 12 %
    QString fisk_ks9 = "B";                ///< VAT letter of 9 %
    QString fisk_ks8 = "B";                ///< VAT letter of 8 %
    QString fisk_ks7 = "B";                ///< VAT letter of 7 %
    QString fisk_ks6 = "X";                ///< VAT letter of 6 %
    QString fisk_ks5 = "X";                ///< VAT letter of 5 %
    QString fisk_ks4 = "X";                ///< VAT letter of 4 %
    QString fisk_ks3 = "X";                ///< VAT letter of 3 %
    QString fisk_ks2 = "X";                ///< VAT letter of 2 %
    QString fisk_ks0 = "X";                ///< VAT letter of 0 %
    QString fisk_kszw = "X";               ///< VAT letter of exempt sales
    QString fisk_ksnp = "X";               ///< VAT letter of sales not subject to VAT
    QString fisk_ksm24 = "A";              ///< second set: VAT letter of 24 %
    QString fisk_ksm23 = "A";              ///< second set: VAT letter of 23 %
    QString fisk_ksm22 = "A";              ///< second set: VAT letter of 22 %
    QString fisk_ksm0 = "X";               ///< second set: VAT letter of 0 %
};

/// The title of invoices.
struct FkSettings {
    static constexpr GroupFile file{"FK.MEM", Loading::WhenPresent};

    QString fk_naz = "FAKTURA";  ///< the title; by default "FAKTURA VAT" before 2013
    QString fk_dec = "X";        ///< for the sibling programs
};

/// Thank-you letters. The letter form supplies a text for each that is empty.
struct ListSettings {
    static constexpr GroupFile file{"LIST.MEM", Loading::OnDemand};

    QString list_tekst_m;   ///< thanks for an order, to a man
    QString list_tekst_k;   ///< thanks for an order, to a woman
    QString list_tekst2_m;  ///< thanks for a purchase, to a man
    QString list_tekst2_k;  ///< thanks for a purchase, to a woman
    QString list_miasto;    ///< the sender's town
};

}  // namespace vuk
