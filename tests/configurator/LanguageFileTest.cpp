/*
 * Tests how a language file is read and how its lines reach the configurator window. Some tests
 * call ReadLanguageFile directly, with hand-made byte variants and with seeded random mutations.
 * The fixture tests write "lng.txt" through Path, start the window and record a Snapshot: a map
 * from a stable object path to each shown text, list, value, visibility and FormTexts entry. They
 * then compare a built-in run with a translated run. pathOf keys the objects, snapshotInto and
 * textsInto fill the map, everyPage visits each tree page, differences lists the changed keys, and
 * describe prints them. Tests call form.reset() before each new Start.
 */
#include "WindowFixture.h"
#include "tests/support/ByteMutator.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/ShownText.h"
#include "tests/support/TextFileBytes.h"

#include "configimage/ProgramSettings.h"
#include "configurator/Abaut.h"
#include "configurator/LanguageFile.h"
#include "configurator/NodeToolTips.h"
#include "fuzz/LanguageChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <map>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;

namespace {

using Snapshot = std::map<QString, QString>;

// A path of names (or class and place) that is the same in every window
// built the same way.
QString pathOf(const QObject *object, const QObject *root)
{
    // Walks from the object up to the root and prepends each step, so the outermost ancestor comes
    // first; the root itself is never part of the path.
    QStringList parts;
    for (const QObject *o = object; o && o != root; o = o->parent()) {
        QString part = o->objectName();
        // An unnamed object is keyed by its class and its position among earlier siblings of
        // exactly that class. For example, the third unnamed QLabel under one parent becomes
        // "QLabel#2". A subclass has its own metaObject, so it is counted separately.
        if (part.isEmpty()) {
            int place = 0;
            if (o->parent()) {
                for (const QObject *sibling : o->parent()->children()) {
                    if (sibling == o)
                        break;
                    if (sibling->metaObject() == o->metaObject())
                        ++place;
                }
            }
            // The place depends only on creation order, so two windows built the same way give the
            // same key.
            part = QLatin1String(o->metaObject()->className()) + QLatin1Char('#') + QString::number(place);
        }
        parts.prepend(part);
    }
    // Gives keys like "/Panel2/StringGrid3". An object equal to root gives just "/".
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

// Every text, list, value and visibility of the window.
void snapshotInto(Snapshot &s, const QString &prefix, TForm1 &f, QObject *part = nullptr)
{
    // Every key carries the pass prefix ("start", "pageN", "end"), so several passes can share one
    // map without overwriting each other.
    auto put = [&](const QString &key, const QString &value) { s[prefix + key] = value; };
    put(QStringLiteral("title"), f.windowTitle());
    // With a part, only its descendants are scanned, not the part itself. Paths stay relative to
    // the form either way.
    for (QObject *o : (part ? part : &f)->findChildren<QObject *>()) {
        const QString at = pathOf(o, &f);
        // Visibility is recorded for every widget, in addition to any text branch below. isHidden
        // reflects an explicit hide, not whether an ancestor is shown.
        if (auto *w = qobject_cast<QWidget *>(o))
            put(at + QStringLiteral(":hidden"), w->isHidden() ? QStringLiteral("1") : QStringLiteral("0"));
        // Only the first matching cast in the chain records a text. A checked button gets " [x]"
        // appended, so a change in check state shows up as a difference.
        if (auto *label = qobject_cast<QLabel *>(o))
            put(at, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(o))
            put(at, button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString()));
        else if (auto *group = qobject_cast<QGroupBox *>(o))
            put(at, group->title());
        else if (auto *list = qobject_cast<QComboBox *>(o)) {
            // The index and current text, the count and every item are all recorded. A list that
            // is refilled, reordered or retranslated therefore differs even when its selection
            // stays the same.
            put(at + QStringLiteral(":index"),
                QString::number(list->currentIndex()) + QLatin1Char(' ') + list->currentText());
            put(at + QStringLiteral(":count"), QString::number(list->count()));
            for (int i = 0; i < list->count(); ++i)
                put(at + QStringLiteral(":item") + QString::number(i), list->itemText(i));
        } else if (auto *edit = qobject_cast<QLineEdit *>(o))
            put(at, edit->text());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(o))
            put(at, memo->toPlainText());
        else if (auto *slider = qobject_cast<QSlider *>(o))
            put(at, QString::number(slider->value()));
        else if (auto *spin = qobject_cast<QSpinBox *>(o))
            put(at, QString::number(spin->value()));
        else if (auto *action = qobject_cast<QAction *>(o))
            put(at, action->text() + QLatin1Char('|') + action->iconText() + QLatin1Char('|') +
                        action->shortcut().toString());
        else if (auto *menu = qobject_cast<QMenu *>(o))
            put(at, menu->title());
        else if (auto *tree = qobject_cast<QTreeWidget *>(o)) {
            // Tree nodes are keyed by their Qt::UserRole number, not their position. Two nodes
            // with the same number would overwrite each other.
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                put(at + QStringLiteral(":node") + QString::number((*it)->data(0, Qt::UserRole).toInt()),
                    (*it)->text(0));
        } else if (auto *grid = qobject_cast<QTableWidget *>(o)) {
            // Header and cell texts are keyed by column and row. Cells with no item are skipped
            // rather than recorded as empty.
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (QTableWidgetItem *h = grid->horizontalHeaderItem(c))
                    put(at + QStringLiteral(":header%1").arg(c), h->text());
                for (int r = 0; r < grid->rowCount(); ++r)
                    if (QTableWidgetItem *cell = grid->item(r, c))
                        put(at + QStringLiteral(":cell%1,%2").arg(c).arg(r), cell->text());
            }
        }
    }
}

