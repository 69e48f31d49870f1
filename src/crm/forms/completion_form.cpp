// "Gotowe - zapisz": the task's last comment, the client's satisfaction and consents, and the hand-over.
#include "crm/forms/completion_form.h"

#include "crm/forms/choice_options.h"
#include "crm/rules/completion_start.h"
#include "crm/rules/records.h"
#include "lib/parties.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

class CompletionForm : public Screen {
public:
    CompletionForm(Context& ctx, const Crm& task, const QString& party)
        // A title has one line: the description's lines stand side by side there.
        : Screen(ctx, "crm_real", QString(party).replace('\n', ' ')), task_(task), start_(completion_start(ctx, task)) {
        answers_.comment = start_.comment;
        answers_.satisfaction = start_.satisfaction;
        answers_.channel = start_.channel;
        answers_.zgoda = start_.zgoda;
        answers_.zgoda_2 = start_.zgoda_2;
        follow_up_ = start_.not_flup;
        classes_ = start_.classes;
        reason_ = start_.reason;
        employee_ = start_.employee;
        employee_name_ = start_.employee_name;
        layout(Column{
            label("lab_zak", "Komentarz  -  " + party).wrapped(),
            ui::grow(memo("pole_zak", answers_.comment).lines(6)),
            Row{
                Group{"Poziom satysfakcji klienta",
                      radios("opc_lev", answers_.satisfaction)
                          .options(numbered({"1 - bardzo niezadowolony", "2 - niezadowolony",
                                             "3 - obojętny / brak danych", "4 - zadowolony", "5 - bardzo zadowolony"}))
                          .vertical()},
                Group{"Sposób", radios("opc_jak", answers_.channel)
                                    .options(numbered({"telefon", "e-mail, fax", "poczta", "callcenter", "osobiście"}))
                                    .vertical()},
                Group{"Decyzja", radios("opc_dec", answers_.decision)
                                     .options(numbered({"nasz koszt", "podział kosztów", "rabat dla klienta",
                                                        "przeprosiny", "nieuznana"}))
                                     .vertical()},
                Column{answers(), Stretch()},
            },
            Row{hand_over(), Stretch(),
                label("lb_open", "OTWARTE ZLECENIA").bold().colour(QColor(255, 0, 0)).visible_when([this] {
                    return start_.open_order;
                })},
            Buttons{button("bt_zak", "&Gotowe - zapisz", [this] { save(); }).primary(), cancel_button()},
        });
        set_size(900, 560);
    }

    std::optional<db::RecNo> offer() const { return offer_; }

protected:
    void opened() override { focus("pole_zak"); }

private:
    Item answers() {
        const auto class_box = [this](int i) -> ui::Choice& {
            return choice("pole_klasa" + QString::number(i + 1), classes_[i])
                .options(texts(class_texts(ctx)))
                .editable()
                .shown_width(18);
        };
        return Column{
            Row{"Klasa", class_box(0), class_box(1)},
            Row{"", class_box(2), class_box(3)},
            Row{"Powód", choice("pole_sub_poz", reason_).options(texts(reason_texts(ctx))).editable().shown_width(40)},
            check("ch_kcs", "kontakt chwilowo stracony", answers_.contact_lost).visible_when([this] {
                return may_lose_contact(task_);
            }),
            check("ch_ofer", "wydano ofertę", answers_.offer_issued).visible_when([this] {
                return task_.kategoria == CrmCategory::TestDrive;
            }),
            check("p_zg1", "zgoda - przetwarz.", answers_.zgoda).three_state(),
            check("p_zg2", "zgoda - marketing", answers_.zgoda_2).three_state(),
            check("p_zg3", "follow-up - brak zgody", follow_up_).three_state(),
        };
    }

    Item hand_over() {
        const auto handing = [this] { return handing_over_; };
        return Row{
            check("ch_kto", "przekaż zadanie", handing_over_),
            field("pole_prac", std::as_const(employee_))
                .width(6)
                .enabled_when(handing)
                .picker(
                    "bt_p", [this] { pick_employee(); }, handing),
            label("lab_kto", [this] { return employee_name_; }).visible_when(handing),
        };
    }

    void pick_employee() {
        const auto chosen = screens::get_prac(ctx);
        employee_ = chosen ? chosen->kod : 0;
        const auto known = find_central_employee(ctx, employee_);
        employee_name_ = known ? first_name_first(*known) : QString();
        if (chosen) employee_name_ = join_filled({chosen->nazwa_1.trimmed(), chosen->nazwa_2.trimmed()});
    }

    void save() {
        if (answers_.comment.trimmed().isEmpty()) throw Refusal("Wpisz komentarz...", "Nic z tego...", 4s);
        Completion done = typed_completion(answers_, follow_up_, classes_, reason_);
        if (handing_over_) done.hand_over = HandOver{employee_, employee_name_};
        if (const auto completed = complete_task(ctx, task_.recno, done); completed && completed->offer) {
            offer_ = completed->offer->recno;
        }
        accept();
    }

    Crm task_;
    CompletionStart start_;
    Completion answers_;
    QString follow_up_;
    std::array<QString, 4> classes_;
    QString reason_;
    bool handing_over_ = false;
    int employee_ = 0;
    QString employee_name_;
    std::optional<db::RecNo> offer_;
};

}  // namespace

std::optional<db::RecNo> complete_in_form(Context& ctx, db::RecNo task, const QString& party) {
    const auto stored = ctx.table<Crm>().get(task);
    if (!stored) return std::nullopt;
    CompletionForm form(ctx, *stored, party);
    form.run();
    return form.offer();
}

}  // namespace vuk::crm
