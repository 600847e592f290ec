/*
 * Helpers that several page panels share. ReactionGroup fills a grid of seven output lists inside
 * a group box. FitToItems sizes a list to its longest item and refits it whenever the list's model
 * gains or renames rows. BoardPicture paints a fixed terminal diagram into a pixmap shown by a
 * framed label. LocaleDecimalPoint hands the default locale to the number-text code.
 */
#include "configurator/pages/PageParts.h"

#include "configimage/NumberText.h"

#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/WrapControls.h"

#include <QGridLayout>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace zmv::configurator {

using namespace ui;

QGroupBox *ReactionGroup(QWidget *parent, const char *name, const QString &caption, const char *prefix,
                         Combos<7> &combos, int columns, const OutputLabelNames &labelNames, int captionWrapWidth)
{
    // A positive wrap width selects the wrapping group; zero (the default) or a negative value
    // keeps a plain one-line caption.
    QGroupBox *group = captionWrapWidth > 0 ? WrapGroup(parent, name, caption, captionWrapWidth)
                                            : Group(parent, name, caption);
    auto *grid = new QGridLayout(group);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(3);
    grid->setContentsMargins(4, 2, 4, 2);
    // Labels are read as outputs[0] to outputs[6], so the list must hold at least seven items.
    const QStringList outputs = OutputItems();
    for (int o = 0; o < 7; ++o) {
        // Each list's name is built from the prefix and its 1-based position, so the first list
        // carries number 1.
        combos[o] = DropDownList(group, Numbered(prefix, o + 1).constData(), ReactionItems());
        combos[o]->setMinimumContentsLength(11);
        // Each output takes two grid columns, label then list. With columns = 2: o = 0 goes to row
        // 0, columns 0-1; o = 1 to row 0, columns 2-3; o = 6 to row 3, columns 0-1. Rows 0-3 are
        // used and row 4 stays free.
        const int row = o / columns;
        const int column = (o % columns) * 2;
        // With the defaulted name array every entry is null.
        grid->addWidget(Label(group, labelNames[o], outputs[o]), row, column);
        grid->addWidget(combos[o], row, column + 1);
    }
    return group;
}

QChar LocaleDecimalPoint()
{
    // The default QLocale is the application's default locale at the time of the call, so the
    // result follows any later change of that default.
    return config::DecimalPointOf(QLocale());
}

namespace {

// The text, the arrow and the frame: narrower than the style's own
// estimate, which leaves room for an icon the lists never show.
void fitWidth(QComboBox *box, const QStringList &given)
{
    // Both the given items and the items the list holds now count. For example, a widest text of
    // 70 px gives a fixed width of 100 px.
    int widest = 0;
    for (const QString &item : given)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(item));
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    box->setFixedWidth(widest + 30);
}

} // namespace

void FitToItems(QComboBox *box)
{
    FitToItems(box, {});
}

void FitToItems(QComboBox *box, const QStringList &items)
{
    // This clears any character-count minimum, such as the 11 that ReactionGroup sets, so only the
    // measured item widths decide the size.
    box->setMinimumContentsLength(0);
    fitWidth(box, items);
    // Items added or renamed later (a language file's texts) are shown whole too.
    const auto refit = [box, items] { fitWidth(box, items); };
    // Only insertions and data changes trigger a refit; removing rows leaves the width unchanged.
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, refit);
    QObject::connect(box->model(), &QAbstractItemModel::dataChanged, box, refit);
}

QLabel *BoardPicture(QWidget *parent, const char *name, bool inputs)
{
    // The canvas is 420 x 150 px: the left board spans x 10-250 and the right board x 270-410,
    // both at y 30-130, with the terminals drawn above them.
    QPixmap pixmap(420, 150);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.setBrush(QColor(225, 235, 245));
    painter.drawRoundedRect(10, 30, 240, 100, 6, 6);
    painter.setBrush(QColor(235, 245, 225));
    painter.drawRoundedRect(270, 30, 140, 100, 6, 6);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 70, 240, 30), Qt::AlignCenter, QStringLiteral("ZMV640"));
    painter.drawText(QRect(270, 70, 140, 30), Qt::AlignCenter, QStringLiteral("KD207"));
    // Terminals are 28 px apart, starting at x 20. With 8 input terminals the last one starts at x
    // 216 and ends at x 232, inside the left board. Output captions run R1, R2, then O1-O3; for
    // example, i = 2 gives O1.
    const int count = inputs ? 8 : 5;
    for (int i = 0; i < count; ++i) {
        painter.drawRect(20 + i * 28, 18, 16, 12);
        painter.drawText(QRect(14 + i * 28, 2, 28, 14), Qt::AlignCenter,
                         inputs ? QStringLiteral("In%1").arg(i + 1)
                                : (i < 2 ? QStringLiteral("R%1").arg(i + 1) : QStringLiteral("O%1").arg(i - 1)));
    }
    // The right board gets 8 small squares for inputs or 3 for outputs, 16 px apart. The eighth
    // starts at x 388 and ends at x 400, inside the board's x 410.
    const int extra = inputs ? 8 : 3;
    for (int i = 0; i < extra; ++i) {
        painter.drawRect(276 + i * 16, 18, 12, 12);
    }
    painter.drawText(QRect(270, 2, 140, 14), Qt::AlignCenter,
                     inputs ? QStringLiteral("In9-In16") : QStringLiteral("O3-O5"));
    // The painter is ended before the pixmap is handed to the label, so the label gets the
    // finished picture.
    painter.end();
    auto *label = Label(parent, name, QString());
    label->setPixmap(pixmap);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}


} // namespace zmv::configurator
