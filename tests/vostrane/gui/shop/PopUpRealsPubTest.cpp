/*
 * Samples the advert's current message fourteen times, 2.5 seconds apart, by the last character of
 * its suffix.
 */
#include "vostrane/gui/shop/PopUpRealsPub.h"

#include "support/InterfaceTest.h"
#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/notices/NoticeClasses.h"
#include "vostrane/gui/quiz/QuizClasses.h"
#include "vostrane/gui/shop/PopUpReals.h"
#include "vostrane/gui/shop/ShopClasses.h"

namespace vostrane {
namespace {

using PopUpRealsPubTest = support::InterfaceTest;

TEST_F(PopUpRealsPubTest, ThreeMessagesTakeTurnsAndTheLastLingers) {
    registerBaseGUIClasses();
    registerNoticeClasses();
    registerQuizClasses();
    registerShopClasses();
    loadInterface();
    const auto popup = create<PopUpReals>();
    const auto insert = popup->label()->child<PopUpRealsPub>("mcEncart");

    insert->startRotation();
    std::string shown;
    // The sample comes before the step, so the first is at 0 s. Messages 1 and 2 fill two samples,
    // 5 s, and message 3 fills eight, 20 s; at 30 s the turn begins again.
    for (int step = 0; step < 14; ++step) {
        shown += insert->suffix().back();
        insert->advance(2.5);
    }
    EXPECT_EQ(shown, "11223333333311");
}

}  // namespace
}  // namespace vostrane