// Flattens the FormTexts tables and single strings under "texts/". Texts that are not on screen at
// the moment are compared too.
void textsInto(Snapshot &s, const FormTexts &t)
{
    // A FormTexts field that has no entry in these two tables is not compared anywhere.
    const std::pair<const char *, const QStringList *> tables[] = {
        // clang-format off
        {"OutputNames", &t.OutputNames}, {"ReactionNames", &t.ReactionNames}, {"ActionNames", &t.ActionNames},
        {"LedFunctionNames", &t.LedFunctionNames}, {"ReleEnabledCaptions", &t.ReleEnabledCaptions},
        {"StimulusCaptions", &t.StimulusCaptions}, {"GsmStateMessages", &t.GsmStateMessages},
        {"LinkMessages", &t.LinkMessages},
        // clang-format on
    };
    for (const auto &[name, table] : tables) {
        // The count key catches a table that grows or shrinks even when its leading entries match.
        s[QStringLiteral("texts/%1:count").arg(QLatin1String(name))] = QString::number(table->size());
        for (int i = 0; i < table->size(); ++i)
            s[QStringLiteral("texts/%1:%2").arg(QLatin1String(name)).arg(i)] = table->at(i);
    }
    const std::pair<const char *, const QString *> singles[] = {
        // clang-format off
        {"ScenarioGridTitle", &t.ScenarioGridTitle}, {"ScenarioRowPrefix", &t.ScenarioRowPrefix},
        {"CycleText", &t.CycleText}, {"HighText", &t.HighText}, {"LowText", &t.LowText},
        {"ComPortCaption", &t.ComPortCaption}, {"ComPortOpenErrorText", &t.ComPortOpenErrorText},
        {"AboutCaption", &t.AboutCaption}, {"AboutVersionsCaption", &t.AboutVersionsCaption},
        {"KeyTableFullText", &t.KeyTableFullText}, {"KeyExistsPrefix", &t.KeyExistsPrefix},
        {"KeyExistsSuffix", &t.KeyExistsSuffix}, {"RedirectCaptionPrefix", &t.RedirectCaptionPrefix},
        // clang-format on
    };
    for (const auto &[name, text] : singles)
        s[QStringLiteral("texts/") + QLatin1String(name)] = *text;
}

// The window as it stands after start-up and on every page in turn.
Snapshot everyPage(TForm1 &f)
{
    // The texts are recorded first. A whole-window pass comes next, then each page's panel after
    // selecting it, then a final whole-window pass. Pages that load lazily show up in "end" but
    // not in "start".
    Snapshot s;
    textsInto(s, f.Texts);
    snapshotInto(s, QStringLiteral("start"), f);
    // Each page is selected before its panel is recorded, so the panel holds whatever SelectPage
    // fills in.
    for (int p = 0; p < kTreePageCount; ++p) {
        f.SelectPage(p);
        snapshotInto(s, QStringLiteral("page%1").arg(p), f, f.PanelOf(p));
    }
    snapshotInto(s, QStringLiteral("end"), f);
    return s;
}

// Index 0 is the signature and is left untouched, so the prefixed file stays valid. The list is
// taken by value and returned changed.
QStringList prefixed(QStringList lines, const QString &prefix)
{
    for (int i = 1; i < lines.size(); ++i)
        lines[i] = prefix + lines[i];
    return lines;
}

// Lists keys first that are new or different in b, then keys that exist only in a. An empty list
// means the two snapshots are equal.
QStringList differences(const Snapshot &a, const Snapshot &b)
{
    QStringList keys;
    for (const auto &[key, value] : b) {
        const auto it = a.find(key);
        if (it == a.end() || it->second != value)
            keys << key;
    }
    for (const auto &[key, value] : a)
        if (!b.count(key))
            keys << key;
    return keys;
}

// The differences, readable.
std::string describe(const Snapshot &a, const Snapshot &b, const QStringList &keys)
{
    // Prints at most 30 keys, each as "key: old -> new", with "-" for a side that lacks the key.
    std::string text;
    // mid(0, 30) caps the output so that a large mismatch stays readable.
    for (const QString &key : keys.mid(0, 30)) {
        const auto was = a.find(key);
        const auto now = b.find(key);
        text += key.toStdString() + ": " + (was == a.end() ? "-" : was->second.toStdString()) + " -> " +
                (now == b.end() ? "-" : now->second.toStdString()) + "\n";
    }
    return text;
}

// Adds helpers that start a window, read its state and reset form, so each test can start several
// windows one after another.
class LanguageFileTest : public WindowFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first, before the port naming.
        WindowFixture::SetUp();
        NameAnAbsentPort();
    }

    // The built-in window's language file and everything it shows.
    QStringList BuiltInLines()
    {
        // Called before the test writes any "lng.txt", so the lines come from the built-in texts.
        TForm1 &f = Start();
        const QStringList lines = LanguageLinesOf(f, f.Texts);
        // The window is dropped so the test can start a fresh one that reads its file.
        form.reset();
        return lines;
    }

    // A null file means the window starts with no language file. Otherwise the given bytes become
    // "lng.txt" first.
    Snapshot Shown(const QByteArray *file)
    {
        // The old file is removed first, so a null argument really means no file.
        QFile::remove(Path(QStringLiteral("lng.txt")));
        if (file)
            zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), *file);
        Snapshot s = everyPage(Start());
        form.reset();
        // Removing default.cnt keeps a configuration left by this run from reaching the next
        // start.
        QFile::remove(Path(QStringLiteral("default.cnt")));
        return s;
    }
};

} // namespace

