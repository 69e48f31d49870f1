// Stand-ins for the forms that the program does not have so far. A module's own definition takes the place of one.
#include "screens/common.h"
#include "screens/crm.h"
#include "screens/dealer.h"
#include "screens/documents.h"
#include "screens/exchange.h"
#include "screens/hox.h"
#include "screens/jaq.h"
#include "screens/main_page.h"
#include "screens/mainwin.h"
#include "screens/orders.h"
#include "screens/registers.h"
#include "screens/schedule.h"
#include "screens/settings.h"
#include "screens/vehicles.h"
#include "screens/worktime.h"

namespace vuk::screens {

namespace {

[[noreturn, maybe_unused]] void unavailable(const QString& form) {
    throw Refusal("Ta wersja programu nie zawiera jeszcze okna " + form + ".", "OPCJA CHWILOWO NIEDOSTĘPNA !!!");
}

[[maybe_unused]] std::unique_ptr<MainPage> empty_page(Context& ctx) {
    auto page = std::make_unique<MainPage>(ctx, "unavailable");
    page->layout(ui::grow(page->label("", "Ta wersja programu nie zawiera jeszcze tej strony.").centred()));
    return page;
}

}  // namespace

[[gnu::weak]] bool check_ver(Context&) { unavailable("check_ver"); }
[[gnu::weak]] bool get_user(Context&) { unavailable("get_user"); }
[[gnu::weak]] bool tak_nie(Context&, const QString&, const QString&) { unavailable("tak_nie"); }
[[gnu::weak]] void quit_program(Context&) { unavailable("quit_program"); }
[[gnu::weak]] void crm_proc(Context&, Date) { unavailable("crm_proc"); }
[[gnu::weak]] db::RecNo crm_new(Context&, int, db::RecNo) { unavailable("crm_new"); }
[[gnu::weak]] void crm_correct(Context&, db::RecNo) { unavailable("crm_correct"); }
[[gnu::weak]] void crm_newo(Context&, Date, int, const QString&, int) { unavailable("crm_newo"); }
[[gnu::weak]] db::RecNo crm_news(Context&, const SalesEvent&) { unavailable("crm_news"); }
[[gnu::weak]] void crm_flt(Context&, int) { unavailable("crm_flt"); }
[[gnu::weak]] void pok_stat(Context&, int) { unavailable("pok_stat"); }
[[gnu::weak]] void dod_list(Context&, const QString&, db::RecNo) { unavailable("dod_list"); }
[[gnu::weak]] std::unique_ptr<MainPage> operations_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] std::unique_ptr<MainPage> labour_times_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] std::unique_ptr<MainPage> packages_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] std::unique_ptr<MainPage> campaigns_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] void gox_test(Context&) { unavailable("gox_test"); }
[[gnu::weak]] bool has_responder(const Context&) { return false; }
[[gnu::weak]] void ewis_has(Context&) { unavailable("ewis_has"); }
[[gnu::weak]] void new_vin(Context&, int) { unavailable("new_vin"); }
[[gnu::weak]] void ewis_asra(Context&, const LabourFromTools&) { unavailable("ewis_asra"); }
[[gnu::weak]] void ewis_epc(Context&, const PartsFromTools&) { unavailable("ewis_epc"); }
[[gnu::weak]] std::optional<MakerOperation> dod_usl_mb(Context&, const QString&, const QString&,
                                                       const std::vector<MakerOperation>&) {
    unavailable("dod_usl_mb");
}
[[gnu::weak]] void bm_def(Context&) { unavailable("bm_def"); }
[[gnu::weak]] std::unique_ptr<MainPage> archive_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] void fakt_pok(Context&, const Faktury&, bool) { unavailable("fakt_pok"); }
[[gnu::weak]] std::optional<documents::SaleResult> zaliczki(Context&, const documents::SaleRequest&) {
    unavailable("zaliczki");
}
[[gnu::weak]] std::optional<SecondPayerShare> plat2_ask(Context&) { unavailable("plat2_ask"); }
[[gnu::weak]] void zal_odb(Context&, int) { unavailable("zal_odb"); }
[[gnu::weak]] std::optional<ChosenContract> get_knot(Context&, const QString&, int, const QString&) {
    unavailable("get_knot");
}
[[gnu::weak]] void fisk_dod(Context&) { unavailable("fisk_dod"); }
[[gnu::weak]] void zam_sa(Context&) { unavailable("zam_sa"); }
[[gnu::weak]] void vuk_opct(Context&) { unavailable("vuk_opct"); }
[[gnu::weak]] std::unique_ptr<MainPage> store_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] std::optional<QString> get_cen(Context&, const QString&, int, int) { unavailable("get_cen"); }
[[gnu::weak]] std::optional<ChosenSubstitute> zamien_pok(Context&, const Store&, int, const QString&, int) {
    unavailable("zamien_pok");
}
[[gnu::weak]] std::optional<ChosenCategory> znajdz_kat(Context&, const QString&) { unavailable("znajdz_kat"); }
[[gnu::weak]] void zam_cz(Context&, int, int, Date, const QString&) { unavailable("zam_cz"); }
[[gnu::weak]] void kart_mat(Context&, const Zlecenia&, const QString&, const QString&) { unavailable("kart_mat"); }
[[gnu::weak]] void zadania(Context&, int) { unavailable("zadania"); }
[[gnu::weak]] void crm_old(Context&, Date, int, bool) { unavailable("crm_old"); }
[[gnu::weak]] bool crm_one(Context&, int, const QString&, registers::TaskFilter) { unavailable("crm_one"); }
[[gnu::weak]] void crm_pok(Context&, db::RecNo) { unavailable("crm_pok"); }
[[gnu::weak]] void crm_exp(Context&, const db::Query<Crm>&) { unavailable("crm_exp"); }
[[gnu::weak]] void crm_esc(Context&, int) { unavailable("crm_esc"); }
[[gnu::weak]] void crm_zad14(Context&, db::RecNo) { unavailable("crm_zad14"); }
[[gnu::weak]] void crm_zad14b(Context&, db::RecNo) { unavailable("crm_zad14b"); }
[[gnu::weak]] std::optional<int> poj_graf(Context&, Date) { unavailable("poj_graf"); }
[[gnu::weak]] void new_jazd(Context&, Date, int, const QString&, int) { unavailable("new_jazd"); }
[[gnu::weak]] bool offer_time_to_test_drive(Context&, Date, const QString&, int) { return false; }
[[gnu::weak]] void main_window(Context&) { unavailable("main_window"); }
[[gnu::weak]] bool main_window_is_open(const Context&) { return false; }
[[gnu::weak]] std::unique_ptr<MainPage> board_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] std::optional<SavedOrder> new_zlec(Context&, const OrderToEdit&) { unavailable("new_zlec"); }
[[gnu::weak]] bool order_editor_is_open(const Context&) { return false; }
[[gnu::weak]] void zlec_drk(Context&, const SavedOrder&) { unavailable("zlec_drk"); }
[[gnu::weak]] void zlec_zam(Context&, const SavedOrder&) { unavailable("zlec_zam"); }
[[gnu::weak]] std::optional<QString> stw_cen(Context&, const QString&) { unavailable("stw_cen"); }
[[gnu::weak]] void hst_zlc(Context&, const HistoryWanted&) { unavailable("hst_zlc"); }
[[gnu::weak]] void poj_term(Context&, const VehicleContact&) { unavailable("poj_term"); }
[[gnu::weak]] void opc_loj(Context&) { unavailable("opc_loj"); }
[[gnu::weak]] void pok_akm(Context&, db::RecNo) { unavailable("pok_akm"); }
[[gnu::weak]] void kor_mag(Context&, db::RecNo) { unavailable("kor_mag"); }
[[gnu::weak]] std::unique_ptr<MainPage> clients_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] std::optional<ChosenParty> get_kli(Context&, const QString&) { unavailable("get_kli"); }
[[gnu::weak]] std::optional<ChosenParty> get_prac(Context&) { unavailable("get_prac"); }
[[gnu::weak]] std::optional<ChosenParty> get_odb(Context&) { unavailable("get_odb"); }
[[gnu::weak]] std::optional<ChosenContact> get_ktnt(Context&, const QString&, int, const QString&) {
    unavailable("get_ktnt");
}
[[gnu::weak]] std::optional<int> chn_kat(Context&, const QString&) { unavailable("chn_kat"); }
[[gnu::weak]] void pok_roz(Context&, int) { unavailable("pok_roz"); }
[[gnu::weak]] void main_grafik(Context&, bool) { unavailable("main_grafik"); }
[[gnu::weak]] bool schedule_is_open(const Context&) { return false; }
[[gnu::weak]] void rob_rezerw(Context&, Date, const QString&, bool) { unavailable("rob_rezerw"); }
[[gnu::weak]] void pok_stan(Context&, int, Date, const QString&, int) { unavailable("pok_stan"); }
[[gnu::weak]] void pok_graf1(Context&, db::RecNo) { unavailable("pok_graf1"); }
[[gnu::weak]] std::optional<Date> kalend(Context&, const CalendarWanted&) { unavailable("kalend"); }
[[gnu::weak]] void vuk_t(Context&, const QString&) { unavailable("vuk_t"); }
[[gnu::weak]] void vuk_opc(Context&) { unavailable("vuk_opc"); }
[[gnu::weak]] void hox_opc(Context&) { unavailable("hox_opc"); }
[[gnu::weak]] void par_cent(Context&) { unavailable("par_cent"); }
[[gnu::weak]] void def_pap(Context&) { unavailable("def_pap"); }
[[gnu::weak]] void xol_help(Context&, const QString&, OpenHelp) { unavailable("xol_help"); }
[[gnu::weak]] std::unique_ptr<MainPage> vehicles_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] void point_at_vehicle(MainPage&, int) {}
[[gnu::weak]] std::optional<Main> get_sam(Context&, int) { unavailable("get_sam"); }
[[gnu::weak]] void pok_pic(Context&, const Path&, db::RecNo, int) { unavailable("pok_pic"); }
[[gnu::weak]] void close_photo_viewer(Context&) {}
[[gnu::weak]] void dep_mag(Context&, const Main&) { unavailable("dep_mag"); }
[[gnu::weak]] void pok_aks(Context&, const QString&) { unavailable("pok_aks"); }
[[gnu::weak]] void get_aks(Context&, int, Date) { unavailable("get_aks"); }
[[gnu::weak]] void pok_pic_zl(Context&, int) { unavailable("pok_pic_zl"); }
[[gnu::weak]] void spady(Context&, int, int) { unavailable("spady"); }
[[gnu::weak]] void poj_doks(Context&, const QString&, int) { unavailable("poj_doks"); }
[[gnu::weak]] void doks_kln(Context&, const QString&, const QString&, int, const QString&) { unavailable("doks_kln"); }
[[gnu::weak]] std::unique_ptr<MainPage> employees_page(Context& ctx) { return empty_page(ctx); }
[[gnu::weak]] void vuk_c(Context&, const QString&) { unavailable("vuk_c"); }
[[gnu::weak]] void plan_obrs(Context&, int) { unavailable("plan_obrs"); }

}  // namespace vuk::screens
