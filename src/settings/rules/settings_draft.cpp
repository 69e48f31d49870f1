#include "settings/rules/settings_draft.h"

namespace vuk::settings {

void take_edits(const GroupMembers& loaded, const GroupMembers& edited, const GroupMembers& stored) {
    for (size_t at = 0; at < edited.settings.size(); ++at) {
        const Value value = edited.settings[at].get();
        // The three are of one group, so the value is of the right type.
        if (value != loaded.settings[at].get()) std::ignore = stored.settings[at].set(value);
    }
}

}  // namespace vuk::settings