// Checks which byte variants ReadLanguageFile accepts. On every accepted file, the last line must
// come through exactly.
TEST(LanguageFileRead, OnlyAFileOfExactlyItsLinesAndSignatureIsUsed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList lines{LanguageSignature()};
    for (int i = 1; i < kLanguageLineCount; ++i)
        lines << QStringLiteral("текст %1").arg(i);
    // Written with CR LF breaks, as the first case's label states.
    const QByteArray good = zmv::test::TextFileBytes(lines);
    QByteArray noBreakAtEnd = good;
    // chop(2) removes the final "\r\n", leaving the last line without a break.
    noBreakAtEnd.chop(2);
    QByteArray withNul = good;
    // Turns the CR of the first CR LF at or after byte 100 into a NUL byte.
    withNul[good.indexOf("\r\n", 100)] = '\0';

    // Each case pairs bytes with whether the reader must accept them.
    const struct {
        const char *what;
        QByteArray bytes;
        bool used;
    } cases[] = {
        {.what = "413 lines, CR LF", .bytes = good, .used = true},
        {.what = "413 lines, LF", .bytes = zmv::test::TextFileBytes(lines, "\n"), .used = true},
        {.what = "no break after the last line", .bytes = noBreakAtEnd, .used = true},
        {.what = "412 lines", .bytes = zmv::test::TextFileBytes(lines.mid(0, 412)), .used = false},
        {.what = "one more empty line: 414", .bytes = good + "\r\n", .used = false},
        {.what = "a byte-order mark", .bytes = "\xEF\xBB\xBF" + good, .used = false},
        {.what = "a blank after the signature", .bytes = good.left(47) + " " + good.mid(47), .used = false},
        {.what = "the signature in capitals", .bytes = good.left(47).toUpper() + good.mid(47), .used = false},
        {.what = "a NUL ends the text early", .bytes = withNul, .used = false},
        {.what = "larger than any language file", .bytes = good + QByteArray(5 << 20, 'x'), .used = false},
    };
    // One path is reused, and each case overwrites the previous file.
    const QString path = dir.filePath(QStringLiteral("lng.txt"));
    for (const auto &c : cases) {
        zmv::test::WriteBytes(path, c.bytes);
        const std::optional<QStringList> read = ReadLanguageFile(path);
        EXPECT_EQ(read.has_value(), c.used) << c.what;
        // For an accepted file, entry 412 must be "текст 412". Break characters must not stick to
        // the last line, including the case with no final break.
        if (read && c.used) {
            EXPECT_EQ(read->at(412), QStringLiteral("текст 412")) << c.what;
        }
    }
    // A path that does not exist and a directory path are both refused.
    EXPECT_FALSE(ReadLanguageFile(dir.filePath(QStringLiteral("none.txt"))).has_value());
    EXPECT_FALSE(ReadLanguageFile(dir.path()).has_value());
}

// Seeded random mutations of a good file: the reader uses a file exactly
// when it has its lines and its signature, takes its lines byte for byte, and
// a used file's lines reach the form's texts where the layout puts them.
TEST(LanguageFileRead, DamagedFilesAreUsedWholeOrNotAtAll)
{
    // Same file as the previous test, built as both a CR LF seed and an LF seed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList lines{LanguageSignature()};
    for (int i = 1; i < kLanguageLineCount; ++i)
        lines << QStringLiteral("текст %1").arg(i);
    const QByteArray crlf = zmv::test::TextFileBytes(lines);
    const QByteArray lf = zmv::test::TextFileBytes(lines, "\n");
    // The seeds are copied into the mutator's byte type.
    const zmv::test::ByteMutator::Bytes seeds[] = {{crlf.begin(), crlf.end()}, {lf.begin(), lf.end()}};
    for (const auto &seed : seeds)
        ASSERT_EQ(fuzz::CheckLanguageFile(dir.path(), seed), "");
    zmv::test::ByteMutator mutate(413, {0, 0x0A0D, 0x0D0D, 0x0A0A, 0x000A}, {"\r\n", "\n", "\r", "\r\n\r\n", "//"});
    // 300 mutations alternate seeds by i % 2: even numbers mutate the CR LF file, odd numbers the
    // LF file.
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(fuzz::CheckLanguageFile(dir.path(), mutate(seeds[i % 2])), "") << "mutation " << i;
}

// Each name the language map targets must match exactly one descendant of the window. A missing
// name or a duplicated name would both fail.
TEST_F(WindowFixture, EveryTargetOfTheLanguageFileExistsOnceUnderItsName)
{
    TForm1 &f = Start();
    const QStringList names = LanguageTargetNames();
    // The lower bound keeps an empty or truncated name list from passing the loop without checking
    // anything.
    EXPECT_GT(names.size(), 400);
    for (const QString &name : names)
        EXPECT_EQ(f.findChildren<QObject *>(name).size(), 1) << name.toStdString();
}

