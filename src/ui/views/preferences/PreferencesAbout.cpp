/*
 * Shows the app's name, its version and the licence credits in one column under a back bar. The
 * credits come from two fixed tables, and each entry becomes one paragraph below its heading.
 * Everything is built in the constructor, so the text does not change while the screen lives.
 */
#include "ui/views/preferences/PreferencesAbout.h"

#include <memory>

#include "components/Group.h"
#include "components/Label.h"
#include "components/Text.h"
#include "components/raw/TopBarPreference.h"
#include "ui/views/ScreenParts.h"
#include "ui/views/preferences/PreferencesMainPresenter.h"

#ifndef TIVORA_VERSION
#error "the build gives the app's version as TIVORA_VERSION"
#endif

namespace tivora::ui::views {

namespace {

std::unique_ptr<platform::ui::LightElement> line(const QString& text, const char* styleName)
{
    auto label = std::make_unique<components::Label>(false);
    label->setStyleName(styleName);
    label->setText(text);
    label->setPercentWidth(100);
    return label;
}

std::unique_ptr<platform::ui::LightElement> paragraph(const QString& text)
{
    auto made = std::make_unique<components::Text>();
    made->setStyleName("aboutCredit");
    made->setText(text);
    made->setPercentWidth(100);
    return made;
}

} // namespace

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid.
const std::vector<PreferencesAbout::Credit>& PreferencesAbout::fonts()
{
    static const std::vector<Credit> credits{
        {"DejaVu Sans, Serif and Sans Mono",
         "Bitstream Vera Fonts licence; the DejaVu changes are in the public domain"},
    };
    return credits;
}

const std::vector<PreferencesAbout::Credit>& PreferencesAbout::libraries()
{
    static const std::vector<Credit> credits{
        {"Qt 6", "GNU Lesser General Public License v3"},
        {"SQLite", "public domain"},
        {"libcurl", "curl licence"},
        {"OpenSSL", "Apache License 2.0"},
        {"{fmt}", "MIT licence"},
        {"JSON for Modern C++", "MIT licence"},
        {"libuuid", "BSD 3-clause licence"},
    };
    return credits;
}

QString PreferencesAbout::versionText()
{
    // QStringLiteral takes only a string literal, so the build has to define TIVORA_VERSION with
    // its quotes.
    return QStringLiteral("Version ") + QStringLiteral(TIVORA_VERSION);
}

PreferencesAbout::PreferencesAbout()
{
    setLayout(screenColumn());

    // Passes model_ itself by reference, so "Back" finds a presenter that is set after
    // construction. Added before the content, which puts the bar on top of the column.
    topBar_ = addElement(backBar<components::raw::TopBarPreference>(TITLE, model_, back_));

    std::vector<std::unique_ptr<platform::ui::LightElement>> lines;
    lines.push_back(line(APP_NAME, "aboutName"));
    lines.push_back(line(versionText(), "aboutVersion"));
    lines.push_back(line("Fonts", "aboutHeading"));
    // An entry reads as its name, a colon and its licence, such as "SQLite: public domain". A
    // credit added to the table shows up here without further changes.
    for (const Credit& credit : fonts())
        lines.push_back(paragraph(QString("%1: %2").arg(credit.name, credit.licence)));
    lines.push_back(line("Libraries", "aboutHeading"));
    for (const Credit& credit : libraries())
        lines.push_back(paragraph(QString("%1: %2").arg(credit.name, credit.licence)));
    auto content = std::make_unique<components::Group>();
    content->setStyleName("aboutContent");
    // Takes over the ownership of the lines, so the vector is not used after this.
    content->setElements(std::move(lines));
    content->setPercentWidth(100);
    content->setPercentHeight(100);
    content_ = addElement(std::move(content));
}

PreferencesAbout::~PreferencesAbout() = default;

} // namespace tivora::ui::views
