/*
 * Builds the window's controls through Make, which gives each one its object name, and adds
 * behaviour Qt lacks by itself: design masks translated to Qt input masks, a click filter that
 * moves a masked edit's caret, spin boxes that clamp typed numbers, and a focus-out hook. The
 * masked-edit path runs in order: QtInputMask writes the Qt mask, SetEditMask installs it with one
 * MaskClickFilter per edit, and the filter reads the mask back through InputPositions and
 * MaskBlank to find where the caret belongs. UpDownEdit's validate, fixup and valueFromText all
 * strip prefix and suffix through numberPart, so they read the same number.
 */
#include "configurator/Controls.h"

#include "configimage/NumberText.h"
#include "platform/Labels.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace zmv::configurator::ui {

QComboBox *DropDownList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = Make<QComboBox>(parent, name);
    box->setEditable(false);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Four characters set the list's minimum width, whatever its items are.
    box->setMinimumContentsLength(4);
    box->addItems(items);
    // A list with items starts with its first item selected rather than none.
    if (!items.isEmpty())
        box->setCurrentIndex(0);
    return box;
}

QComboBox *DropDown(QWidget *parent, const char *name, const QStringList &items, const QString &text, int maxLength)
{
    auto *box = Make<QComboBox>(parent, name);
    box->setEditable(true);
    // Typed text is not added to the suggestions.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(10);
    box->addItems(items);
    box->lineEdit()->setMaxLength(maxLength);
    // Set after the items, so the given text shows in the edit rather than the first item.
    box->setEditText(text);
    return box;
}

QCheckBox *Check(QWidget *parent, const char *name, const QString &caption, bool allowGrayed)
{
    auto *box = Make<QCheckBox>(parent, name, caption);
    box->setTristate(allowGrayed);
    return box;
}

