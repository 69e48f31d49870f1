#include "orders/rules/edit_mark.h"

#include "kit/site/order_site.h"

namespace vuk::orders {
namespace {

using test::refusal_of;

class EditMarks : public test::OrderTest {
public:
    EditMarks() { other.user.has_user = "EWA"; }
    Context& other = second_workstation().ctx;
};

TEST_F(EditMarks, KeepTheSecondWorkstationOutUntilReleased) {
    {
        const EditMark mark = EditMark::for_editing(ctx, 4567);
        EXPECT_EQ(refusal_of([&] { EditMark::for_editing(other, 4567); }),
                  "Nie mogę edytować tego zlecenia... (numer: 4567)");
        EXPECT_EQ(refusal_of([&] { EditMark::for_closing(other, 4567); }), "Nie mogę zamknąć tego zlecenia...");
        EXPECT_EQ(fresh(order).edycja, "ADM");
    }
    EditMark closing = EditMark::for_closing(other, 4567);
    change(order, [](Zlecenia& row) { row.status = "Z"; });
    closing.release();
    EXPECT_EQ(fresh(order).edycja, "");
    // A closed order is refused as well as a marked one: an editor opened on it would let an order whose documents
    // are made be changed, which would corrupt them (an obvious fault).
    EXPECT_NE(refusal_of([&] { EditMark::for_editing(ctx, 4567); }), "");
    EXPECT_NE(refusal_of([&] { EditMark::for_editing(ctx, 1); }), "");
}

TEST_F(EditMarks, ReleaseLeavesTheMarkOfWhoeverTookOver) {
    EditMark mine = EditMark::for_editing(ctx, 4567);
    clear_edit_mark(other, order);
    const EditMark theirs = EditMark::for_editing(other, 4567);
    mine.release();
    EXPECT_EQ(fresh(order).edycja, "EWA");
}

}  // namespace
}  // namespace vuk::orders
