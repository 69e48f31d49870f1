// A settings group as an options form edits it.
#pragma once

#include "lib/context.h"
#include "lib/settings/members.h"

namespace vuk::settings {

/// Gives `stored` the values in which `edited` differs from `loaded`.
void take_edits(const GroupMembers& loaded, const GroupMembers& edited, const GroupMembers& stored);

/// Saving writes only what the user changed, so what another workstation saved meanwhile survives.
template <class Group>
class SettingsDraft {
public:
    /// Starts from the file, which also replaces the values in memory.
    SettingsDraft(Context& ctx, Group Settings::*group) : ctx_(ctx), group_(group) {
        ctx.reread_settings(group);
        loaded_ = edited = ctx.stored_settings(group);
    }

    const Group& loaded() const { return loaded_; }
    void save() { save(edited); }
    /// Saves `wanted` in place of `edited`, for a form that keeps some edits back.
    void save(Group wanted) {
        ctx_.change_settings(
            group_, [&](Group& stored) { take_edits(members_of(loaded_), members_of(wanted), members_of(stored)); });
        loaded_ = std::move(wanted);
    }

    Group edited;

private:
    Context& ctx_;
    Group Settings::*group_;
    Group loaded_;
};

}  // namespace vuk::settings