// Compares a run with no file against a run whose lines all start with "X:".
TEST_F(LanguageFileTest, APrefixedFileChangesEveryMappedTextAndNothingElse)
{
    const QStringList lines = BuiltInLines();
    const Snapshot builtIn = Shown(nullptr);
    const QByteArray file = zmv::test::TextFileBytes(prefixed(lines, QStringLiteral("X:")));
    const Snapshot translated = Shown(&file);

    // Every difference carries the prefix, or is one of the few changes a
    // valid file makes besides its texts.
    static const QRegularExpression allowed(QStringLiteral(
        "/ComboBoxTimeZone:(item|index)|/GroupBoxRsOutsStimulus:hidden|/Label112:hidden|/GroupBox16:hidden"
        "|/ComboBox(SensName|SensActSt|SensPassSt|ReleName|ReleNameAct|ReleNameDeact):(count|item|index)"
        "|/(StringGrid1|StringGridPerimTouch):header0"));
    // The keys whose value differs between the two runs, or that exist in only one.
    const QStringList changed = differences(builtIn, translated);
    for (const QString &key : changed) {
        const auto it = translated.find(key);
        const QString now = it == translated.end() ? QString() : it->second;
        // A removed key yields an empty value here, so it passes only if its key is in the allowed
        // pattern.
        EXPECT_TRUE(now.contains(QStringLiteral("X:")) || allowed.match(key).hasMatch())
            << key.toStdString() << " = " << now.toStdString();
        // A text must not carry the prefix twice.
        EXPECT_FALSE(now.contains(QStringLiteral("X:X:"))) << key.toStdString();
    }

    // Every line the map reads reaches the window or its texts.
    QSet<QString> shown;
    for (const auto &[key, value] : translated)
        shown.insert(value);
    // Each non-empty line must appear, prefixed, inside some recorded value. Empty lines are
    // skipped because a bare "X:" would match any prefixed text.
    for (int i = 1; i < kLanguageLineCount; ++i) {
        if (lines[i].isEmpty())
            continue;
        const QString text = QStringLiteral("X:") + lines[i];
        const bool found = std::any_of(translated.begin(), translated.end(),
                                       [&](const auto &entry) { return entry.second.contains(text); });
        EXPECT_TRUE(found) << "line " << i << ": " << text.toStdString();
    }

    // Every named target changed, but for the sources the file does not change
    // (the status page's output labels) with their copies, and the targets
    // whose change is no text.
    static const QRegularExpression unchanged(QStringLiteral(
        "^(Label12[1-7]|CheckBoxInfoR[1-7]|SpeedButton[723]|GroupBoxRsOutsStimulus|GroupBox16|ComboBoxTimeZone"
        "|ComboBox(SensName|SensActSt|SensPassSt|ReleName|ReleNameAct|ReleNameDeact))$"));
    // Each target outside the unchanged list needs a changed key that contains "/name".
    for (const QString &name : LanguageTargetNames()) {
        if (unchanged.match(name).hasMatch())
            continue;
        const QString segment = QLatin1Char('/') + name;
        const bool hit = std::any_of(changed.begin(), changed.end(), [&](const QString &key) {
            const qsizetype at = key.indexOf(segment);
            // The name must be followed by the end of the key, ':' or '/'. This keeps "/Label1"
            // from matching a key for "/Label12".
            return at >= 0 && (at + segment.size() == key.size() || key[at + segment.size()] == QLatin1Char(':') ||
                               key[at + segment.size()] == QLatin1Char('/'));
        });
        EXPECT_TRUE(hit) << name.toStdString();
    }
}

