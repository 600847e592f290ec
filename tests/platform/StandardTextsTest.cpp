// The standard buttons of the programs' message boxes and the file dialogs
// speak Russian once Qt's own translations are loaded, as the program entry
// does.

#include "platform/Dialogs.h"
#include "platform/ProgramEntry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zmv;

TEST(StandardTexts, MessageBoxButtonsAreRussian)
{
    // Checks for Qt's Russian translation file first, so a missing package is reported by name
    // rather than as wrong button texts.
    ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
        << "Qt's translations are not installed (qt6-translations-l10n)";
    ASSERT_TRUE(LoadStandardTranslations());

    // `buttons` are listed sorted because the order the box lays them out in is not checked.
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
        // MessageBox blocks in its modal loop, so this zero-delay timer fires inside that loop,
        // while the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A failed ASSERT returns only from this lambda. The box is then never rejected.
            ASSERT_NE(box, nullptr) << c.what;
            for (QAbstractButton *button : box->buttons())
                shown << button->text().remove(QLatin1Char('&'));
            // Rejecting the box ends its modal loop, so MessageBox returns and the loop moves on.
            box->reject();
        });
        MessageBox(nullptr, QStringLiteral("Текст"), QStringLiteral("Заголовок"), c.flags);
        // Sorting makes the comparison independent of the style's button order. "OK" is expected
        // unchanged by the translation.
        shown.sort();
        EXPECT_EQ(shown, c.buttons) << c.what;
    }
}

TEST(StandardTexts, FileDialogIsRussian)
{
    ASSERT_TRUE(LoadStandardTranslations());
    QFileDialog dialog(nullptr, QStringLiteral("Открытие файла"));
    // Qt's own dialog is requested so that its child widgets exist to be found by `findChild`.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Отмена"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("Открыть"));
    // The label is found by the object name Qt's file dialog gives it.
    auto *fileNameLabel = dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(fileNameLabel, nullptr);
    EXPECT_EQ(fileNameLabel->text().remove(QLatin1Char('&')), QStringLiteral("Имя файла:"));
}

// Enter answers a question with its default button: a question whose "Да"
// cannot be undone makes "Нет" the default.
TEST(StandardTexts, EnterPressesTheDefaultButtonAndTheSecondOneWhenAsked)
{
    ASSERT_TRUE(LoadStandardTranslations());
    const struct {
        const char *what;
        unsigned flags;
        // An empty `defaultButton` means the shown default is not checked, only the answer Enter
        // gives.
        QString defaultButton; // the one the box names; empty: Qt's choice
        int answer;
    } cases[] = {
        // clang-format off
        {.what = "yes/no", .flags = MB_YESNO | MB_ICONQUESTION, .answer = IDYES},
        {.what = "yes/no, second", .flags = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, .defaultButton = "Нет",
         .answer = IDNO},
        {.what = "yes/no/cancel, second", .flags = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2,
         .defaultButton = "Нет", .answer = IDNO},
        {.what = "ok/cancel, second", .flags = MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2,
         .defaultButton = "Отмена", .answer = IDCANCEL},
        // clang-format on
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString shownDefault;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The box may have no default button, in which case `shownDefault` stays empty.
            if (box->defaultButton())
                shownDefault = box->defaultButton()->text().remove(QLatin1Char('&'));
            // Return presses the default button, so MessageBox returns that button's ID. For
            // example, MB_DEFBUTTON2 on yes/no gives IDNO.
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Текст"), QStringLiteral("Заголовок"), c.flags), c.answer);
        if (!c.defaultButton.isEmpty())
            EXPECT_EQ(shownDefault, c.defaultButton);
    }
}
