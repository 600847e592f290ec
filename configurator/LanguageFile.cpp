/*
 * Reads a language file of kLanguageLineCount lines and applies it to the window by running each
 * Step of LineMap in turn. A step names a target control and an operation that puts file lines, a
 * fixed text or a copied text into a caption, list item, table header, tree node or FormTexts
 * table. Applier runs steps against a name index built once per application. applyTextStep serves
 * both Applier and ApplyLanguageTexts, which changes only the FormTexts. LanguageLinesOf runs the
 * map the other way: exportStep reads the window's current texts back into lines, so a file can be
 * written from the window.
 */
#include "configurator/LanguageFile.h"

#include "configurator/LanguageMap.h"
#include "configurator/WrapControls.h"
#include "platform/TextFile.h"
#include "platform/ToolTips.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <unordered_map>
#include <vector>

namespace zmv::configurator {

namespace {

using namespace language;

const QString kModel = QStringLiteral("ZMV640");

// How many lines a step reads.
int linesRead(const Step &step)
{
    // Steps with a count read that many lines starting at step.line; any other step reads one line
    // when its line is not negative and none otherwise.
    switch (step.op) {
    case Op::Items:
    case Op::NewItems:
    case Op::Entries:
    case Op::SpacedEntries: return step.count;
    default: return step.line < 0 ? 0 : 1;
    }
}

QString spacedText(const QString &text)
{
    // One space on each side; unspaced removes at most one from each end, so " OK " and "OK"
    // convert both ways.
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

QString unspaced(QString text)
{
    if (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString captionOf(const QObject *object)
{
    // Controls of any other kind have no caption here and give an empty text.
    if (const auto *label = qobject_cast<const QLabel *>(object))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(object))
        return group->title();
    if (const auto *action = qobject_cast<const QAction *>(object))
        return action->text();
    if (const auto *menu = qobject_cast<const QMenu *>(object))
        return menu->title();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(object))
        return memo->toPlainText();
    return {};
}

void setCaption(QObject *object, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(object)) {
        label->setTextFormat(Qt::PlainText); // a line is never markup
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        button->setText(text);
    } else if (auto *group = qobject_cast<QGroupBox *>(object)) {
        // Group titles go through ui::SetGroupTitle rather than setTitle.
        ui::SetGroupTitle(group, text);
    } else if (auto *action = qobject_cast<QAction *>(object)) {
        action->setText(text);
    } else if (auto *menu = qobject_cast<QMenu *>(object)) {
        menu->setTitle(text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(object)) {
        memo->setPlainText(text);
    }
}

QTableWidgetItem *headerCell(QTableWidget *grid, int column, bool create)
{
    // A null grid or a column past the last gives null. With create false, a missing cell also
    // gives null.
    if (!grid || column >= grid->columnCount())
        return nullptr;
    // A grid whose fixed row is its header view, or one whose row 0 is fixed.
    const bool headerRow = !grid->horizontalHeader()->isHidden();
    QTableWidgetItem *cell = headerRow ? grid->horizontalHeaderItem(column) : grid->item(0, column);
    if (!cell && create) {
        cell = new QTableWidgetItem;
        if (headerRow)
            grid->setHorizontalHeaderItem(column, cell);
        else
            grid->setItem(0, column, cell);
    }
    return cell;
}

QTreeWidgetItem *treeNode(QTreeWidget *tree, int node)
{
    if (!tree)
        return nullptr;
    // Nodes are matched by the integer stored under Qt::UserRole in column 0, not by position; the
    // first match in the iterator's depth-first order wins.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == node)
            return *it;
    }
    return nullptr;
}

QString timeZoneText(int index)
{
    // Indexes 0..25 give offsets -12..+13: 0 gives "(GMT-12:00)", 12 gives "(GMT+0:00)" and 25
    // gives "(GMT+13:00)". A negative offset brings its own minus sign.
    const int offset = index - 12;
    return offset < 0 ? QStringLiteral("(GMT%1:00)").arg(offset) : QStringLiteral("(GMT+%1:00)").arg(offset);
}

// Item i of the list becomes texts[i]; items are added or removed so that
// the list holds as many as there are texts. The selection stays where it was.
void setItems(QComboBox *list, const QStringList &texts)
{
    // Index and edit text are saved before the items change. When the old index is past the new
    // count, the selection is whatever Qt left after the removals.
    const int index = list->currentIndex();
    const QString editText = list->currentText();
    while (list->count() > texts.size())
        list->removeItem(list->count() - 1);
    for (int i = 0; i < texts.size(); ++i) {
        if (i < list->count())
            list->setItemText(i, texts[i]);
        else
            list->addItem(texts[i]);
    }
    if (index < list->count())
        list->setCurrentIndex(index);
    // An editable list with nothing selected gets its typed text back, since changing the items
    // may replace it.
    if (list->isEditable() && index < 0)
        list->setEditText(editText);
}

// The steps that change the form's texts alone (its tables and single
// texts); false for a step that reaches the window.
bool applyTextStep(const Step &s, FormTexts &texts, const QStringList &lines)
{
    switch (s.op) {
    case Op::Entries:
    case Op::SpacedEntries:
        // s.table is a pointer to a member list of FormTexts; entries past the end of that list
        // are skipped, not added.
        for (int k = 0; k < s.count && s.index + k < (texts.*s.table).size(); ++k) {
            const QString &text = lines.at(s.line + k);
            (texts.*s.table)[s.index + k] = s.op == Op::Entries ? text : spacedText(text);
        }
        return true;
    case Op::SameEntries:
        // Every entry of the table gets the same single line.
        for (QString &entry : texts.*s.table)
            entry = lines.at(s.line);
        return true;
    case Op::Text: texts.*s.text = lines.at(s.line); return true;
    default: return false;
    }
}

// A tool button takes its own caption (which may be empty): it stops
// following its action's texts and keeps running it and its enabled state.
void captionTool(QToolButton *button, const QString &caption)
{
    if (QAction *action = button->defaultAction()) {
        // Once the action is removed, the button no longer mirrors the action's text. Clicks and
        // the enabled state are then wired to the action by hand, and the enabled state is copied
        // once at once.
        button->removeAction(action); // no longer the default action
        QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
        QObject::connect(action, &QAction::changed, button,
                         [button, action] { button->setEnabled(action->isEnabled()); });
        button->setEnabled(action->isEnabled());
    }
    button->setText(caption);
}

// One application of a file to a window.
class Applier {
public:
    // Indexes every named child once. A name seen twice maps to nullptr, so find gives null for it
    // just as for a missing name.
    Applier(QWidget &window, FormTexts &texts, const QStringList &lines) : window_(window), texts_(texts), lines_(lines)
    {
        // One walk over the window instead of a search per step; a name that
        // occurs twice finds nothing.
        for (QObject *object : window.findChildren<QObject *>()) {
            const QString name = object->objectName();
            if (name.isEmpty())
                continue;
            auto [it, added] = byName_.try_emplace(name, object);
            if (!added)
                it->second = nullptr;
        }
    }