// Every line becomes "L" plus its index, so each shown text names the file line it came from.
TEST_F(LanguageFileTest, LinesLandWhereTheFileFormatPutsThem)
{
    QStringList lines = BuiltInLines();
    for (int i = 1; i < kLanguageLineCount; ++i)
        lines[i] = QStringLiteral("L%1").arg(i);
    // An empty line must give empty captions, as the cases for N10 and SpeedButton6 expect.
    lines[11].clear();
    zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), zmv::test::TextFileBytes(lines));
    TForm1 &f = Start();
    auto caption = [&f](const char *name) {
        QObject *o = f.findChild<QObject *>(QLatin1String(name));
        if (auto *w = qobject_cast<QLabel *>(o))
            return w->text();
        if (auto *w = qobject_cast<QAbstractButton *>(o))
            return w->text();
        if (auto *w = qobject_cast<QGroupBox *>(o))
            return w->title();
        if (auto *w = qobject_cast<QAction *>(o))
            return w->text();
        if (auto *w = qobject_cast<QMenu *>(o))
            return w->title();
        return QStringLiteral("<none>");
    };
    // The expected values show some texts built from a line plus fixed text, and some padded with
    // one blank on each side.
    const struct {
        const char *what;
        const char *name;
        QString shows;
    } cases[] = {
        {.what = "window caption", .name = nullptr, .shows = "L1 ZMV640"},
        {.what = "file menu", .name = "N1", .shows = "L3"},
        {.what = "empty line 11: program item", .name = "N10", .shows = ""},
        {.what = "empty line 11: its tool button", .name = "SpeedButton6", .shows = ""},
        {.what = "restart tool button", .name = "SpeedButton9", .shows = "L16"},
        {.what = "About item", .name = "N15", .shows = "L18"},
        {.what = "status title: node 0 extended", .name = "Label30", .shows = "L20 ZMV640-VT+K207.01.02"},
        {.what = "identification box, spaced", .name = "GroupBox15", .shows = " L65 "},
        {.what = "copy of the perimeter box", .name = "GroupBoxMaunPerimInfo", .shows = " L76 "},
        {.what = "copy of output on", .name = "Button16", .shows = "L83"},
        {.what = "copy of output off", .name = "Button17", .shows = "L84"},
        {.what = "input mask S twin", .name = "CheckBoxMaskSInput16", .shows = "L173"},
        {.what = "restricted arm twin", .name = "CheckBoxMaskSRestrictedArm", .shows = "L178"},
        {.what = "S arm 4", .name = "CheckBoxMaskSArm4", .shows = "L183"},
        {.what = "info input 1", .name = "CheckBoxInfoIn1", .shows = "L158"},
        {.what = "pulse ARM takes line 279, not 280", .name = "RadioButtonPerimPulsARM", .shows = "L279"},
        {.what = "the line under pulse AD", .name = "Label192", .shows = "L280"},
        {.what = "touch AD takes line 281", .name = "RadioButtonPerimTouchAD", .shows = "L281"},
        {.what = "alarm zone maximum", .name = "Label151", .shows = "L314"},
        {.what = "listening on an alarm", .name = "StaticText2", .shows = "L337"},
        {.what = "perimeter copy of box 7", .name = "GroupBox47", .shows = " L269 "},
        {.what = "output label in box 48", .name = "Label174", .shows = "L89"},
        {.what = "input active action label", .name = "Label34", .shows = "L94"},
        {.what = "inputs page title", .name = "Label69", .shows = "L37"},
        {.what = "system parameters program", .name = "BitBtnProgSysPar", .shows = ""},
        {.what = "system parameters read", .name = "BitBtnReadSysPar", .shows = "L12"},
        {.what = "system parameters edit", .name = "Button1", .shows = "L364"},
    };
    // A case with a null name checks the window title instead.
    for (const auto &c : cases)
        EXPECT_EQ(c.name ? caption(c.name) : f.windowTitle(), c.shows) << c.what;

    // Nodes: 0-11 from lines 20-31, 12-41 from 33-62, 51 from 63, profiles kept.
    EXPECT_EQ(f.Node(11)->text(0), QStringLiteral("L31"));
    EXPECT_EQ(f.Node(12)->text(0), QStringLiteral("L33"));
    EXPECT_EQ(f.Node(41)->text(0), QStringLiteral("L62"));
    EXPECT_EQ(f.Node(51)->text(0), QStringLiteral("L63"));
    // The profile nodes keep their built-in wording because the file does not reach them.
    EXPECT_EQ(f.Node(42)->text(0), QStringLiteral("Профили"));
    EXPECT_EQ(f.Node(50)->text(0), QStringLiteral("Профиль 8"));

    // Tables: what the file reaches, and the entries beyond it.
    EXPECT_EQ(f.Texts.OutputNames[6], QStringLiteral("L94"));
    EXPECT_EQ(f.Texts.ReactionNames[16], QStringLiteral("L111"));
    EXPECT_EQ(f.Texts.ActionNames[17], QStringLiteral("L232"));
    EXPECT_EQ(f.Texts.LedFunctionNames[6], QStringLiteral("L261"));
    // Entries beyond what the file reaches keep the built-in text.
    EXPECT_EQ(f.Texts.LedFunctionNames[7], BuiltInFormTexts().LedFunctionNames[7]);
    // Both relay captions come from the same line, 346.
    EXPECT_EQ(f.Texts.ReleEnabledCaptions, (QStringList{"L346", "L346"}));
    EXPECT_EQ(f.Texts.StimulusCaptions, (QStringList{" L354 ", " L355 "}));
    EXPECT_EQ(f.Texts.GsmStateMessages[11], QStringLiteral("L395"));
    EXPECT_EQ(f.Texts.LinkMessages[15], QStringLiteral("L412"));
    EXPECT_EQ(f.Texts.LinkMessages.mid(16), BuiltInFormTexts().LinkMessages.mid(16));
    EXPECT_EQ(f.Texts.RedirectCaptionPrefix, QStringLiteral("L284"));
    EXPECT_EQ(f.Texts.AboutVersionsCaption, QStringLiteral("L382"));
    EXPECT_EQ(f.LinkMessages()[0], QStringLiteral("L397"));
    // The texts alone, applied without a window, are what the window took.
    FormTexts alone = BuiltInFormTexts();
    ApplyLanguageTexts(alone, lines);
    Snapshot windowTexts;
    Snapshot aloneTexts;
    textsInto(windowTexts, f.Texts);
    textsInto(aloneTexts, alone);
    EXPECT_EQ(windowTexts, aloneTexts);

    // Lists: the time zones without words, the remote switching modes, the
    // mirrored lists and the status page's test lists.
    EXPECT_EQ(f.Panel2->ComboBoxTimeZone->count(), 26);
    EXPECT_EQ(f.Panel2->ComboBoxTimeZone->itemText(0), QStringLiteral("(GMT-12:00)"));
    EXPECT_EQ(f.Panel2->ComboBoxTimeZone->itemText(11), QStringLiteral("(GMT-1:00)"));
    EXPECT_EQ(f.Panel2->ComboBoxTimeZone->itemText(12), QStringLiteral("(GMT+0:00)"));
    EXPECT_EQ(f.Panel2->ComboBoxTimeZone->itemText(15), QStringLiteral("(GMT+3:00)"));
    EXPECT_EQ(f.Panel2->ComboBoxTimeZone->itemText(25), QStringLiteral("(GMT+13:00)"));
    ASSERT_EQ(f.Panel9->ComboBoxCommType->count(), 15);
    EXPECT_EQ(f.Panel9->ComboBoxCommType->itemText(0), QStringLiteral("L353"));
    EXPECT_EQ(f.Panel9->ComboBoxCommType->itemText(14), QStringLiteral("L111"));
    EXPECT_EQ(f.Panel3->ComboBoxTamperActScnN->itemText(0), QStringLiteral("L95"));
    EXPECT_EQ(f.Panel5->ComboBoxICToOUOutN->itemText(1), QStringLiteral("L89"));
    EXPECT_EQ(f.Panel10->ComboBoxTestOut->itemText(6), QStringLiteral("L94"));
    EXPECT_EQ(f.Panel10->ComboBoxTestScen->itemText(0), QStringLiteral("L98"));
    EXPECT_EQ(f.Panel5->ComboBoxOnLineTime->itemText(1), QStringLiteral("L154"));
    EXPECT_EQ(f.Panel5->ComboBoxOnLineTime->itemText(2), QStringLiteral("2 Sec."));
    EXPECT_EQ(f.Panel6->ComboBoxSensName->count(), 0);
    EXPECT_TRUE(f.Panel9->GroupBoxRsOutsStimulus->isHidden());
    // The first scheduler cell shows its line with a leading blank.
    EXPECT_EQ(f.Panel2->StringGrid3->item(0, 0)->text(), QStringLiteral(" L202"));
    EXPECT_EQ(f.Panel2->StringGrid3->item(0, 13)->text(), QStringLiteral("L214"));
    EXPECT_EQ(f.PanelPerimeters->StringGridPerimTouch->horizontalHeaderItem(2)->text(), QStringLiteral("L272"));

    // The relay and output pages show line 346 alike; the indication list
    // offers its fourth function in the built-in wording.
    f.SelectPage(34);
    EXPECT_EQ(f.Panel9->CheckBoxReleEn->text(), QStringLiteral("L346"));
    f.SelectPage(36);
    EXPECT_EQ(f.Panel9->CheckBoxReleEn->text(), QStringLiteral("L346"));
    // The indication list has 4 entries. The last keeps the built-in LedFunctionNames[7], which no
    // line reaches.
    f.SelectPage(11);
    ASSERT_EQ(f.Panel3->ComboBoxIndFunction->count(), 4);
    EXPECT_EQ(f.Panel3->ComboBoxIndFunction->itemText(3), BuiltInFormTexts().LedFunctionNames[7]);
    EXPECT_EQ(f.Panel3->ComboBoxIndFunction->itemText(0), QStringLiteral("L255"));
}

