#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace zmv::configurator {

// The texts the main window holds for its pages, dialogs and workers. The
// built-in Russian texts are filled by the window's constructor; a language
// file may replace them. Positions in the lists keep their meaning whatever the
// language, so nothing that is stored depends on the texts.
struct FormTexts {
    QStringList OutputNames;          // 7: output number = index
    QStringList ReactionNames;        // 17: index = reaction byte
    QStringList ActionNames;          // 18: scheduler actions
    QStringList LedFunctionNames;     // 8: indication functions
    QStringList ReleEnabledCaptions;  // 2: relay pages, output pages
    QStringList StimulusCaptions;     // 2: relay pages, output pages
    QString ScenarioGridTitle;
    QString ScenarioRowPrefix;
    QString CycleText;
    QString HighText;
    QString LowText;
    QString ComPortCaption;
    QString ComPortOpenErrorText;
    QString AboutVersionsCaption;
    QString AboutCaption;
    QStringList GsmStateMessages;     // 12: index = GSM state byte
    QStringList LinkMessages;         // 20: link message positions
    QString KeyTableFullText;
    QString KeyExistsPrefix;
    QString KeyExistsSuffix;
    QString RedirectCaptionPrefix;
};

// The built-in texts, filled in the order the window's constructor fills them.
FormTexts BuiltInFormTexts();

// The controller versions this program accepts, in row order.
constexpr int kAcceptedVersionCount = 4;
const std::array<QString, kAcceptedVersionCount> &AcceptedVersions();

// Titles of the program.
QString ApplicationTitle();       // "ZMV Configurator": the single-instance key
QString MainWindowCaption();      // the main window's caption

// The page tree as the window loads it: 52 lines in Windows-1251, one node per
// line ended by CR LF, one TAB per nesting level, and a final NUL byte.
constexpr int kTreePageCount = 52;
constexpr int kTreeTextSize = 738;
QByteArray BuiltInTreeText();

// One parsed node line of a tab-indented tree text.
struct TreeLine {
    int Level = 0;
    QString Text;
};
QList<TreeLine> ParseTreeText(const QByteArray &cp1251Text);

// Item lists the window generates at start-up.
QStringList OnLineTimeItems();        // 62: message length, DTMF, 2..61 s
QStringList TransportWaitTimeItems(); // 16: 1..16 min
QStringList PowerAverageTimeItems();  // 8: 2..256 s
QStringList RecoveryTimeItems();      // 8: 2..256 min
QStringList DelayTimeItems();         // 64: 0..315 s
QStringList OutdatedMsgTimeItems();   // 16: "---", 2..30 min
QStringList TimeZoneItems();          // 26: UTC-12..UTC+13
QStringList TemperatureLevelItems();  // 129: 89..-39 degrees

// "Реле 1", "Реле 2", "Выход 1".."Выход 5": the output combo boxes.
QStringList OutputItems();
// The 17 reaction items of the reaction combo boxes (lower-case first letters).
QStringList ReactionItems();
// "Не применять профиль", "Применить профиль 1".."8".
QStringList ProfileChoiceItems();
// "Периметр 1".."4", pairs, all: the perimeter choices of the scheduler.
QStringList PerimeterChoiceItems();

} // namespace zmv::configurator
