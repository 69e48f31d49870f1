// What the program's forms are made from: the kit's window and panel, with the workstation's Context.
#pragma once

#include "lib/context.h"
#include "platform/ui/kit.h"

namespace vuk {

template <class Base>
class WithContext : public Base {
public:
    template <class... Args>
    explicit WithContext(Context& ctx, Args&&... args) : Base(std::forward<Args>(args)...), ctx(ctx) {}

    /// The caption in the user's language, which follows a change of user.
    ui::Text pl_de(const QString& polish, const QString& german) const {
        return [this, polish, german] { return ctx.pl_de(polish, german); };
    }

    Context& ctx;
};

/// How many characters a folder's field shows: a path on a large site's network share fits whole.
inline constexpr int folder_shown_width = 90;

/// A window: `Screen(ctx, "get_mdl", "Typy modelowe")`.
using Screen = WithContext<ui::Form>;
/// A part of a window: `Pane(ctx, "karta")`.
using Pane = WithContext<ui::Panel>;

/// This workstation's open modeless window of a class, or null.
template <class S>
S* find_screen(const Context& ctx) {
    return ui::find_window<S>([&](const S& screen) { return &screen.ctx == &ctx; });
}

/// Opens a modeless window that exists once, or brings the open one forward.
template <class S, class... Args>
S& open_once(Context& ctx, Args&&... args) {
    if (S* open = find_screen<S>(ctx)) {
        open->bring_forward();
        return *open;
    }
    return static_cast<S&>(ui::show_modeless(std::make_unique<S>(ctx, std::forward<Args>(args)...)));
}

/// Opens such a window in place of the open one.
template <class S, class... Args>
S& open_anew(Context& ctx, Args&&... args) {
    if (S* open = find_screen<S>(ctx)) open->close();
    return open_once<S>(ctx, std::forward<Args>(args)...);
}

}  // namespace vuk