    void Run(const Step &s)
    {
        // Steps without a target, such as the window caption, run with a null target.
        QObject *target = s.target.isEmpty() ? nullptr : find(s.target);
        if (!s.target.isEmpty() && !target)
            return; // the window lacks it; a test of the names catches that
        switch (s.op) {
        case Op::WindowCaption: window_.setWindowTitle(line(s.line) + QLatin1Char(' ') + kModel); break;
        case Op::Caption: setCaption(target, line(s.line)); break;
        case Op::Spaced: setCaption(target, spacedText(line(s.line))); break;
        case Op::Items:
            if (auto *list = qobject_cast<QComboBox *>(target)) {
                // Only existing items are overwritten, starting at s.index; lines for items past
                // the end are dropped. NewItems, below, replaces the whole list.
                for (int k = 0; k < s.count && s.index + k < list->count(); ++k)
                    list->setItemText(s.index + k, line(s.line + k));
            }
            break;
        case Op::NewItems:
            if (auto *list = qobject_cast<QComboBox *>(target)) {
                list->clear();
                for (int k = 0; k < s.count; ++k)
                    list->addItem(line(s.line + k));
            }
            break;
        case Op::Entries:
        case Op::SpacedEntries:
        case Op::SameEntries:
        case Op::Text: applyTextStep(s, texts_, lines_); break;
        case Op::Header:
            // s.source is a fixed prefix put before the line; export strips it again.
            if (QTableWidgetItem *cell = headerCell(qobject_cast<QTableWidget *>(target), s.index, true))
                cell->setText(s.source + line(s.line));
            break;
        case Op::FixedHeader:
            if (QTableWidgetItem *cell = headerCell(qobject_cast<QTableWidget *>(target), s.index, true))
                cell->setText(s.source);
            break;
        case Op::CopyHeader: {
            // The source cell is not created when missing, and a missing one gives an empty
            // header.
            QTableWidgetItem *from = headerCell(qobject_cast<QTableWidget *>(find(s.source)), s.index, false);
            if (QTableWidgetItem *cell = headerCell(qobject_cast<QTableWidget *>(target), s.index, true))
                cell->setText(from ? from->text() : QString());
            break;
        }
        case Op::Copy:
            // Copy, CopyHeader, ToolCaption, CopyNode, EntryCaption and Mirror read texts as they
            // stand when the step runs, so the map's order decides whether they see the newly
            // applied texts.
            if (QObject *source = find(s.source))
                setCaption(target, captionOf(source));
            break;
        case Op::CopyNode:
            if (QTreeWidgetItem *node = treeNode(tree(), s.index))
                setCaption(target, node->text(0));
            break;
        // An index past the end of the table gives an empty caption.
        case Op::EntryCaption: setCaption(target, (texts_.*s.table).value(s.index)); break;
        case Op::SelectFirst:
            if (auto *list = qobject_cast<QComboBox *>(target))
                list->setCurrentIndex(0);
            break;
        case Op::Hide:
            if (auto *widget = qobject_cast<QWidget *>(target))
                widget->hide();
            break;
        case Op::Empty:
            if (auto *list = qobject_cast<QComboBox *>(target)) {
                const QString editText = list->currentText();
                // Removes the items but keeps the text typed in an editable list.
                list->clear();
                list->setEditText(editText);
            }
            break;
        case Op::Mirror:
            if (auto *list = qobject_cast<QComboBox *>(target)) {
                const QStringList &table = texts_.*s.table;
                for (int i = 0; i < list->count() && i < table.size(); ++i)
                    list->setItemText(i, table[i]);
            }
            break;
        case Op::Node:
            if (QTreeWidgetItem *node = treeNode(qobject_cast<QTreeWidget *>(target), s.index))
                node->setText(0, line(s.line));
            break;
        case Op::ExtendNode0:
            if (QTreeWidgetItem *node = treeNode(qobject_cast<QTreeWidget *>(target), 0))
                node->setText(0, node->text(0) + QLatin1Char(' ') + kModel + QLatin1Char('-') + AcceptedVersions()[0]);
            break;
        case Op::ToolCaption:
            if (auto *button = qobject_cast<QToolButton *>(target))
                captionTool(button, captionOf(find(s.source)));
            break;
        case Op::NoHints:
            // Their hints come from the actions, which the file cannot translate.
            if (auto *button = qobject_cast<QWidget *>(target))
                SwitchOffToolTips(button);
            break;
        case Op::TimeZones:
            if (auto *list = qobject_cast<QComboBox *>(target)) {
                QStringList zones;
                // The 26 zone texts are built here; no file line is read for them.
                for (int k = 0; k < 26; ++k)
                    zones << timeZoneText(k);
                setItems(list, zones);
            }
            break;
        case Op::CommType:
            if (auto *list = qobject_cast<QComboBox *>(target))
                setItems(list, QStringList{line(s.line)} + texts_.ReactionNames.mid(3, 14));
            break;
        }
    }

private:
    // Uses at(); an Applier is only built for a list of exactly kLanguageLineCount lines.
    const QString &line(int index) const { return lines_.at(index); }

