/*
 * Supplies the default names of the voice events, in the order of the event list, and the version
 * strings the main window sizes its version panel for. Both lists are built from templates and
 * loops, not written out entry by entry.
 */
#include "voice/VoiceEvents.h"

namespace zmv::voice {

// The position in this list is the combo index, and the main window passes that index to the bank
// as the slot. There are 98 names: 5 general, 8 + 8 input, 16 power and state, 14 output, 7 menu
// phrases, 8 user names and 32 key names.
QStringList DefaultVoiceEventNames()
{
    QStringList names = {
        QStringLiteral("Фраза в начале оповещения"),      QStringLiteral("Недопустимый параметр"),
        QStringLiteral("Переход в режим \"ОХРАНА\""),     QStringLiteral("Переход в режим \"ЗАЩИТА\""),
        QStringLiteral("Переход в режим \"НАБЛЮДЕНИЕ\""),
    };
    // %1 takes the numbers 1 to 8, so the input names run in order.
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("Активен %1-й вход").arg(n);
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("%1-й вход неактивен").arg(n);
    names << QStringLiteral("Отключение внешнего питания") << QStringLiteral("Восстановление внешнего питания")
          << QStringLiteral("Разряд аккумулятора ниже 1-го уровня")
          << QStringLiteral("Разряд аккумулятора ниже 2-го уровня") << QStringLiteral("Аккумулятор не подключен")
          << QStringLiteral("Баланс ниже нормы") << QStringLiteral("Температура системной платы понизилась")
          << QStringLiteral("Температура системной платы восстановилась к норме")
          << QStringLiteral("Температура системной платы повысилась") << QStringLiteral("Вскрытие корпуса")
          << QStringLiteral("Переход на внешнее переговорное устроство")
          << QStringLiteral("Вступительная фраза перед тестовым сообщением") << QStringLiteral("Все параметры в норме")
          << QStringLiteral("Вступительная фраза перед информационным сообщением") << QStringLiteral("Запрос пароля")
          << QStringLiteral("Вступительная фраза после введения пароля");
    const QString outputs[] = {QStringLiteral("Реле 1"),  QStringLiteral("Реле 2"),  QStringLiteral("Выход 1"),
                               QStringLiteral("Выход 2"), QStringLiteral("Выход 3"), QStringLiteral("Выход 4"),
                               QStringLiteral("Выход 5")};
    // Each output adds its active name and then its passive name, so the two states of one output
    // sit next to each other.
    for (const QString &output : outputs)
        names << output + QStringLiteral(" - активное состояние") << output + QStringLiteral(" - пассивное состояние");
    names << QStringLiteral("Вступительная фраза при выбора номера реле")
          << QStringLiteral("Вспомогательная фраза \"* - режим ОХРАНА\"")
          << QStringLiteral("Вспомогательная фраза \"# - режим НАБЛЮДЕНИЕ\"")
          << QStringLiteral("Вспомогательная фраза \"* - режим ЗАЩИТА\"")
          << QStringLiteral("Вспомогательная фраза \"# - режим ЗАЩИТА\"")
          << QStringLiteral("Вспомогательная фраза: \"...для отмены дальнейшего оповещения...\"")
          << QStringLiteral("Дальнейшее голосовое оповещение отменено");
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("Имя %1-го пользователя").arg(n);
    for (int n = 1; n <= 32; ++n)
        names << QStringLiteral("Имя %1-го ключа").arg(n);
    return names;
}

// The list is built once, on the first call, and is shared by every caller after that.
const QStringList &AcceptedVersions()
{
    // One row per device edition and firmware version this build accepts:
    // the editions of the ZMV640 and ZMV310 with firmware 01.00 to 01.04.
    static const QStringList versions = [] {
        QStringList rows;
        const char *editions[] = {"VT+K207", "VT+K207D", "VT+K207G", "VT+K207DG", "VT+K310"};
        for (const char *edition : editions)
            for (int minor = 0; minor <= 4; ++minor)
                rows << QStringLiteral("%1.01.%2").arg(QLatin1String(edition)).arg(minor, 2, 10, QLatin1Char('0'));
        // One more edition adds just two versions, for 27 rows in all.
        rows << QStringLiteral("VT+K310D.01.03") << QStringLiteral("VT+K310D.01.04");
        return rows;
    }();
    return versions;
}

} // namespace zmv::voice
