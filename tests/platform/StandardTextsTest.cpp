// The standard buttons of the programs' message boxes speak Russian once
// Qt's own translations are loaded, as the program entry does.

#include "platform/Dialogs.h"
#include "platform/ProgramEntry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zmv;

TEST(StandardTexts, MessageBoxButtonsAreRussian)
{
    ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
        << "Qt's translations are not installed (qt6-translations-l10n)";
    ASSERT_TRUE(LoadStandardTranslations());

    const struct {
        const char *what;
        unsigned flags;
        QStringList buttons; // without their accelerator marks, sorted
    } cases[] = {
        {.what = "yes/no", .flags = MB_YESNO | MB_ICONQUESTION, .buttons = {"Да", "Нет"}},
        {.what = "yes/no/cancel", .flags = MB_YESNOCANCEL | MB_ICONQUESTION, .buttons = {"Да", "Нет", "Отмена"}},
        {.what = "ok/cancel", .flags = MB_OKCANCEL | MB_ICONWARNING, .buttons = {"OK", "Отмена"}},
    };
    for (const auto &c : cases) {
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << c.what;
            for (QAbstractButton *button : box->buttons())
                shown << button->text().remove(QLatin1Char('&'));
            box->reject();
        });
        MessageBox(nullptr, QStringLiteral("Текст"), QStringLiteral("Заголовок"), c.flags);
        shown.sort();
        EXPECT_EQ(shown, c.buttons) << c.what;
    }
}
