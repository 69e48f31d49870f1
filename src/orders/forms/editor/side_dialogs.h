// The modal dialogs that only the order editor opens, and what their lists of lines have in common with its own.
#pragma once

#include <QColor>
#include <utility>

#include "orders/rules/editor/order_draft.h"

namespace vuk::orders {

/// Damage codes and collective operations.
void oper_zb(Context& ctx, const EditorTerms& terms);
/// The client's answers to the provisional lines among the editor's two lists.
void new_z_ak(Context& ctx, const Zlecenia& order, const OrderLines& labour, const OrderLines& parts);
/// The DTR parts order.
void dtr(Context& ctx, OrderDraft& draft);

/// The lines that the client has accepted, or that stand out for their loyalty discount or an answer still due, are
/// yellow; all the others light grey.
inline constexpr QColor marked_line{255, 255, 0};
inline constexpr QColor plain_line{240, 240, 240};

/// Tells a line from the others, also after its list has been built again.
inline std::pair<QString, int> source_of(const OrderLine& line) { return {line.typ_rek, line.rekord}; }

}  // namespace vuk::orders