QLabel *Label(QWidget *parent, const char *name, const QString &caption)
{
    QLabel *label = PlainLabel(parent, caption);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

QLabel *TitleLabel(QWidget *parent, const char *name)
{
    QLabel *label = Label(parent, name, QString());
    QFont font = label->font();
    font.setBold(true);
    // 15% larger than the inherited size: a 9 pt font becomes 10.35 pt.
    font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    return label;
}

QLineEdit *Edit(QWidget *parent, const char *name, int maxLength)
{
    auto *edit = Make<QLineEdit>(parent, name);
    // A maxLength of 0 or less keeps Qt's default limit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QString QtInputMask(const QString &designMask)
{
    // The design mask reads "body;keep;blank". The middle part is not used here. The blank is the
    // first character of the third part, or a space when that part is missing or empty. For
    // example, "99.99;1;_" gives "00\.00;_".
    const QStringList parts = designMask.split(QLatin1Char(';'));
    const QString body = parts.value(0);
    QString blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2].left(1) : QStringLiteral(" ");
    QString mask;
    // Each design character maps to the Qt character of the same meaning. Any other character is
    // escaped, so it stays a literal even where Qt would read it as a mask letter.
    for (QChar c : body) {
        switch (c.unicode()) {
        case '!': break; // leading blanks are not kept: Qt never keeps them
        case '9': mask += QLatin1Char('0'); break; // optional digit
        case '0': mask += QLatin1Char('9'); break; // required digit
        case 'a': mask += QLatin1Char('n'); break; // optional letter or digit
        case 'A': mask += QLatin1Char('N'); break; // required letter or digit
        case '#': mask += QLatin1Char('#'); break; // optional digit or sign
        // A required letter in the design is Qt's "A"; an optional one ("l") is Qt's "a".
        case 'L': mask += QLatin1Char('A'); break;
        case 'l': mask += QLatin1Char('a'); break;
        default:
            mask += QLatin1Char('\\');
            mask += c;
            break;
        }
    }
    return mask + QLatin1Char(';') + blank;
}

namespace {

// The positions of a Qt input mask that take input, in order; the others
// hold the mask's literals. Case switches ("<", ">", "!") take no position.
std::vector<bool> InputPositions(const QString &qtInputMask)
{
    // For example, "00\-00;_" gives true, true, false, true, true: the escaped "-" takes one
    // literal position, and the walk stops at ";".
    std::vector<bool> positions;
    bool escaped = false;
    for (QChar c : qtInputMask) {
        if (escaped) {
            positions.push_back(false);
            escaped = false;
            continue;
        }
        if (c == u'\\') {
            escaped = true;
            continue;
        }
        if (c == u';')
            break; // the blank character follows
        if (c == u'<' || c == u'>' || c == u'!')
            continue;
        // The Qt mask characters that take input; any other unescaped character is a literal
        // position.
        positions.push_back(QStringLiteral("AaNnXx90Dd#HhBb").contains(c));
    }
    return positions;
}

// The blank character of a Qt input mask (a space unless given).
QChar MaskBlank(const QString &qtInputMask)
{
    // The last ";" is used, so the character after "mask;" is the blank; a mask that ends in ";"
    // or has none gives a space.
    const qsizetype at = qtInputMask.lastIndexOf(u';');
    return at >= 0 && at + 1 < qtInputMask.size() ? qtInputMask[at + 1] : QChar(u' ');
}

// Where the next key of a masked edit lands after a click: the first input
// position after the last one that holds a character; -1 when that last one
// is the mask's last input position.
int FirstFreePosition(const QLineEdit &edit)
{
    const std::vector<bool> input = InputPositions(edit.inputMask());
    const QString shown = edit.displayText();
    const QChar blank = MaskBlank(edit.inputMask());
    // A typed position resets free, and a blank sets it only when it is not yet set, so free ends
    // up as the first blank after the last typed position. With mask "0000;_": "12__" gives 2,
    // "____" gives 0 and "1234" gives -1.
    int free = -1;
    // Mask positions and shown characters are compared index by index, up to the shorter of the
    // two.
    for (int i = 0; i < int(input.size()) && i < shown.size(); ++i) {
        if (!input[i])
            continue;
        if (shown[i] != blank)
            free = -1; // typed: the free position lies further on
        else if (free < 0)
            free = i;
    }
    return free;
}

class MaskClickFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // After the edit has placed its caret for the click.
        if (event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        auto *edit = static_cast<QLineEdit *>(watched);
        // Unmasked edits are left alone, and so is a click that ends with a selection, such as a
        // drag.
        if (edit->inputMask().isEmpty() || edit->hasSelectedText())
            return false;
        const int free = FirstFreePosition(*edit);
        // The caret is only moved back. A click inside the typed text, or anywhere when the last
        // input position is typed, keeps its place.
        if (free >= 0 && edit->cursorPosition() > free)
            edit->setCursorPosition(free);
        return false;
    }
};

} // namespace

void SetEditMask(QLineEdit *edit, const QString &qtInputMask)
{
    edit->setInputMask(qtInputMask);
    const QString filterName = QStringLiteral("MaskClickFilter");
    // SetEditMask may run again on an edit to change its mask; the named child check keeps a
    // single filter per edit. The filter is parented to the edit, so it goes when the edit goes.
    if (!edit->findChild<QObject *>(filterName, Qt::FindDirectChildrenOnly)) {
        auto *filter = new MaskClickFilter(edit);
        filter->setObjectName(filterName);
        edit->installEventFilter(filter);
    }
}

QLineEdit *MaskEdit(QWidget *parent, const char *name, const QString &designMask)
{
    auto *edit = Make<QLineEdit>(parent, name);
    // An empty design mask gives a plain edit.
    if (!designMask.isEmpty())
        SetEditMask(edit, QtInputMask(designMask));
    return edit;
}

QGroupBox *Group(QWidget *parent, const char *name, const QString &caption)
{
    return Make<QGroupBox>(parent, name, caption);
}

