/*
 * Uses one named lock in two ways: running copies share it, and the structure tools need it for
 * themselves alone.
 */
#include "lib/presence.h"

#include "platform/db/maintenance.h"

namespace vuk {

namespace {

// Both functions must use this name on the same container, or neither would notice the other.
constexpr char presence_lock[] = "presence";

}  // namespace

std::unique_ptr<db::Lock> announce_presence(Context& ctx) {
    const db::ContainerKind kind = db::container_kind(ctx.data_folder / "VUK.DBC");
    if (kind == db::ContainerKind::Missing || kind == db::ContainerKind::Unknown) return nullptr;
    std::unique_ptr<db::Lock> lock = ctx.db.try_lock_shared(ctx.own_container(), presence_lock);
    if (!lock) {
        throw Refusal("Inne stanowisko porządkuje właśnie dane. Spróbuj ponownie za kilka minut...", "Przykro mi...",
                      5s);
    }
    return lock;
}

std::unique_ptr<db::Lock> claim_sole_use(Context& ctx) { return ctx.db.try_lock(ctx.own_container(), presence_lock); }

}  // namespace vuk
