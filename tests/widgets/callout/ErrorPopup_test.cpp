/*
 * Drives a real text input on a harness stage and checks the error callout that follows its error
 * string, from opening and refreshing to fading, closing and growing. A test sets the error on the
 * input, lets frames pass, then reads the result back through the popup's callout and content.
 * Time moves only when the harness advances frames, so fades and layout must be given enough of
 * them before anything is checked. The later tests swap the link opener for a recorder and check
 * the content's title, text and link line.
 */
#include <QImage>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/Text.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "skins/InputErrorSkin.h"
#include "skins/TextInputSkin.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"
#include "widgets/callout/BorderSkin.h"
#include "widgets/callout/ErrorContent.h"
#include "widgets/callout/ErrorPopup.h"

namespace tivora::widgets {
namespace {

using platform::ui::ClassReference;
using platform::ui::StyleSheet;
using platform::ui::StyleValue;
using platform::ui::TextInput;

using Field = testing::ui::SolidPicture<20, 20, 0xFFFFFFFF>;
using ErrorBackground = testing::ui::SolidPicture<48, 32, 0xFFFCE8E6>;
using ErrorIcon = testing::ui::SolidPicture<20, 20, 0xFFD93025>;

// With the size below, the input spans x 10 to 310 and y 20 to 64; the expected positions in the
// tests follow from these edges.
constexpr QPointF AT(10, 20);
constexpr double WIDTH = 300;
constexpr double HEIGHT = 44;

StyleSheet inputSheet()
{
    StyleSheet sheet;
    sheet.declaration("global") = {{"fontFamily", "_sans"}, {"fontSize", 16}};
    sheet.declaration("TextInput") = {
        {"skinClass", ClassReference::of<skins::TextInputSkin>("TextInputSkin")},
        {"background", ClassReference::of<Field>("Field")},
        {"errorSkin", ClassReference::of<skins::InputErrorSkin>("InputErrorSkin")},
        {"backgroundErrorSkin", ClassReference::of<ErrorBackground>("ErrorBackground")},
        {"backgroundErrorSlices", std::vector<StyleValue>{12, -1, 36, -1}},
        {"iconErrorSkin", ClassReference::of<ErrorIcon>("ErrorIcon")},
    };
    sheet.declaration(".calloutTitle") = {{"fontWeight", "bold"}, {"fontSize", 18}};
    sheet.declaration(".calloutLink") = {{"fontSize", 14}};
    // The two styles are named here without the leading dot that their declarations carry.
    sheet.declaration("ErrorContent") = {{"titleStyle", "calloutTitle"}, {"linkStyle", "calloutLink"}};
    return sheet;
}

// An input 300 x 44 at (10, 20) on a 320 x 480 screen, with its error popup as the
// panels attach it: the standard content, below the input.
class ErrorPopupTest : public ::testing::Test
{
protected:
    // Declared before the popup and so destroyed after it: the popup goes while the stage and the
    // input still exist.
    testing::ui::StageHarness harness{160, QSize(320, 480)};
    // Owned by the stage once added; the fixture only keeps the pointer.
    TextInput* input = nullptr;
    ErrorPopup popup;
    std::vector<std::string> opened;

    void SetUp() override
    {
        harness.components(inputSheet());
        auto made = std::make_unique<TextInput>();
        made->setPos(AT);
        made->setWidth(WIDTH);
        made->setHeight(HEIGHT);
        input = harness.add(std::move(made));
        harness.advanceFrames(1);
        popup.contentClass = ClassReference::of<ErrorContent>("ErrorContent");
        // inputSheet() declares nothing under this name, so the callout shows its default styles.
        popup.popupStyle = "popupErrorSkin";
        popup.position = TooltipContainer::BOTTOM;
        // Comes last, so that content class, style and side are already set when the popup gets
        // its input.
        popup.setSource(input);
    }

    // The opener is static and outlives a test. Without this reset, the recorder set in
    // ErrorContentTest would keep pointing at a destroyed fixture.
    void TearDown() override { components::Text::setLinkOpener({}); }

