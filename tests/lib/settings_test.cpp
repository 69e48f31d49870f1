/*
 * Checks how settings travel between the .MEM files, the groups in memory and the functions that
 * use them. A test puts files in place, runs load_settings or re-reads one group, and then looks
 * at the values, the files left behind and the notices shown. Order matters throughout: later
 * files override earlier ones, but only for groups already read, and some values are derived once
 * at the start. A save goes back to the stored file first, so that it neither loses what others
 * wrote nor stores what was changed only in memory.
 */
#include "kit/site/site.h"
#include "lib/login.h"
#include "lib/settings/by_name.h"
#include "lib/settings/loading.h"
#include "platform/base/text.h"
#include "schema/vuk/kody.h"

namespace vuk::test {
namespace {

class SettingsTest : public SiteTest {
protected:
    // The folder is made first, because some tests write to a user's or a sibling program's folder
    // that may not exist yet.
    void put(const QString& file, const QByteArray& text) {
        ctx.path(file).parent().make_folder();
        ctx.path(file).write(text);
    }
    // The bytes are decoded as UTF-8 here, so tests that compare a file byte for byte read it
    // directly.
    QString text_of(const QString& file) const { return ctx.path(file).read(); }

    // A reference, so it shows each reload without being fetched again.
    Settings& settings = ctx.settings;
};

TEST_F(SettingsTest, FlatKeysReachTheirArraysAndTheRestKeepsItsDefaults) {
    // The end of a flat key gives the index: c2b is row 2, column 2, and um_1e is element 5. The
    // key grf_dor without a number is element 1, while grf_dor2 holds text and goes to the
    // separate array of names.
    put("GRF.MEM", "grf_c2b = 'w hali'\ngrf_dor = 6\ngrf_dor2 = 'Ola'\ngrf_um_1e = 'X'");
    put("WSKC.MEM", "wskc_n = 99.95\nwskc_nn = 'Nocna'");
    // Only the red part of colour 5 is given; green and blue keep their defaults, 115 and 23.
    put("KOLORY.mem", "skol_05r = 0");
    // Two of the three categories are empty, and tb_kats leaves them out.
    put("KATS.MEM", "kats_1 = ''\nkats_2 = ''\nkats_3 = '30'");
    put("S_INFO.MEM", "std_ile = 5");
    load_settings(ctx);
    EXPECT_EQ(settings.grf.grf_c[2][2], "w hali");
    // The neighbouring row was not in the file and still has its default text.
    EXPECT_EQ(settings.grf.grf_c[3][2], "Zlecenie w trakcie obsługi");
    EXPECT_EQ(settings.grf.grf_dor[1], 6);
    EXPECT_EQ(settings.grf.grf_dor_names[2], "Ola");
    EXPECT_EQ(settings.grf.grf_um_1[5], "X");
    EXPECT_EQ(settings.grf.grf_naz[88], "Stan.nr 88");
    EXPECT_EQ(settings.wskc.rate("N"), 99.95_d);
    EXPECT_EQ(settings.wskc.name("N"), "Nocna");
    EXPECT_EQ(settings.kolory.kol(5), rgb(0, 115, 23));
    EXPECT_EQ(settings.kats.tb_kats().size(), 1u);
    EXPECT_EQ(settings.std_.std_ile, 5);
    ctx.reread_settings(&Settings::std_);
    EXPECT_EQ(settings.std_.std_dr_fisk, QString(64, u' ')) << "a default of blanks comes back whole from the file";
    EXPECT_EQ(settings.std_.std_norm_druk, QString(64, u' '));
    // Loading a group from its defaults does not create this file.
    EXPECT_FALSE(ctx.path("UB.MEM").exists());
    // Index 0 is refused as an internal fault instead of touching a neighbouring element.
    EXPECT_EQ(fault_of([&] { settings.hox.hox_p[0].clear(); }), Fault::Internal);
}

// S_INFO.MEM is read after FK.MEM: the groups read later start again from their defaults and files.
TEST_F(SettingsTest, AWorkstationsOverridesReachOnlyTheGroupsReadBeforeThem) {
    // One file overrides five groups; only the std and fk values arrive, and the other three
    // groups show their defaults.
    put("S_INFO.MEM", "std_ile = 5\nfk_dec = 'Y'\nub_1 = 'Inny'\ncon_on = 1\ncrm_pth1 = 'x:\\crm'");
    load_settings(ctx);
    EXPECT_EQ(settings.std_.std_ile, 5);
    EXPECT_EQ(settings.fk.fk_dec, "Y");
    EXPECT_EQ(settings.ub.ub_[1], "PZU");
    EXPECT_EQ(settings.con_par.con_on, 0);
    EXPECT_EQ(settings.crm.crm_pth[1], "");
}

// A name that no group declares is not dropped: the start keeps its value, and the console finds it.
TEST_F(SettingsTest, ValuesOfNamesNoGroupDeclaresAreKeptAndFoundByName) {
    put("STD.MEM", "std_ile = 4\nstd_znak_jaq = 'JQ'\nstd_od = 2026-03-14");
    // The key std_znak_jaq stands in both files on purpose, to show which value is kept and which
    // file it is credited to.
    put("S_INFO.MEM", "inf_stanowisko = 7\nstd_znak_jaq = 'S'");
    load_settings(ctx);
    EXPECT_EQ(settings.std_.std_ile, 4);
    ASSERT_TRUE(settings.loose.contains("std_znak_jaq"));
    // S_INFO.MEM is read after STD.MEM, so its value replaces the earlier one.
    EXPECT_EQ(settings.loose.at("std_znak_jaq").value.text(), "S");
    EXPECT_EQ(settings.loose.at("std_znak_jaq").file, "S_INFO.MEM");
    // An undeclared value keeps the kind it was written in: text, date or number.
    EXPECT_EQ(settings.loose.at("std_od").value.date(), Date(2026, 3, 14));
    EXPECT_EQ(settings.loose.at("inf_stanowisko").value.number(), 7);
    const std::vector<NamedSetting> found = find_settings(ctx, "inf_*");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].value, "7");
    // Saving the group reads STD.MEM again. The undeclared key survives in the file with the
    // file's own value JQ, not the S taken from S_INFO.MEM, and the value in memory becomes JQ as
    // well.
    ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_ile = 3; });
    EXPECT_THAT(text_of("STD.MEM"), HasText("std_znak_jaq = 'JQ'"));
    EXPECT_EQ(settings.loose.at("std_znak_jaq").value.text(), "JQ");
}

