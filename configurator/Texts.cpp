/*
 * Builds the fixed texts: the window's built-in text set, the accepted version strings, item lists
 * for the page combo boxes, and the tab-indented page tree as CP1251 bytes together with its
 * parser. The list builders join a short fixed head to numbered entries made by numbered(), so
 * each combo index maps to its entry by simple arithmetic, as traced below.
 */
#include "configurator/Texts.h"

#include "link/LinkMessages.h"
#include "operations/MainPanelControl.h"
#include "platform/Cp1251.h"

namespace zmv::configurator {

namespace {

// Inclusive at both ends: (prefix, 1, 5) gives prefix1 to prefix5, and a first above last gives an
// empty list.
QStringList numbered(const QString &prefix, int first, int last)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << prefix + QString::number(n);
    return list;
}

} // namespace

FormTexts BuiltInFormTexts()
{
    FormTexts t;
    t.ComPortOpenErrorText = QStringLiteral(
        "Не возможно открыть указанный COM порт, возможно он занят другим приложением.");
    t.ComPortCaption = QStringLiteral("Выбор COM порта");
    t.AboutVersionsCaption = QStringLiteral("для версий устройства");
    t.AboutCaption = QStringLiteral("О программе");
    // Seven names: the two relays at indices 0-1, then outputs 1-5 at indices 2-6, the same
    // entries as OutputItems().
    t.OutputNames = QStringList{QStringLiteral("Реле 1"), QStringLiteral("Реле 2")} +
                    numbered(QStringLiteral("Выход "), 1, 5);
    // 17 names: indices 0-2 are the three fixed reactions, then index 2+n is scenario n for n
    // 1-14.
    t.ReactionNames = QStringList{QStringLiteral("Нет реакции"), QStringLiteral("Включить"),
                                  QStringLiteral("Выключить")} +
                      numbered(QStringLiteral("сценарий "), 1, 14);
    // 18 names: five fixed actions, then index 4+n is output n for n 1-5, then index 9+n is
    // profile n for n 1-8.
    t.ActionNames = QStringList{QStringLiteral("Нет действия"), QStringLiteral("Перейти в реж. Охрана"),
                                QStringLiteral("Перейти в реж. Наблюдение"), QStringLiteral("Управление Реле 1"),
                                QStringLiteral("Управление Реле 2")} +
                    numbered(QStringLiteral("Управление Выходом "), 1, 5) +
                    numbered(QStringLiteral("Применить профиль "), 1, 8);
    // Eight names at indices 0-7; preparePower offers only 0, 1, 2 and 7.
    t.LedFunctionNames = QStringList{
        QStringLiteral("Показывать состояние входов 1-8 на индикаторах In1-In8"),
        QStringLiteral("Показывать уровень GSM сигнала на индикаторах In1-In8"),
        QStringLiteral("Показывать состояние входов 9-16 на индикаторах In1-In8"),
        QStringLiteral("Показывать состояние входов на индикаторах In1-In4"),
        QStringLiteral("Показывать уровень GSM сигнала на индикаторах In1-In4"),
        QStringLiteral("Показывать состояние выходов на индикаторах In1-In4"),
        QStringLiteral("Показывать информацию попеременно"),
        QStringLiteral("Установлена плата расширенной индикации"),
    };
    t.ReleEnabledCaptions = QStringList{QStringLiteral("Разрешено"), QStringLiteral("Разрешен")};
    t.StimulusCaptions = QStringList{
        QStringLiteral(" События воздействующие на это реле [Вкладка | Воздействие | Событие] "),
        QStringLiteral(" События воздействующие на этот выход [Вкладка | Воздействие | Событие] "),
    };
    t.ScenarioGridTitle = QStringLiteral("Форма сигнала");
    t.ScenarioRowPrefix = QStringLiteral("Сценарий №");
    t.CycleText = QStringLiteral("ЦИКЛ");
    t.HighText = QStringLiteral("ВЫС");
    t.LowText = QStringLiteral("НИЗ");
    // The GSM state and link message lists come from their own modules' defaults.
    t.GsmStateMessages = operations::DefaultGsmStateMessages();
    t.LinkMessages = link::DefaultLinkMessages();
    t.KeyTableFullText = QStringLiteral("Вся память использована");
    t.KeyExistsPrefix = QStringLiteral("Ключ с кодом: ");
    t.KeyExistsSuffix = QStringLiteral(", уже внесен в таблицу");
    t.RedirectCaptionPrefix = QStringLiteral("Отображать режим (ОХРАНА/НАБЛЮДЕНИЕ) на выходе ");
    return t;
}

