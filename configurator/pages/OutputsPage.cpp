/*
 * Builds the outputs overview panel: a title above a centred terminal diagram, with a stretch
 * below taking the rest of the height.
 */
#include "configurator/pages/OutputsPage.h"

#include "configurator/Controls.h"
#include "configurator/pages/PageParts.h"

#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

OutputsPage::OutputsPage(QWidget *parent) : PagePanel("Panel8", parent)
{
    Title = TitleLabel(this, "Label1");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    ImageZMV640OutsKD207 = BoardPicture(this, "ImageZMV640OutsKD207", false);
    // The diagram starts hidden and nothing in this constructor shows it; its layout slot stays
    // reserved for when it is shown.
    ImageZMV640OutsKD207->hide();
    page->addWidget(ImageZMV640OutsKD207, 0, Qt::AlignHCenter);
    page->addStretch();
}

} // namespace zmv::configurator