TEST_F(SettingsTest, ASaveKeepsAnotherWorkstationsChanges) {
    // The other workstation saves to the shared file; this one's memory still holds the old value.
    second_workstation().ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_stel = "555"; });
    // Set past change_settings, so no save may carry it into the file.
    settings.std_.std_d_u1 = "only in memory";
    ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_ile = 3; });
    // The change was applied to what the file held at that moment, which brings the other
    // workstation's value into memory too.
    EXPECT_EQ(settings.std_.std_stel, "555");
    EXPECT_EQ(settings.std_.std_ile, 3);
    EXPECT_THAT(text_of("STD.MEM"), testing::Not(HasText("only in memory")));
}

// Also after a re-read, though the values derived at start-up are not to be derived again: left as stored, an
// options save would leave an unfinished flag row and an account of zeros in force, an obvious fault.
TEST_F(SettingsTest, AShortFlagRowAndAnUnsetAccountAreMadeGoodAfterEveryRead) {
    // An account of this form counts as unset and takes the value of std_konto.
    const QString zeros = "00 0000 0000 0000 0000 0000 0000";
    put("STD.MEM", "std_param = '0100'\nstd_konto = '11 2222'\nstd_konto2 = '" + zeros.toUtf8() + "'");
    ctx.reread_settings(&Settings::std_);
    // The four stored characters are filled up to 67. Those given stay, hence the second switch is
    // on, and the days for warranty, 3, come from the part filled in.
    EXPECT_EQ(settings.std_.std_param.size(), 67);
    EXPECT_TRUE(ctx.flags().pop_up_vehicle_notes());
    EXPECT_EQ(ctx.flags().follow_up_days_warranty(), 3);
    EXPECT_EQ(settings.std_.std_konto2, "11 2222");

    ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_konto = "33 4444"; });
    // The second account follows the first to its new value, because the one copied earlier was
    // never stored: the file still holds the zeros.
    EXPECT_EQ(settings.std_.std_konto2, "33 4444");
    EXPECT_EQ(ctx.stored_settings(&Settings::std_).std_konto2, zeros);
    // Flag 68 lies just past the 67 characters, so the row has to grow without disturbing the
    // flags before it.
    set_flag(68);
    EXPECT_TRUE(ctx.flags().split_payment());
    EXPECT_EQ(ctx.flags().follow_up_days_warranty(), 3);
}