// Writes markup into lines and expects every label to show it as plain text.
TEST_F(LanguageFileTest, LabelsShowMarkupAsPlainText)
{
    QStringList lines = BuiltInLines();
    lines[1] = QStringLiteral("<i>Window</i>");
    lines[20] = QStringLiteral("<b>Node</b>");
    lines[66] = QStringLiteral("<b>bold</b>");
    lines[382] = QStringLiteral("<u>versions</u>");
    lines[397] = QStringLiteral("<font color=red>link</font>");
    zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), zmv::test::TextFileBytes(lines));
    TForm1 &f = Start();
    auto *label = f.findChild<QLabel *>(QStringLiteral("Label48"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("<b>bold</b>"));
    // Every named label of the window, which the file, the page switch (node
    // texts into page titles) and the workers (link messages) write.
    for (int page : {1, 0})
        f.SelectPage(page);
    EXPECT_TRUE(f.findChild<QLabel *>(QStringLiteral("Label30"))->text().startsWith(QStringLiteral("<b>Node</b>")));
    // Unnamed labels are excluded from this check.
    for (QLabel *each : f.findChildren<QLabel *>()) {
        if (!each->objectName().isEmpty()) {
            EXPECT_EQ(each->textFormat(), Qt::PlainText) << pathOf(each, &f).toStdString();
        }
    }
    // AutoText is only a starting value. The lambda overwrites both formats while the About box is
    // open.
    Qt::TextFormat caption = Qt::AutoText, versions = Qt::AutoText;
    // A zero-delay timer runs once the modal box's event loop is running. It reads both labels,
    // then accepts the box so that AbautExecute returns.
    QTimer::singleShot(0, &f, [&] {
        caption = AboutBox->Label1->textFormat();
        versions = AboutBox->Label2->textFormat();
        AboutBox->accept();
    });
    f.AbautExecute();
    EXPECT_EQ(caption, Qt::PlainText);
    EXPECT_EQ(versions, Qt::PlainText);
}