QSlider *TrackBar(QWidget *parent, const char *name, int min, int max, Qt::Orientation orientation)
{
    auto *bar = Make<QSlider>(parent, name, orientation);
    bar->setRange(min, max);
    bar->setTickPosition(orientation == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
    // A tick every tenth of the range, at least 1: the range 0..240 gives 24, and 0..5 gives 1.
    bar->setTickInterval(qMax(1, (max - min) / 10));
    return bar;
}

namespace {

// The number part of an up-down's text: without prefix, suffix and blanks.
QString numberPart(const QSpinBox &box, const QString &text)
{
    QString body = text;
    // For example, with prefix "T=" and suffix " s", the text "T= 12 s" gives "12".
    if (body.startsWith(box.prefix()))
        body.remove(0, box.prefix().size());
    if (body.endsWith(box.suffix()))
        body.chop(box.suffix().size());
    return body.trimmed();
}

} // namespace

QValidator::State UpDownEdit::validate(QString &text, int &pos) const
{
    const QString body = numberPart(*this, text);
    // An empty text or a lone sign is Intermediate, so typing can begin with "-" or "+".
    if (body.isEmpty() || body == QLatin1String("-") || body == QLatin1String("+"))
        return QValidator::Intermediate;
    const std::optional<std::int64_t> number = config::ParseWholeInteger(body);
    // Text that is not a whole integer is Invalid, so the key that made it is refused.
    if (!number)
        return QValidator::Invalid;
    // Beyond a limit that further digits only move away from: clamp now.
    const bool clampNow = (*number > maximum() && *number >= 0) || (*number < minimum() && *number < 0);
    if (clampNow) {
        text = textFromValue(*number > maximum() ? maximum() : minimum());
        text = prefix() + text + suffix();
        // The caret goes after the clamped number, before the suffix.
        pos = int(text.size() - suffix().size());
        return QValidator::Acceptable;
    }
    // An out-of-range number that further digits may still bring into range is Intermediate; fixup
    // then settles it when the edit is left or Return is pressed.
    return *number < minimum() || *number > maximum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void UpDownEdit::fixup(QString &text) const
{
    // Goes through valueFromText, so the text becomes the clamped value: "5" with minimum 10
    // becomes "10".
    text = prefix() + textFromValue(valueFromText(text)) + suffix();
}

int UpDownEdit::valueFromText(const QString &text) const
{
    // Unparsable text counts as 0 before clamping, so it lands on the limit nearest 0 when 0 is
    // out of range.
    const std::int64_t number = config::ParseWholeInteger(numberPart(*this, text)).value_or(0);
    return int(std::clamp<std::int64_t>(number, minimum(), maximum()));
}

QSpinBox *UpDown(QWidget *parent, const char *upDownName, const char *editName, int min, int max)
{
    auto *box = Make<UpDownEdit>(parent, upDownName);
    box->setRange(min, max);
    // The spin box's own line edit, its first QLineEdit child.
    if (auto *edit = box->findChild<QLineEdit *>())
        edit->setObjectName(QLatin1String(editName));
    return box;
}

namespace {

class ExitFilter : public QObject {
public:
    ExitFilter(QObject *owner, std::function<void()> handler) : QObject(owner), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Runs on every FocusOut and never consumes the event; the filter is parented to the
        // control and goes with it.
        if (event->type() == QEvent::FocusOut)
            handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

} // namespace

void OnExit(QWidget *control, std::function<void()> handler)
{
    control->installEventFilter(new ExitFilter(control, std::move(handler)));
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    return Make<QPushButton>(parent, name, caption);
}

QFrame *Lamp(QWidget *parent, const char *name)
{
    auto *lamp = Make<QFrame>(parent, name);
    lamp->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lamp->setFixedSize(18, 18);
    // With autoFillBackground, a background colour set in the lamp's palette is painted over the
    // whole panel.
    lamp->setAutoFillBackground(true);
    return lamp;
}

QByteArray Numbered(const char *prefix, int n, const char *suffix)
{
    // For example, ("CheckBoxMaskDInput", 3) gives "CheckBoxMaskDInput3".
    return QByteArray(prefix) + QByteArray::number(n) + QByteArray(suffix);
}

} // namespace zmv::configurator::ui