// The values the start-up derives from the row stay for the run; the switches read directly follow a re-read.
TEST_F(SettingsTest, TheValuesDerivedFromTheFlagRowKeepWhatTheStartGaveThem) {
    // QString::replace counts from 0, whereas flags count from 1: index 16 is flag 17. The 7 put
    // at index 3 is the delay expected after the full load.
    const QString row = QString(wzor_param).replace(16, 1, u'1').replace(57, 1, u'1').replace(3, 1, u'7');
    put("STD.MEM", ("std_param = '" + with_flags(row, 2, "1") + "'").toUtf8());
    // A re-read of the group alone brings flag 2 through, while the three derived values stay as
    // they were.
    ctx.reread_settings(&Settings::std_);
    EXPECT_TRUE(ctx.flags().pop_up_vehicle_notes());
    EXPECT_FALSE(ctx.flags().test_qy());
    EXPECT_EQ(ctx.flags().glob_par(), "Paragon");
    EXPECT_EQ(ctx.flags().glob_delay(), 1_d);
    // A full load derives them again from the same row.
    load_settings(ctx);
    EXPECT_TRUE(ctx.flags().test_qy());
    EXPECT_EQ(ctx.flags().glob_par(), "Faktura (P)");
    EXPECT_EQ(ctx.flags().glob_delay(), 7_d);
}

TEST_F(SettingsTest, TheUsersAndTheShowroomsCopiesTakePart) {
    // Three copies of the logo compete: the first line always follows the installation here, the
    // second comes from the showroom, and the fourth from the user, whose file beats the
    // showroom's.
    put("..\\..\\win_jaq\\dane\\logo.mem", "mb_logo1 = 'Inna'\nmb_logo2 = 'z salonu'\nmb_logo4 = 'z salonu'");
    put("..\\..\\win_jaq\\dane\\KLASC.MEM", "kls_1 = 'VIP'");
    put("c:\\ewa\\LOGO.MEM", "mb_logo4 = 'Ewy'");
    put("c:\\ewa\\info_d.mem", "info_d_rbg = '1'\ninfo_d_u1 = 'Oddział'");
    // Set beforehand to show that the values loaded for the user's documents replace this stretch
    // of the flag row.
    set_flag(31, "11");
    load_settings(ctx);
    Kody account;
    account.folder = "c:\\ewa";
    // The user's folder is known only from the account, so the log-in has to come before the
    // document headers are loaded.
    log_in(ctx, account);
    load_document_headers(ctx);

    EXPECT_EQ(settings.logo.mb_logo1, settings.installation.line_adr1);
    EXPECT_EQ(settings.logo.mb_logo2, "z salonu");
    EXPECT_EQ(settings.logo.mb_logo4, "Ewy");
    EXPECT_EQ(settings.klasc.kls_[1], "VIP");
    EXPECT_EQ(settings.std_.std_d_u1, "Oddział");
    // These are flags 21 to 38; the 11 placed at flag 31 is gone.
    EXPECT_EQ(settings.std_.std_param.mid(20, 18), "1       00        ");
}