    QObject *find(const QString &name) const
    {
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

    QTreeWidget *tree() const { return qobject_cast<QTreeWidget *>(find(QStringLiteral("TreeView1"))); }

    QWidget &window_;
    FormTexts &texts_;
    const QStringList &lines_;
    std::unordered_map<QString, QObject *> byName_;
};

// What a file line holds to give the text a step's target shows now.
void exportStep(const Step &s, QWidget &window, const FormTexts &texts, QStringList &lines)
{
    // Each export step searches the window afresh, with the same rule that a duplicated name finds
    // nothing.
    auto find = [&window](const QString &name) -> QObject * {
        const QList<QObject *> found = window.findChildren<QObject *>(name);
        return found.size() == 1 ? found.front() : nullptr;
    };
    QObject *target = s.target.isEmpty() ? nullptr : find(s.target);
    // A line holds no line break: a text of several lines becomes one.
    auto put = [&lines](int index, QString text) {
        // "\r\n" is replaced first, so a Windows line break becomes one space rather than two.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        lines[index] = text;
    };
    switch (s.op) {
    case Op::WindowCaption: {
        QString caption = window.windowTitle();
        const QString suffix = QLatin1Char(' ') + kModel;
        // The " ZMV640" that applying appends is stripped, so the line holds the file's own text.
        if (caption.endsWith(suffix))
            caption.chop(suffix.size());
        put(s.line, caption);
        break;
    }
    case Op::Caption: put(s.line, captionOf(target)); break;
    case Op::Spaced: put(s.line, unspaced(captionOf(target))); break;
    case Op::Items:
    case Op::NewItems:
        if (auto *list = qobject_cast<QComboBox *>(target)) {
            // itemText of an index past the list's end is empty, so such lines are written empty.
            for (int k = 0; k < s.count; ++k)
                put(s.line + k, list->itemText(s.index + k));
        }
        break;
    case Op::Entries:
    case Op::SpacedEntries:
        for (int k = 0; k < s.count; ++k) {
            const QString entry = (texts.*s.table).value(s.index + k);
            put(s.line + k, s.op == Op::Entries ? entry : unspaced(entry));
        }
        break;
    // Only entry 0 is written, because applying fills every entry from this one line.
    case Op::SameEntries: put(s.line, (texts.*s.table).value(0)); break;
    case Op::Text: put(s.line, texts.*s.text); break;
    case Op::Header:
        if (QTableWidgetItem *cell = headerCell(qobject_cast<QTableWidget *>(target), s.index, false)) {
            QString text = cell->text();
            if (text.startsWith(s.source))
                text.remove(0, s.source.size());
            put(s.line, text);
        }
        break;
    case Op::Node:
        if (QTreeWidgetItem *node = treeNode(qobject_cast<QTreeWidget *>(target), s.index))
            put(s.line, node->text(0));
        break;
    case Op::CommType:
        if (auto *list = qobject_cast<QComboBox *>(target))
            put(s.line, list->itemText(0));
        break;
    // Any other operation writes no line here.
    default: break;
    }
}

} // namespace

QString LanguageSignature()
{
    return QStringLiteral("// ZMV Language file - do not change this line!");
}

std::optional<QStringList> ReadLanguageFile(const QString &path)
{
    // 413 lines of texts are far below this; anything larger is no language file.
    constexpr std::size_t kLargest = 4 << 20;
    // The size limit is passed to the reader; any status other than Read gives no lines.
    TextFileLines file = ReadTextFileLines(path, kLargest);
    if (file.Status != FileReadStatus::Read)
        return std::nullopt;
    // A file of any other length or with a different first line is refused as a whole.
    if (file.Lines.size() != kLanguageLineCount || file.Lines[0] != LanguageSignature())
        return std::nullopt;
    return std::move(file.Lines);
}

void ApplyLanguage(QWidget &window, FormTexts &texts, const QStringList &lines)
{
    // A list of the wrong size changes nothing in the window or the texts.
    if (lines.size() != kLanguageLineCount)
        return;
    Applier applier(window, texts, lines);
    for (const Step &step : LineMap())
        applier.Run(step);
}

void ApplyLanguageTexts(FormTexts &texts, const QStringList &lines)
{
    if (lines.size() != kLanguageLineCount)
        return;
    for (const Step &step : LineMap())
        applyTextStep(step, texts, lines);
}

QStringList LanguageLinesOf(QWidget &window, const FormTexts &texts)
{
    QStringList lines;
    for (int i = 0; i < kLanguageLineCount; ++i)
        lines << QString();
    lines[0] = LanguageSignature();
    for (const Step &step : LineMap()) {
        // Steps that read no line have nothing to export.
        if (linesRead(step) > 0)
            exportStep(step, window, texts, lines);
    }
    return lines;
}

QStringList LanguageTargetNames()
{
    // Every non-empty target, plus the source names of Copy, CopyHeader and ToolCaption, each
    // taken once in first-seen order: the names that Applier has to find exactly once in the
    // window.
    QStringList names;
    auto add = [&names](const QString &name) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    };
    for (const Step &step : LineMap()) {
        add(step.target);
        if (step.op == Op::Copy || step.op == Op::CopyHeader || step.op == Op::ToolCaption)
            add(step.source);
    }
    return names;
}

} // namespace zmv::configurator