const std::array<QString, kAcceptedVersionCount> &AcceptedVersions()
{
    // A function-local static, built on the first call and shared by every later call.
    static const std::array<QString, kAcceptedVersionCount> versions{
        QStringLiteral("VT+K207.01.02"),
        QStringLiteral("VT+K207D.01.02"),
        QStringLiteral("VT+K207D.01.03"),
        QStringLiteral("VT+K207.01.04"),
    };
    return versions;
}

QString ApplicationTitle()
{
    return QStringLiteral("ZMV Configurator");
}
QString MainWindowCaption()
{
    return QStringLiteral("Конфигуратор GSM контроллера ZMV640");
}

QByteArray BuiltInTreeText()
{
    struct Node {
        int level;
        QString text;
    };
    QList<Node> nodes;
    // Nodes are first collected with their depth, then encoded in one pass below.
    auto add = [&nodes](int level, const QString &text) { nodes.append({level, text}); };
    auto addNumbered = [&add](int level, const QString &prefix, int count) {
        for (int n = 1; n <= count; ++n)
            add(level, prefix + QString::number(n));
    };
    // 52 nodes in all, one root plus 51 below it, the same count as the page numbers 0-51 that
    // PageTable::Of accepts.
    add(0, QStringLiteral("GSM контроллер ZMV640-VT+K207"));
    add(1, QStringLiteral("Общие параметры соединений"));
    addNumbered(2, QStringLiteral("Соединение "), 8);
    add(1, QStringLiteral("Часы, планировщик задач"));
    add(1, QStringLiteral("Питание, температура, индикация, контроль вскрытия"));
    addNumbered(1, QStringLiteral("Периметр "), 4);
    add(1, QStringLiteral("Входы"));
    addNumbered(2, QStringLiteral("Вход "), 16);
    add(1, QStringLiteral("Выходы"));
    addNumbered(2, QStringLiteral("Реле "), 2);
    addNumbered(2, QStringLiteral("Выход "), 5);
    add(2, QStringLiteral("Сценарии управления"));
    add(1, QStringLiteral("Профили"));
    addNumbered(2, QStringLiteral("Профиль "), 8);
    add(1, QStringLiteral("Системные параметры"));

    QByteArray text;
    // This is only a capacity hint; the finished text may be longer or shorter.
    text.reserve(kTreeTextSize);
    for (const Node &node : nodes) {
        // One tab per level, which ParseTreeText counts back: a level 2 node starts with two tabs.
        text.append(QByteArray(node.level, '\t'));
        text.append(ToCp1251(node.text));
        text.append("\r\n");
    }
    // A NUL byte ends the text, and ParseTreeText stops at the first one.
    text.append('\0');
    return text;
}

QList<TreeLine> ParseTreeText(const QByteArray &cp1251Text)
{
    QList<TreeLine> lines;
    // Without a NUL, the whole array is parsed.
    qsizetype end = cp1251Text.indexOf('\0');
    const QByteArray body = end < 0 ? cp1251Text : cp1251Text.left(end);
    // Splitting on LF alone and then chopping a trailing CR reads both CRLF and LF line ends.
    for (QByteArray line : body.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        int level = 0;
        while (level < line.size() && line[level] == '\t')
            ++level;
        // A line of only tabs, or an empty one such as the piece after the last CRLF, yields no
        // node.
        if (level == line.size())
            continue; // blank lines carry no node
        // A tab that comes after the first other character stays part of the text.
        lines.append({level, FromCp1251(line.mid(level))});
    }
    return lines;
}

QStringList OnLineTimeItems()
{
    // 62 items: two modes at index 0 and 1, then index k means k seconds for k 2-61.
    QStringList items{QStringLiteral("По длине сообщения"), QStringLiteral("Задается DTMF упр.")};
    for (int k = 2; k <= 61; ++k)
        items << QString::number(k) + QStringLiteral(" Sec.");
    return items;
}