    // An empty text clears the error. The two frames let the popup react and the callout be laid
    // out before the caller looks.
    void showError(const char* text)
    {
        input->setErrorString(text);
        harness.advanceFrames(2);
    }

    // Presses and releases 10 px in from the input's right edge, halfway down: (10, 20) + (290,
    // 22) = (300, 42).
    void tapMark()
    {
        QPointF point = AT + QPointF(WIDTH - 10, HEIGHT / 2);
        harness.stage().pointer().press(point);
        harness.stage().pointer().release(point);
        harness.advanceFrames(2);
    }

    // Null when there is no content or it is of another class. shownText() uses the result
    // unchecked, so a test must have shown an error first.
    ErrorContent* content() const { return dynamic_cast<ErrorContent*>(popup.errorContent()); }
    QString shownText() const { return content()->textArea()->textField()->text(); }
};

// "showError" opens the callout below the input, in the default callout styles, with
// the error in a content 300 px wide; its tip points at the input's bottom edge.
TEST_F(ErrorPopupTest, ShowErrorOpensTheCalloutBelow)
{
    showError("Enter an e-mail address");
    TooltipContainer* callout = popup.callout();
    ASSERT_NE(callout, nullptr);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_EQ(callout->chosenPosition(), TooltipContainer::BOTTOM);
    EXPECT_EQ(callout->content()->width(), 300);
    EXPECT_EQ(shownText(), "Enter an e-mail address");
    EXPECT_NE(dynamic_cast<BorderSkin*>(callout->backgroundSkin()), nullptr);
    EXPECT_EQ(callout->xOffset, 4);
    // 20 + 44 + 1 = 65: the callout starts 1 px below the input, and its drawn tip reaches up over
    // that pixel to the edge at 64.
    EXPECT_EQ(callout->screenRect().top(), AT.y() + HEIGHT + 1);
    // screenRect() leaves the offset out while pos() includes it, hence the 4 px between them.
    EXPECT_EQ(callout->pos().x(), callout->screenRect().left() + 4);
}

// A tap on the mark while the callout is open refreshes the text, nothing else.
TEST_F(ErrorPopupTest, TapWhileOpenOnlyRefreshes)
{
    showError("Enter an e-mail address");
    TooltipContainer* callout = popup.callout();
    QPointF where = callout->pos();
    // The tap at y = 42 is outside the callout, which starts at y = 65, yet it must not start a
    // fade as an outside press can.
    tapMark();
    EXPECT_EQ(popup.callout(), callout);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_FALSE(callout->fading());
    EXPECT_EQ(callout->pos(), where);
    // A second child here would mean that the tap had stacked another callout on the first.
    EXPECT_EQ(harness.stage().frameworkPopups().numChildren(), 1);
}

// An emptied error fades the callout over 500 ms, then it closes.
TEST_F(ErrorPopupTest, ClearedErrorFadesOut)
{
    showError("Enter an e-mail address");
    TooltipContainer* callout = popup.callout();
    std::vector<std::string> heard;
    auto closes = callout->listen(TooltipContainer::CLOSE, [&heard](auto& e) { heard.push_back(e.type); });
    showError("");
    EXPECT_TRUE(callout->fading());
    EXPECT_TRUE(callout->isOpen());
    // 20 frames of 20 ms are 400 ms, still short of the 500 ms fade. The six frames further down
    // bring it to at least 520 ms, past its end.
    harness.advanceFrames(20, 20);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_LT(callout->alpha(), 1);
    harness.advanceFrames(6, 20);
    EXPECT_FALSE(callout->isOpen());
    EXPECT_EQ(heard, std::vector<std::string>{"close"});

    // The next error opens the same callout again, with that error.
    showError("Wrong password");
    // The popup keeps its closed callout for reuse, so the opacity the fade took away has to come
    // back as well.
    EXPECT_EQ(popup.callout(), callout);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_EQ(callout->alpha(), 1);
    EXPECT_EQ(shownText(), "Wrong password");
}

// A fresh error during the fade stops it: the callout stays, fully shown, with the
// new text.
TEST_F(ErrorPopupTest, ErrorDuringTheFadeKeepsTheCalloutOpen)
{
    showError("Enter an e-mail address");
    TooltipContainer* callout = popup.callout();
    showError("");
    harness.advanceFrames(10, 20);
    // If the fade were not running here, the checks below would pass without proving anything.
    ASSERT_TRUE(callout->fading());
    showError("Wrong password");
    EXPECT_FALSE(callout->fading());
    EXPECT_EQ(callout->alpha(), 1);
    // 800 ms, longer than a whole fade: one that was merely hidden and not stopped would have
    // closed the callout by now.
    harness.advanceFrames(40, 20);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_EQ(callout->alpha(), 1);
    EXPECT_EQ(shownText(), "Wrong password");
}

// A longer error makes the content taller, and the callout grows at its next
// placement.
TEST_F(ErrorPopupTest, LongerErrorGrowsTheCallout)
{
    showError("Short");
    TooltipContainer* callout = popup.callout();
    double before = callout->height();
    showError("A much longer error that cannot stand on one line of three hundred pixels, so it wraps twice "
              "or more over the width of the callout");
    // Further frames, because the content must be measured with its new text before the callout
    // can be placed around it.
    harness.advanceFrames(2);
    EXPECT_GT(callout->content()->height(), 40);
    EXPECT_GT(callout->height(), before + 20);
    // Height without the tip is the box alone: the content plus 5 px of padding above and below.
    EXPECT_DOUBLE_EQ(callout->height() - callout->tipDepths()[TooltipContainer::BOTTOM],
                     callout->content()->height() + 10);
}

// Hooked to the error string itself: a new text opens, an empty one closes.
TEST_F(ErrorPopupTest, HookedToTheErrorString)
{
    // Switched after SetUp has attached the input, so the new trigger has to work on a source that
    // is already set.
    popup.setHookToErrorStringChange(true);
    EXPECT_EQ(popup.triggerEvent, "errorStringChanged");
    showError("Enter an e-mail address");
    ASSERT_NE(popup.callout(), nullptr);
    EXPECT_TRUE(popup.callout()->isOpen());
    showError("");
    // 800 ms, enough for the 500 ms fade to finish and the callout to close.
    harness.advanceFrames(40, 20);
    EXPECT_FALSE(popup.callout()->isOpen());
    showError("Wrong password");
    EXPECT_TRUE(popup.callout()->isOpen());
    EXPECT_EQ(shownText(), "Wrong password");
    // Back to false: the trigger stays the error-string notice.
    popup.setHookToErrorStringChange(false);
    EXPECT_EQ(popup.triggerEvent, "errorStringChanged");
}

// Closing the popup while nothing is open does nothing.
TEST_F(ErrorPopupTest, CloseBeforeAnyOpeningDoesNothing)
{
    popup.closePopup();
    // The callout is made at the first opening, so closing must cope with having none and must not
    // create one.
    EXPECT_EQ(popup.callout(), nullptr);
}

// The content's parts and height: text, then (title + 4), then (10 + link + 4).
class ErrorContentTest : public ErrorPopupTest
{
protected:
    // Addresses the recording opener was given, in order.
    std::vector<std::string> asked;

