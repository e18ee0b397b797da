#include <gmock/gmock.h>

#include "popups/common/PageRow.h"
#include "popups/common/PopupFrame.h"
#include "popups/common/SelectableRow.h"
#include "tests/support/CoreTest.h"
#include "ui/Placement.h"
#include "ui/StateButtons.h"

namespace kovrane {
namespace {

using PopupParts = CoreTest;

TEST_F(PopupParts, ABoxBlocksTheWholeScreenUntilItCloses) {
    int clicks = 0;
    rootLayer()->add<OButtonNone>(kDesignSize)->setCallback([&clicks] { ++clicks; });
    const RefPtr<PopupFrame> box = make<PopupFrame>(BoxLook{.size = {200, 100}});
    box->showOnScene();
    click({10, 10});
    EXPECT_EQ(clicks, 0);

    box->closePopup();
    click({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupParts, AChosenRowKeepsItsLookWhileAnotherIsTouched) {
    auto* list = rootLayer()->add<OList>(Size{100, 100});
    for (int i = 0; i < 2; ++i) {
        auto* row = make<SelectableRow>();
        row->setContentSize({100, 50});
        list->addRow(row, [row] { row->selectAlone(); });
    }
    list->stackRows();
    const std::vector<SelectableRow*> rows = list->getRows<SelectableRow>();
    click(rows[0]);

    press({10, 25});
    EXPECT_TRUE(rows[0]->isHighlighted() && rows[1]->isHighlighted());
    moveTo({90, 25});
    release({90, 25});
    EXPECT_TRUE(rows[0]->isHighlighted());
    EXPECT_FALSE(rows[1]->isHighlighted());

    click(rows[1]);
    EXPECT_FALSE(rows[0]->isSelected() || rows[0]->isHighlighted());
    EXPECT_TRUE(rows[1]->isSelected());
}

TEST_F(PopupParts, APageRowAsksOnlyForOtherPagesThatCanExist) {
    std::vector<int> requested;
    const auto rowAt = [&requested](int page) {
        return make<PageRow>(PageRow::Layout{.size = {528, 54}, .firstNumber = 1}, page,
                             PageRow::Request([&requested](int wanted) { requested.push_back(wanted); }));
    };
    rowAt(0)->onPrevious();
    rowAt(0)->onNext();
    rowAt(3)->onPrevious();
    rowAt(std::numeric_limits<int>::max())->onNext();
    for (const char* typed : {"4", "0", "-2", "8"}) rowAt(3)->onText(0, typed);
    EXPECT_THAT(requested, testing::ElementsAre(1, 2, 7));
}

}  // namespace
}  // namespace kovrane