// Texts from a language file are shown as they are wherever they land:
// every label, named or not, and every tool tip, the cut node's tip of the
// page tree and the incoming-call list's tip among them.
TEST_F(LanguageFileTest, FileTextsAreNeverReadAsMarkup)
{
    // Every line is wrapped in <b>...</b>, so any place that renders markup would drop the tags.
    QStringList lines = BuiltInLines();
    for (int i = 1; i < kLanguageLineCount; ++i)
        lines[i] = QStringLiteral("<b>") + lines[i] + QStringLiteral("</b>");
    zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), zmv::test::TextFileBytes(lines));
    TForm1 &f = Start();
    // The window is shown so that tool tips and visual item rectangles behave as they do on
    // screen.
    f.show();
    auto expectShownAsTheyAre = [&f](QWidget *root) {
        for (QLabel *label : root->findChildren<QLabel *>()) {
            // Image labels are skipped, and so are texts Qt would not treat as rich text, since
            // the text format makes no difference for them.
            if (label->pixmap().isNull() && Qt::mightBeRichText(label->text()))
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << pathOf(label, &f).toStdString();
        }
        // A tip that holds a line's markup shows it.
        for (const auto &[holder, tip] : zmv::test::ToolTipsUnder(root)) {
            // A tip that holds a line's tags must still show the tags once displayed.
            if (tip.contains(QStringLiteral("<b>")))
                EXPECT_TRUE(zmv::test::ShownAsToolTip(tip).contains(QStringLiteral("<b>")))
                    << holder.toStdString() << ": " << tip.toStdString();
        }
    };
    // Each page is selected and its panel checked, then the whole window.
    for (int page = 0; page < kTreePageCount; ++page) {
        SCOPED_TRACE(page);
        f.SelectPage(page);
        expectShownAsTheyAre(f.PanelOf(page));
    }
    expectShownAsTheyAre(&f);

    // The tip of a node that the tree's edge cuts.
    auto *nodeTips = f.TreeView1->findChild<NodeToolTips *>();
    ASSERT_NE(nodeTips, nullptr);
    QTreeWidgetItem *cut = nullptr;
    QPoint at;
    // Scrolls each node into view and stops at the first node whose center has a tip from
    // NodeToolTips.
    for (QTreeWidgetItemIterator it(f.TreeView1); *it && !cut; ++it) {
        f.TreeView1->scrollToItem(*it);
        at = f.TreeView1->visualItemRect(*it).center();
        if (!nodeTips->TipAt(at).isEmpty())
            cut = *it;
    }
    ASSERT_NE(cut, nullptr);
    // The tip shown at that point must equal the node's full text.
    EXPECT_EQ(zmv::test::ToolTipShownAt(f.TreeView1->viewport(), at), cut->text(0));

    f.SelectPage(2);
    QComboBox *callAction = f.Panel5->ComboBoxIncomungCallAction;
    // Moves to a neighbouring item: Up unless the first item is current, otherwise Down. Either
    // way the selection changes.
    QTest::keyClick(callAction, callAction->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_TRUE(callAction->currentText().startsWith(QStringLiteral("<b>")));
    // The incoming-call list's tip must equal its current text, tags included.
    EXPECT_EQ(zmv::test::ToolTipShownAt(callAction, callAction->rect().center()), callAction->currentText());
}

// Runs once with the file and once without. Tips must be absent only when a file was loaded.
TEST_F(LanguageFileTest, ToolButtonsStopShowingHints)
{
    const QStringList lines = BuiltInLines();
    for (bool withFile : {true, false}) {
        QFile::remove(Path(QStringLiteral("lng.txt")));
        if (withFile)
            zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), zmv::test::TextFileBytes(lines));
        TForm1 &f = Start();
        f.show();
        for (const char *name : {"SpeedButton7", "SpeedButton6"}) {
            auto *button = f.findChild<QToolButton *>(QLatin1String(name));
            ASSERT_NE(button, nullptr);
            // Hiding first keeps a tip left from the previous button from being read.
            QToolTip::hideText();
            // A synthetic tool-tip request at a point inside the button, in both local and global
            // coordinates.
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(button, &help);
            EXPECT_EQ(QToolTip::text().isEmpty(), withFile) << name << " file " << withFile;
        }
        QToolTip::hideText();
        // The window is dropped before the next round starts a new one.
        form.reset();
    }
}

