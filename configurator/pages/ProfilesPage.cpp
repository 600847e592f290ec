/*
 * Shows page 42: a title above a read-only text explaining that a profile is a named set of
 * parameters applied together, by SMS command or by the task scheduler. The page has no inputs.
 */
#include "configurator/pages/ProfilesPage.h"

#include "configurator/Controls.h"

#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

ProfilesPage::ProfilesPage(QWidget *parent) : PagePanel("PanelProfileMain", parent)
{
    Title = TitleLabel(this, "Label66");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    Memo1 = Make<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "Профиль - это именованный набор параметров, которые применяются одновременно: по SMS команде "
        "с именем профиля или в заданное время по планировщику задач.\n"
        "Профиль позволяет, например, дистанционно изменить границы температуры в контуре регулирования, "
        "а также одновременно переключить несколько реле или выходов."));
    // The height is six lines of the text's font plus the frame at the top and bottom.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 6 + 2 * Memo1->frameWidth());
    page->addWidget(Memo1);
    // The stretch keeps the title and text at the top of the page.
    page->addStretch();
}

} // namespace zmv::configurator
