// "Deklaracja grupy klientów": a list of VINs or tax numbers is pasted, decoded into clients and accepted as the
// group for which the entry writes its task. One button does the step of the moment.
#include "crm/rules/client_group.h"
#include "platform/os/desktop.h"
#include "screens/crm.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

constexpr char prompt[] = "wklej listę numerów VIN lub NIP-ów klientów";

class GroupForm : public Screen {
public:
    explicit GroupForm(Context& ctx) : Screen(ctx, "crm_grupa", "Deklaracja grupy klientów") {
        layout(Column{
            ui::grow(memo("pole_lista", text_).lines(18)),
            // One button does every step; the form is left by Esc or the close box alone.
            Buttons{button(
                        "bt_akcja", [this] { return caption(); }, [this] { step(); })
                        .primary(),
                    Stretch{}},
        });
        set_size(760, 520);
    }

    /// The accepted group; nothing when the form was left.
    std::optional<std::vector<GroupMember>> group() const { return accepted_; }

private:
    enum class Stage { Paste, Decode, Accept };

    QString caption() const {
        switch (stage_) {
            case Stage::Paste: return "wklej listę ze schowka Windows";
            case Stage::Decode: return "dekoduj listę";
            case Stage::Accept: return "zaakceptuj zaznaczone";
        }
        return {};
    }

    void step() {
        switch (stage_) {
            case Stage::Paste:
                text_ = ctx.desktop().clipboard();
                stage_ = Stage::Decode;
                break;
            case Stage::Decode: decode(); break;
            case Stage::Accept: accept_group(); break;
        }
    }

    void decode() {
        const QString pasted = text_;
        text_.clear();
        // Only a text without any line starts again here; lines of blanks decode to nothing, like any other.
        if (pasted.isEmpty()) return start_again();
        for (const GroupLine& line : decode_group(ctx, pasted)) {
            text_ += decoded_text(line) + "\n";
            lines_.push_back(line);
        }
        stage_ = Stage::Accept;
    }

    void accept_group() {
        if (lines_.empty()) return start_again();
        std::vector<GroupMember> members;
        for (const GroupLine& line : lines_) members.push_back(member_of(line));
        accepted_ = std::move(members);
        accept();
    }

    void start_again() {
        text_ = prompt;
        stage_ = Stage::Paste;
    }

    Stage stage_ = Stage::Paste;
    QString text_ = prompt;
    std::vector<GroupLine> lines_;
    std::optional<std::vector<GroupMember>> accepted_;
};

}  // namespace

}  // namespace vuk::crm

std::optional<std::vector<vuk::crm::GroupMember>> vuk::screens::crm_grupa(Context& ctx) {
    crm::GroupForm form(ctx);
    form.run();
    return form.group();
}