TEST_F(SettingsTest, VatRatesAndTheInvoiceTitleFollowTheDate) {
    // The last day of the 22% rate in Poland. The clock is set before loading because the list of
    // rates is worked out then.
    ctx.clock.set(DateTime(Date(2010, 12, 31)));
    load_settings(ctx);
    EXPECT_EQ(ctx.glob_vat_lista, "22,07,03,00,-1,-2");
    EXPECT_EQ(settings.fk.fk_naz, "FAKTURA VAT");
    // The mere presence of this file, even empty, switches to the German rates.
    put("LANG.GER", "");
    load_settings(ctx);
    EXPECT_EQ(ctx.glob_vat_lista, "19,07,00,-1,-2");
}

// The common defaults come before every settings group: they read only their own files and write only TAB_KUR.MEM.
TEST_F(SettingsTest, TheCommonDefaultsReadTheirOwnFilesBeforeAnyGroup) {
    // All settings files but the installation's are removed, so that a file found afterwards must
    // have been written by comm_ini.
    for (const Path& file : ctx.data_folder.files("*.mem")) {
        if (file.name().toUpper() != "INSTAL.MEM") file.remove();
    }
    put("SCR.MEM", "scr_w = 900");
    put("KONTO.MEM", "kk_regon = '123456785'");
    // A value lies ready for the std group, which must not pick it up yet.
    put("STD.MEM", "std_ile = 5");
    // The last minute of the year: the working date must still be that day and not the next.
    ctx.clock.set(DateTime(Date(2026, 12, 31), 23, 59));
    EXPECT_TRUE(comm_ini(ctx).isEmpty());
    EXPECT_EQ(std::tuple(ctx.glob_vat_a, ctx.glob_vat_b, ctx.glob_vat_c, ctx.glob_vat_lista),
              std::tuple(23, 8, 5, QString("23,08,05,00,-1,-2")));
    EXPECT_EQ(ctx.glob_dzis, Date(2026, 12, 31));
    EXPECT_EQ(settings.scr.scr_w, 900);
    EXPECT_EQ(settings.konto.kk_regon, "123456785");
    EXPECT_THAT(text_of("TAB_KUR.MEM"), HasText("Bank nr 2"));
    EXPECT_EQ(settings.std_.std_ile, 2) << "no settings group is read yet";
    EXPECT_FALSE(ctx.path("STP.MEM").exists());
    EXPECT_FALSE(ctx.path("VERSION.MEM").exists());
}

TEST_F(SettingsTest, OurOldBinaryFileIsMovedAsideAndASiblingsIsLeft) {
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first of them.
    const QByteArray binary("STD_ILE\0\0\0\0N", 12);
    put("STD.MEM", binary);
    put("..\\..\\win_jaq\\dane\\KLASC.MEM", binary);
    load_settings(ctx);
    // The program's own file is kept byte for byte under a new name and replaced by a text file
    // with defaults. The file in the sibling's folder stays untouched, and the single notice
    // concerns the move.
    EXPECT_EQ(ctx.path("STD.MEM.OLD").read(), binary);
    EXPECT_EQ(ctx.path("..\\..\\win_jaq\\dane\\KLASC.MEM").read(), binary);
    EXPECT_THAT(text_of("STD.MEM"), HasText("std_ile = 2"));
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(SettingsTest, PasswordsTypedInTheClearWorkAndAreProtectedAtTheNextSave) {
    put("CON_PAR.MEM", "con_pwd = 'tajne'");
    put("INSTAL.MEM", "line_haslo = 'żuki'");
    load_settings(ctx);
    // The first round works on the passwords as typed, the second on what the saves in the first
    // have put in their place; both must give the same answers.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ctx.reveal(settings.con_par.con_pwd), "tajne");
        // A leading blank and capitals do not matter, but an empty entry is never accepted.
        EXPECT_TRUE(is_general_password(ctx, " ŻUKI"));
        EXPECT_FALSE(is_general_password(ctx, ""));
        // Any save of the group rewrites its password, so an unrelated key is changed in each of
        // the two files.
        set_setting(ctx, "con_on", "1");
        set_setting(ctx, "aut1", "Autor");
    }
    EXPECT_THAT(text_of("CON_PAR.MEM"), testing::Not(HasText("tajne")));
    EXPECT_THAT(text_of("INSTAL.MEM"), testing::Not(HasText("żuki")));
    // The search by name shows a mask instead of the password.
    EXPECT_EQ(find_settings(ctx, "con_pwd").at(0).value, "****");
}

