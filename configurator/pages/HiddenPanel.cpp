#include "configurator/pages/HiddenPanel.h"

#include "configurator/Controls.h"

#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

HiddenPanel::HiddenPanel(const char *panelName, const QString &title, QWidget *parent) : PagePanel(panelName, parent)
{
    auto *layout = new QVBoxLayout(this);
    // The arming input's caption is Label21; the others have none.
    auto *caption = Label(this, QByteArray(panelName) == "PanelArmIn" ? "Label21" : nullptr, title);
    QFont font = caption->font();
    font.setBold(true);
    caption->setFont(font);
    layout->addWidget(caption);
    layout->addStretch();
    hide();
}

} // namespace zmv::configurator