QStringList TransportWaitTimeItems()
{
    QStringList items;
    // 16 items, where index i means i+1 minutes.
    for (int k = 1; k <= 16; ++k)
        items << QString::number(k) + QStringLiteral(" Min.");
    return items;
}

QStringList PowerAverageTimeItems()
{
    QStringList items;
    // 2 << k doubles from 2 to 256 seconds; for example, index 3 gives 16.
    for (int k = 0; k <= 7; ++k)
        items << QString::number(2 << k) + QStringLiteral(" Sec.");
    return items;
}

QStringList RecoveryTimeItems()
{
    QStringList items;
    // The same doubling in minutes, from 2 to 256.
    for (int k = 0; k <= 7; ++k)
        items << QString::number(2 << k) + QStringLiteral(" Min.");
    return items;
}

QStringList DelayTimeItems()
{
    QStringList items;
    // 64 steps of 5 seconds: index 12 gives 60 and the last index gives 315.
    for (int k = 0; k <= 63; ++k)
        items << QString::number(5 * k) + QStringLiteral(" Sec.");
    return items;
}

QStringList OutdatedMsgTimeItems()
{
    QStringList items{QStringLiteral("---")};
    // Index 0 is the dash entry, then index k means 2k minutes, up to 30.
    for (int k = 1; k <= 15; ++k)
        items << QString::number(2 * k) + QStringLiteral(" Min.");
    return items;
}

QStringList TimeZoneItems()
{
    QStringList items;
    // Indices 0-11 are GMT-12 to GMT-1, index 12 is plain GMT and indices 13-25 are GMT+1 to
    // GMT+13, so index i stands for an offset of i-12 hours.
    for (int i = 0; i <= 11; ++i)
        items << QStringLiteral("(GMT") + QString::number(i - 12) + QStringLiteral(":00)");
    items << QStringLiteral("(GMT) Время по Гринвичу: Дублин, Лондон");
    for (int i = 13; i <= 25; ++i) {
        const int offset = i - 12;
        QString cities;
        // Only some offsets get city names; the rest show just the offset.
        switch (offset) {
        case 2: cities = QStringLiteral(" Афины, Бейрут, Киев, Минск"); break;
        case 4: cities = QStringLiteral(" Москва, Санкт-Петербург, Тула"); break;
        case 6: cities = QStringLiteral(" Екатеринбург"); break;
        case 7: cities = QStringLiteral(" Омск, Новосибирск, Алма-Ата"); break;
        case 8: cities = QStringLiteral(" Красноярск"); break;
        case 9: cities = QStringLiteral(" Иркутск"); break;
        case 10: cities = QStringLiteral(" Якутск"); break;
        case 11: cities = QStringLiteral(" Владивосток"); break;
        default: break;
        }
        items << QStringLiteral("(GMT+") + QString::number(offset) + QStringLiteral(":00)") + cities;
    }
    return items;
}

QStringList TemperatureLevelItems()
{
    QStringList items;
    // 129 items from 89 down to -39, so index i stands for 89-i degrees.
    for (int t = 89; t >= -39; --t)
        items << QString::number(t) + QStringLiteral("° C");
    return items;
}

QStringList OutputItems()
{
    return QStringList{QStringLiteral("Реле 1"), QStringLiteral("Реле 2")} + numbered(QStringLiteral("Выход "), 1, 5);
}

QStringList ReactionItems()
{
    // The same 17-entry shape as ReactionNames, with the three fixed entries in lower case.
    return QStringList{QStringLiteral("нет реакции"), QStringLiteral("включить"), QStringLiteral("выключить")} +
           numbered(QStringLiteral("сценарий "), 1, 14);
}

QStringList ProfileChoiceItems()
{
    // Index 0 applies no profile, and index n applies profile n.
    return QStringList{QStringLiteral("Не применять профиль")} + numbered(QStringLiteral("Применить профиль "), 1, 8);
}

QStringList PerimeterChoiceItems()
{
    // Indices 0-3 are perimeters 1-4 on their own, index 4 is perimeters 1 and 2, index 5 is 3 and
    // 4, and index 6 is all of them.
    return numbered(QStringLiteral("Периметр "), 1, 4) + QStringList{QStringLiteral("Периметр 1 и 2"),
                                                                     QStringLiteral("Периметр 3 и 4"),
                                                                     QStringLiteral("Все периметры")};
}

} // namespace zmv::configurator