TEST_F(LanguageFileTest, SchedulerHeadersCutShortShowTheirWholeTextAsToolTip)
{
    // Puts weekday names of mixed lengths into the header cells 3 to 9.
    QStringList lines = BuiltInLines();
    const QStringList days{QStringLiteral("Понедельник"), QStringLiteral("Tuesday"), QStringLiteral("Mittwoch"),
                           QStringLiteral("Четверг"),     QStringLiteral("Friday"),  QStringLiteral("Samedi"),
                           QStringLiteral("Воскресенье")};
    for (int d = 0; d < 7; ++d)
        lines[204 + d] = days[d]; // header cells 3 to 9
    lines[203] = QStringLiteral("T"); // the time column's header fits
    zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), zmv::test::TextFileBytes(lines));
    TForm1 &f = Start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.SelectPage(10);
    QTableWidget *grid = f.Panel2->StringGrid3;
    // Waits until the grid is actually visible, because cell rectangles and tips depend on its
    // layout.
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->isVisible(); }));
    // What a user pointing at the header cell reads.
    const auto tipAt = [grid](int column) {
        const QPoint at = grid->visualItemRect(grid->item(0, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    for (int d = 0; d < 7; ++d) {
        // The cell must keep the whole text even when it is drawn cut short.
        EXPECT_EQ(grid->item(0, 3 + d)->text().toStdString(), days[d].toStdString());
        EXPECT_EQ(tipAt(3 + d).toStdString(), days[d].toStdString()) << "column " << 3 + d;
    }
    QToolTip::hideText(); // fades out
    // Waits for the fade to finish so that the next check cannot read the old tip.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    // Column 2 holds "T", which fits, so no tip may appear.
    EXPECT_EQ(tipAt(2).toStdString(), "") << "a header shown whole needs no tool tip";
}

TEST_F(LanguageFileTest, FilesThatAreNotLanguageFilesChangeNothing)
{
    // One window reads each file as it reads "lng.txt" at start-up. Every
    // snapshot follows a round of every page, which leaves the hidden pages
    // loaded.
    TForm1 &f = Start();
    // The window's own lines, before any file is read.
    const QStringList lines = LanguageLinesOf(f, f.Texts);
    // Returns to page 0 before each snapshot, so every snapshot starts from the same selection.
    auto shown = [&] {
        f.SelectPage(0);
        return everyPage(f);
    };
    // This first round's snapshot is discarded. It only loads the hidden pages so that later
    // snapshots compare like with like.
    everyPage(f);
    const Snapshot builtIn = shown();
    const QStringList x = prefixed(lines, QStringLiteral("X:"));
    QStringList blankAfterSignature = x;
    blankAfterSignature[0] += QLatin1Char(' ');
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {.what = "412 lines", .bytes = zmv::test::TextFileBytes(x.mid(0, 412))},
        {.what = "414 lines", .bytes = zmv::test::TextFileBytes(x + QStringList{QStringLiteral("X:")})},
        {.what = "a byte-order mark", .bytes = "\xEF\xBB\xBF" + zmv::test::TextFileBytes(x)},
        {.what = "a blank after the signature", .bytes = zmv::test::TextFileBytes(blankAfterSignature)},
    };
    for (const auto &c : cases) {
        zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), c.bytes);
        // Reloads "lng.txt" into the running window, as start-up does.
        f.LoadLanguageFile();
        const Snapshot after = shown();
        const QStringList changed = differences(builtIn, after);
        // Any difference is printed with its old and new values.
        EXPECT_TRUE(changed.isEmpty()) << c.what << "\n" << describe(builtIn, after, changed);
    }
    // The same window does take a language file: the cases prove something.
    zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), zmv::test::TextFileBytes(x));
    f.LoadLanguageFile();
    EXPECT_FALSE(differences(builtIn, shown()).isEmpty());
}

TEST_F(LanguageFileTest, LinesTheMapDoesNotReadChangeNothing)
{
    const QStringList lines = BuiltInLines();
    const QByteArray file = zmv::test::TextFileBytes(lines);
    const Snapshot plain = Shown(&file);
    QStringList filled = lines;
    // Lines the map does not read are given distinct text. The window and texts must match those
    // of a run with the unchanged lines.
    for (int line : {2, 19, 32, 64, 112, 137, 148, 192, 233, 263, 276, 286, 295, 345, 356, 363, 377, 380, 383, 396})
        filled[line] = QStringLiteral("unread %1").arg(line);
    const QByteArray filledFile = zmv::test::TextFileBytes(filled);
    const Snapshot shown = Shown(&filledFile);
    const QStringList changed = differences(plain, shown);
    EXPECT_TRUE(changed.isEmpty()) << describe(plain, shown, changed);
}

// Checks that default.cnt comes out byte for byte the same whether or not a file is loaded.
TEST_F(LanguageFileTest, TheStoredConfigurationIsTheSameWithAndWithoutAFile)
{
    const QStringList lines = BuiltInLines();
    // A configuration with an output on scenario 14 and the time zone +3.
    {
        TForm1 &f = Start();
        f.SelectPage(10);
        // Index 15 is the GMT+3:00 zone.
        f.Panel2->ComboBoxTimeZone->setCurrentIndex(15);
        f.SelectPage(36);
        f.Panel9->ComboBoxCommType->setCurrentIndex(14);
        f.SelectPage(0);
        // Closing and dropping the window writes default.cnt, which is read next.
        f.close();
        form.reset();
    }
    const QByteArray start = zmv::test::ReadBytes(Path(QStringLiteral("default.cnt")));
    ASSERT_FALSE(start.isEmpty());

    // Each run restores the same starting configuration and visits every page. It then confirms
    // that both selections survived and returns the saved bytes.
    auto savedAfterEveryPage = [&](const QByteArray *file) {
        // Restoring start first keeps the previous run's save from becoming this run's input.
        zmv::test::WriteBytes(Path(QStringLiteral("default.cnt")), start);
        QFile::remove(Path(QStringLiteral("lng.txt")));
        if (file)
            zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), *file);
        TForm1 &f = Start();
        for (int p = 0; p < kTreePageCount; ++p)
            f.SelectPage(p);
        f.SelectPage(36);
        EXPECT_EQ(f.Panel9->ComboBoxCommType->currentIndex(), 14);
        f.SelectPage(10);
        EXPECT_EQ(f.Panel2->ComboBoxTimeZone->currentIndex(), 15);
        f.close();
        form.reset();
        return zmv::test::ReadBytes(Path(QStringLiteral("default.cnt")));
    };
    const QByteArray file = zmv::test::TextFileBytes(prefixed(lines, QStringLiteral("X:")));
    const QByteArray without = savedAfterEveryPage(nullptr);
    const QByteArray with = savedAfterEveryPage(&file);
    // With no file, visiting every page must not change what is saved.
    EXPECT_EQ(without, start);
    // Hex strings make a mismatch readable in the failure output.
    EXPECT_EQ(with.toHex(), without.toHex());
}
