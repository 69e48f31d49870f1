// The tablet link as the forms start it: its passing texts show as notices while the files travel.
#include "screens/exchange.h"

#include "exchange/rules/tablet_link.h"
#include "platform/ui/messages.h"

namespace vuk::screens {

namespace {

/// Shows a transfer's passing texts. What the transfer has to tell the user waits until its wait notice is gone.
class WatchedTransfer {
public:
    explicit WatchedTransfer(Context& ctx)
        : ctx_(ctx), notify_(std::exchange(ctx.notify, [this](const Message& message) {
              wait_.reset();
              notify_(message);
          })) {}
    WatchedTransfer(const WatchedTransfer&) = delete;
    ~WatchedTransfer() { ctx_.notify = notify_; }

    exchange::Progress progress() {
        return [this](const QString& text, std::chrono::milliseconds stays) {
            wait_.reset();
            if (stays > 0ms) {
                ui::notice(text, stays);
            } else {
                wait_.emplace(text);
            }
        };
    }

private:
    Context& ctx_;
    std::function<void(const Message&)> notify_;
    std::optional<ui::WaitNotice> wait_;
};

}  // namespace

void ref_tabl(Context& ctx) { exchange::ref_tabl(ctx, WatchedTransfer(ctx).progress()); }

std::optional<exchange::ReceptionRecord> fetch_reception_record(Context& ctx, int order) {
    return exchange::fetch_reception_record(ctx, order, WatchedTransfer(ctx).progress());
}

void send_order_remarks(Context& ctx, int order, const QString& remarks) {
    exchange::send_order_remarks(ctx, order, remarks, WatchedTransfer(ctx).progress());
}

}  // namespace vuk::screens