// Every reader takes a setting for its kind, so a stored value of another kind cannot replace it (it would be a crash
// or a plainly wrong result, an obvious fault): the setting keeps what it had, and the value is told once.
TEST_F(SettingsTest, AValueOfTheWrongKindIsNeverTakenForZero) {
    // The name is found whatever its case, and a decimal comma is taken as a point.
    set_setting(ctx, "DEF_MRS", "7,5");
    // A word for a number and an unknown name are both refused, with different messages; the 7.5
    // set before survives both.
    EXPECT_THAT(refusal_of([&] { set_setting(ctx, "def_mrs", "dużo"); }), HasText("Niewłaściwa"));
    EXPECT_THAT(refusal_of([&] { set_setting(ctx, "def_mrx", "1"); }), HasText("Nie ma"));
    EXPECT_EQ(settings.def.def_mrs, 7.5_d);
    put("DEF.MEM", "def_rw = 'tak'");
    // The same bad value is read twice, yet only one notice may follow.
    for (int round = 0; round < 2; ++round) ctx.reread_settings(&Settings::def);
    EXPECT_EQ(settings.def.def_rw, 1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0].text, HasText("DEF.MEM: def_rw = tak"));
}

// Starting on a default in place of a value that the file holds, without a word, would report a failed read as a
// success, an obvious fault: the values passed over are told, and a file that cannot be read at all stops the start.
TEST_F(SettingsTest, AMistypedValueIsPassedOverAndStaysInTheFileButAGarbledFileStopsTheStart) {
    // Two of the three values are words where numbers belong; the one between them is valid and
    // must be taken.
    const QByteArray typed = "# wpisane ręcznie\nstd_ile = \"dwa\"\nstd_stel = '22 555'\nstd_proc_n = 'dużo'\n";
    put("STD.MEM", typed);
    // At the start the values passed over are returned to the caller and not shown as notices.
    const QStringList passed_over = load_settings(ctx);
    EXPECT_EQ(passed_over, (QStringList{ctx.path("STD.MEM").native() + ": std_ile = dwa",
                                        ctx.path("STD.MEM").native() + ": std_proc_n = dużo"}));
    EXPECT_EQ(settings.std_.std_ile, 2);
    EXPECT_EQ(settings.std_.std_stel, "22 555");
    // Loading must not rewrite the file, or the comment and the mistyped values would be lost.
    EXPECT_EQ(text_of("STD.MEM").toUtf8(), typed);
    EXPECT_TRUE(notices.empty());
    // Reading the same values again must not report them a second time.
    ctx.stored_settings(&Settings::std_);
    EXPECT_TRUE(notices.empty()) << "told twice";

    // A save of another key leaves the typing as it was; a save of the key itself replaces it.
    ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_stel = "22 777"; });
    EXPECT_THAT(text_of("STD.MEM"), HasText("std_ile = \"dwa\""));
    EXPECT_THAT(text_of("STD.MEM"), HasText("22 777"));
    ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_ile = 3; });
    EXPECT_THAT(text_of("STD.MEM"), HasText("std_ile = 3"));
    // The other mistyped value is still there, because only the changed key is replaced.
    EXPECT_THAT(text_of("STD.MEM"), HasText("std_proc_n = 'dużo'"));

    // The quote opened on the second line is never closed, so the file cannot be read as a whole.
    const QByteArray garbled = "std_ile = 2\nstd_stel = '22 555\n";
    put("STD.MEM", garbled);
    // Caught by hand, since both the kind of fault and the line named in the message are checked.
    try {
        load_settings(ctx);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.fault, Fault::BadFile);
        EXPECT_THAT(failure.message(), HasText("STD.MEM, wiersz 2"));
    }
    EXPECT_EQ(ctx.path("STD.MEM").read(), garbled);
}

