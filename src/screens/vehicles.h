// The vehicle register's forms. A vehicle is named by its card number, `pozycja`.
#pragma once

#include <memory>
#include <optional>

#include "platform/base/path.h"
#include "platform/db/definition.h"
#include "schema/vuk/main.h"

namespace vuk {
class Context;
class MainPage;
}  // namespace vuk

namespace vuk::screens {

std::unique_ptr<MainPage> vehicles_page(Context& ctx);
/// Makes that page stand on a card when it is next shown.
void point_at_vehicle(MainPage& vehicles_page, int vehicle);

/// The vehicle picker, standing on `vehicle` at first.
std::optional<Main> get_sam(Context& ctx, int vehicle = 0);
/// The model-type picker; gives the code.
std::optional<QString> get_mdl(Context& ctx, const QString& start_code = {});

/// A vehicle's service campaigns.
void pok_aks(Context& ctx, const QString& vin);
/// Adds a file's VINs to a campaign.
void get_aks(Context& ctx, int campaign, Date campaign_date);

/// The photos of an order.
void pok_pic_zl(Context& ctx, int order);
/// The photo viewer; modeless, and an open one is handed the picture. `order` and `slot` (1 to 8) say whose photo it
/// is.
void pok_pic(Context& ctx, const Path& file, db::RecNo order = 0, int slot = 0);
void close_photo_viewer(Context& ctx);
/// A vehicle's tyre deposits.
void dep_mag(Context& ctx, const Main& card);
/// A vehicle's declined work, which can be moved into `order` when that is not 0. Every caller passes the mode "E",
/// which changes nothing.
void spady(Context& ctx, int vehicle, int order, const QString& mode = "E");

/// The documents attached to a vehicle ("P") or an order ("Z").
void poj_doks(Context& ctx, const QString& kind, int number);
/// The same for an owner named by a code: a visit ("W").
void poj_doks(Context& ctx, const QString& kind, const QString& code);
/// The same dialog over the archive in `folder` of a client ("O") or supplier ("D").
void doks_kln(Context& ctx, const QString& folder, const QString& kind, int code, const QString& name);

}  // namespace vuk::screens
