// The work orders' forms: the editor with its side dialogs, the board and the prints.
#pragma once

#include <memory>
#include <optional>

#include "platform/db/definition.h"

namespace vuk {
class Context;
class MainPage;
}  // namespace vuk

namespace vuk::screens {

std::unique_ptr<MainPage> board_page(Context& ctx);

struct OrderToEdit {
    int vehicle = 0;
    /// 0 opens a new order.
    int order = 0;
    /// The schedule row that the order is opened from.
    db::RecNo booking = 0;
    /// `zam_sa_typ`: the kind of the showroom's request that the order is opened for.
    QString request_kind = {};
};

struct SavedOrder {
    int vehicle = 0;
    int order = 0;
    /// `glob_typ_cen`.
    QString rate_code;
};

/// The work-order editor. Nothing when it was left without any save.
std::optional<SavedOrder> new_zlec(Context& ctx, const OrderToEdit& wanted);
bool order_editor_is_open(const Context& ctx);
/// An editor that is open already comes forward, its recommendations field taking the keyboard. False when none is.
bool bring_order_editor_forward(const Context& ctx);
/// Prints an order's set of papers.
void zlec_drk(Context& ctx, const SavedOrder& order);
/// The closing form, in which an open order becomes a sales document. The caller holds the order's edit mark meanwhile,
/// and passes its `kod_ceny` as the rate code.
void zlec_zam(Context& ctx, const SavedOrder& order);

/// The table of labour rates; gives the chosen code, which is also left in `ctx.glob_st_k`.
std::optional<QString> stw_cen(Context& ctx, const QString& current_code);

struct HistoryWanted {
    int vehicle = 0;
    int except_order = 0;
    QString vehicle_text = {};
    QString registration = {};
    bool parts_only = false;
    /// Whether the title and each order say that only the parts are listed.
    bool parts_marked = true;
    bool with_values = true;
};
/// A vehicle's service history as text.
void hst_zlc(Context& ctx, const HistoryWanted& wanted);

struct VehicleContact {
    int vehicle = 0;
    int client = 0;
    QString person = {}, phone = {}, e_mail = {}, vin = {};
};
/// A vehicle's important dates, and reminder tasks for them.
void poj_term(Context& ctx, const VehicleContact& vehicle);

/// The loyalty programme's discounts and its list of parts.
void opc_loj(Context& ctx);
/// Ticks the marketing actions of a saved order; `order` is its row in `zlecenia`, whose `akc_mark` is read and
/// written.
void pok_akm(Context& ctx, db::RecNo order);
/// Corrects the store number of a parts line, a row of `rezerw`. It moves no stock.
void kor_mag(Context& ctx, db::RecNo line);

}  // namespace vuk::screens