TEST_F(SettingsTest, DocumentPricesTakeTwoOrThreeDecimals) {
    // An empty setting means two decimals; 1234.5678 is rounded, to .57 or .568, not cut.
    for (const auto& [std_cen3, decimals, shown] :
         {std::tuple{"2", 2, "1 234.57"}, std::tuple{"3", 3, "1 234.568"}, std::tuple{"", 2, "1 234.57"}}) {
        set_setting(ctx, "std_cen3", std_cen3);
        EXPECT_EQ(settings.std_.glob_dklc(), decimals) << std_cen3;
        EXPECT_EQ(transform(1234.5678_d, settings.std_.glob_c_fak()).trimmed(), shown) << std_cen3;
    }
}

TEST_F(SettingsTest, OnlyALoggedInUserWhoIsNotBlockedHasRights) {
    // The fixture's user starts with this right, which shows that the block below takes it away.
    EXPECT_TRUE(ctx.user.has(Right::Dispatcher));
    // The block outweighs the whole list of rights, the administrator's included.
    set_rights("BLOKADA");
    EXPECT_FALSE(ctx.user.has_any({Right::Administrator, Right::Dispatcher, Right::CashDesk}));
    set_rights("S,KL");
    EXPECT_TRUE(ctx.user.has(Right::CashDesk));
    // One of the listed rights is enough: this user has Sales but not Administrator, as the
    // refusal below confirms.
    EXPECT_NO_THROW(ctx.user.require_any({Right::Administrator, Right::Sales}, "-"));
    try {
        ctx.user.require(Right::Administrator, "Wymagane uprawnienia 'A'-administrator...");
        ADD_FAILURE() << "no refusal";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.message, (Message{"Wymagane uprawnienia 'A'-administrator...", "Nic z tego...", 4s}));
    }
    // Logging out clears both the rights and the name.
    log_out(ctx);
    EXPECT_THROW(ctx.user.require_any({Right::Sales, Right::CashDesk}, "-"), Refusal);
    EXPECT_FALSE(ctx.user.has(Right::Sales));
    EXPECT_EQ(ctx.user.full_name(), "");
}

TEST_F(SettingsTest, TheDealerToolsPasswordIsReadInBothForms) {
    // In this form each letter is moved on by its position: a by one, b by two, c by three. The
    // other form is whatever crypt_wis gives, and it comes back without the outer blanks.
    EXPECT_EQ(decrypt_wis(ctx, "bdf"), "abc");
    EXPECT_EQ(decrypt_wis(ctx, crypt_wis(ctx, " Hasło1 ")), "Hasło1");
}

// The page names each options form by its window name and its source file; both must be true of the tree.
TEST(SettingsReference, NamesTheSourceFileOfEachOptionsForm) {
    for (const SettingsScreen& screen : settings_screens()) {
        const Path source = source_folder() / screen.source;
        // ASSERT ends the test here, as the search below would mean nothing without the file.
        ASSERT_TRUE(source.exists()) << screen.source;
        EXPECT_TRUE(QString::fromUtf8(source.read()).contains(QString("\"%1\"").arg(screen.form)))
            << screen.source << " opens no window named " << screen.form;
    }
}

TEST(SettingsReference, IsUpToDate) {
    const Path page = source_folder() / "docs/settings.md";
    // With the variable set the page is written first and then compared, so one run both updates
    // and passes.
    if (qEnvironmentVariableIsSet("VUK_UPDATE_DOCS")) page.write(settings_reference().toUtf8());
    EXPECT_TRUE(page.read() == settings_reference().toUtf8()) << "Run this test with VUK_UPDATE_DOCS=1.";
}

}  // namespace
}  // namespace vuk::test
