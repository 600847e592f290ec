/*
 * Supplies the built-in texts of the link messages and the fixed text for an unknown flash area.
 * The reply checks and the transaction look texts up by LinkMessage position, so the order of this
 * list is what callers rely on.
 */
#include "link/LinkMessages.h"

namespace zmv::link {

QStringList DefaultLinkMessages()
{
    // Twenty entries in LinkMessage order, from lmCannotOpen at 0 to lmPasswordRequired at 19.
    // Entries 0 and 3 end in a space because callers append the port name to them.
    return {
        QStringLiteral("Невозможно открыть "),
        QStringLiteral("Идентификация..."),
        QStringLiteral("Передача данных в память контроллера..."),
        QStringLiteral("Ошибка порта "),
        QStringLiteral("Чтение данных из памяти контроллера..."),
        QStringLiteral("Программирование завершено успешно"),
        QStringLiteral("Ошибка, найдены несоответствия в данных"),
        QStringLiteral("Данные считаны"),
        QStringLiteral("Данные в памяти контроллера аналогичны текущим"),
        QStringLiteral("Данные в памяти контроллера отличаются от текущих"),
        QStringLiteral("Версия устройства считана"),
        QStringLiteral("Данные переданы"),
        QStringLiteral("Перезагрузка устройства инициированна"),
        QStringLiteral("Нет корректного ответа от устройства"),
        QStringLiteral("Нет ответа от устройства"),
        QStringLiteral("Ошибка передачи данных, код 1"),
        QStringLiteral("Ошибка передачи данных, код 2"),
        QStringLiteral("Ошибка передачи данных, код 3"),
        QStringLiteral("Внутренняя ошибка взаимодействия с FLASH памятью"),
        QStringLiteral(
            "Взаимодействие запрещено без указания пароля, команды чтения/записи и ряд управляющих команд не могут быть выполнены"),
    };
}

QString AreaIdentifierError()
{
    return QStringLiteral("Ошибка идентификатора области FLASH памяти");
}

} // namespace zmv::link