    void SetUp() override
    {
        ErrorPopupTest::SetUp();
        // Takes the place of the real opener, so nothing is opened outside the test. It captures
        // the fixture, and the inherited TearDown removes it.
        components::Text::setLinkOpener([this](const std::string& address) {
            asked.push_back(address);
            return true;
        });
    }

    // Needs a shown error. The assertion leaves only this helper, not the calling test. No frame
    // passes after the release, so a link has to reach the opener during the tap itself.
    void tapLink()
    {
        components::Text* link = content()->linkField();
        ASSERT_NE(link, nullptr);
        // The pointer works in stage coordinates, so the point 8 px into the line is converted
        // from the link's own.
        QPointF point = link->localToGlobal(QPointF(8, link->height() / 2));
        harness.stage().pointer().press(point);
        harness.stage().pointer().release(point);
    }
};

TEST_F(ErrorContentTest, TextDataShowsNoLinkLine)
{
    // Set before the error is shown, so that the content is filled with it on opening.
    popup.data = QString("more");
    showError("Enter an e-mail address");
    EXPECT_EQ(content()->linkField(), nullptr);
    EXPECT_EQ(content()->titleField(), nullptr);
    components::Text* area = content()->textArea();
    EXPECT_DOUBLE_EQ(content()->height(), area->textField()->textHeight() + 4);
}

TEST_F(ErrorContentTest, MeasuredHeightAddsTitleAndLink)
{
    popup.title = "Sign-in failed";
    popup.data = ErrorLink{"Reset your password", "https://example.com/reset"};
    showError("Wrong password");
    ErrorContent* made = content();
    ASSERT_NE(made->titleField(), nullptr);
    ASSERT_NE(made->linkField(), nullptr);
    double text = made->textArea()->textField()->textHeight() + 4;
    double title = made->titleField()->textField()->textHeight();
    double link = made->linkField()->textField()->textHeight();
    // With text heights of 20 for the error, 22 for the title and 18 for the link, this is 24 + 26
    // + 32 = 82. The text then starts at 26 and the link at 26 + 10 + 24 = 60, leaving 4 px below
    // it.
    EXPECT_DOUBLE_EQ(made->height(), text + (title + 4) + (10 + link + 4));
    EXPECT_DOUBLE_EQ(made->textArea()->y(), title + 4);
    EXPECT_DOUBLE_EQ(made->linkField()->y(), title + 4 + 10 + text);
    EXPECT_EQ(made->linkField()->textField()->text(), "Reset your password");
}

TEST_F(ErrorContentTest, TappedLinkReachesTheOpener)
{
    popup.data = ErrorLink{"Reset your password", "https://example.com/reset"};
    showError("Wrong password");
    tapLink();
    // Comparing the whole list also shows that one tap opens the address once.
    EXPECT_EQ(asked, std::vector<std::string>{"https://example.com/reset"});
}

struct DeadLink
{
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* address;
};

class DeadLinkTest : public ErrorContentTest, public ::testing::WithParamInterface<DeadLink>
{};

// A record without an address, or with one that is no web address, shows its line
// and opens nothing.
TEST_P(DeadLinkTest, LineOpensNothing)
{
    popup.data = ErrorLink{"Help", GetParam().address};
    showError("Wrong password");
    // The line has to exist, or an empty list would only show that there was nothing to tap.
    ASSERT_NE(content()->linkField(), nullptr);
    tapLink();
    EXPECT_TRUE(asked.empty()) << GetParam().name;
}

// One empty address and three with schemes other than the web's; the last runs as
// Addresses/DeadLinkTest.LineOpensNothing/mail.
INSTANTIATE_TEST_SUITE_P(Addresses, DeadLinkTest,
                         ::testing::Values(DeadLink{"none", ""}, DeadLink{"file", "file:///etc/passwd"},
                                           DeadLink{"script", "javascript:alert(1)"},
                                           DeadLink{"mail", "mailto:someone@example.com"}),
                         [](const ::testing::TestParamInfo<DeadLink>& info) { return std::string(info.param.name); });

// Data that turns from a record to a text takes the link line away.
TEST_F(ErrorContentTest, LinkLineLeavesWithItsRecord)
{
    popup.data = ErrorLink{"Help", "https://example.com/help"};
    showError("Wrong password");
    ASSERT_NE(content()->linkField(), nullptr);
    double withLink = content()->height();
    popup.data = QString("plain");
    // The error string stays the same, so the tap is what makes the open callout take up the new
    // data.
    tapMark();
    harness.advanceFrames(2);
    EXPECT_EQ(content()->linkField(), nullptr);
    EXPECT_LT(content()->height(), withLink);
}

} // namespace
} // namespace tivora::widgets
