/*
 * Drives the main window through the WindowFixture and checks what its pages and file actions
 * leave in the configuration image and on disk. Start() builds a window that reads "default.cnt"
 * and "ZMVConfig.cfg" from the current directory, and form.reset() destroys it so that the next
 * Start() reads what the last close wrote. The fixture answers dialogs instead of the user:
 * chosenFile is the name a file dialog returns, and an empty one acts as a cancel. boxAnswer is
 * the reply given to message boxes. Each request and box is recorded in requests and boxes for the
 * checks to inspect.
 */
#include "WindowFixture.h"
#include "tests/support/FileTestSupport.h"

#include "configimage/ConfigFile.h"
#include "configimage/Configuration.h"
#include "configimage/ProgramSettings.h"
#include "platform/Cp1251.h"
#include "platform/FileIo.h"

#include <QFile>
#include <QTreeWidget>

#include <vector>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;

namespace {

// Only the first kMainConfigSize bytes are copied, so comparisons ignore bytes past the main
// block, such as byte 5304 that FileNew must leave alone.
QByteArray mainBlock(const config::ZMVConfigImage &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), config::kMainConfigSize);
}

// A saved file holds this many header bytes before the image, so image offset x sits at file
// offset x + 35.
constexpr int kHeaderSize = 35;
// Connection records are 36 bytes long and start here in the image, so connection n begins at 68 +
// (n - 1) * 36.
constexpr int kPhoneOffset = 68; // connection 1

} // namespace

TEST_F(WindowFixture, StartsWithTheFactoryImage)
{
    TForm1 &f = Start();
    config::ZMVConfigImage factory;
    config::BuildFactoryImage(factory);
    // The window's image must start byte for byte the same as a freshly built factory image.
    EXPECT_TRUE(std::equal(factory.bytes().begin(), factory.bytes().end(), f.ZMVConfigImage.bytes().begin()));
}

// Going forward and back through every page runs each page's load and store, and the main block
// must come out unchanged, so no store may change what its load read.
TEST_F(WindowFixture, SwitchingThroughEveryPageKeepsAreaOne)
{
    TForm1 &f = Start();
    const QByteArray before = mainBlock(f.ZMVConfigImage);
    for (int p = 0; p < kTreePageCount; ++p)
        f.SelectPage(p);
    for (int p = kTreePageCount - 1; p >= 0; --p)
        f.SelectPage(p);
    EXPECT_EQ(mainBlock(f.ZMVConfigImage).toHex(), before.toHex());

    // The normalisation of the hidden Modbus address: 0 becomes 1.
    f.ZMVConfigImage[14] = 0;
    const QByteArray withZero = mainBlock(f.ZMVConfigImage);
    // Page 1 is loaded and then left, which stores it; the zero read in is written back as 1 both
    // in the image and in the field.
    f.SelectPage(1);
    f.SelectPage(2);
    f.SelectPage(1);
    QByteArray expected = withZero;
    expected[14] = 1;
    EXPECT_EQ(mainBlock(f.ZMVConfigImage).toHex(), expected.toHex());
    EXPECT_EQ(f.Panel1->EditModBusAddress->text(), QStringLiteral("1"));
}

TEST_F(WindowFixture, PagesShowTheFactoryValues)
{
    TForm1 &f = Start();
    f.SelectPage(1);
    EXPECT_EQ(f.Panel1->ComboBoxCall2CallPauseX10S->currentIndex(), 1);
    EXPECT_TRUE(f.Panel1->CheckBoxACK->isChecked());
    EXPECT_EQ(f.Panel1->ComboBoxOutdatedMsgTime->currentIndex(), 15);
    EXPECT_EQ(f.Panel1->MaskEditDTMFPass->text(), QStringLiteral("5860"));
    EXPECT_FALSE(f.Panel1->MaskEditSysPassword->isEnabled());
    f.SelectPage(4); // connection 3
    EXPECT_EQ(f.Panel5->ComboBoxGroupNum->currentIndex(), 2);
    EXPECT_EQ(f.Panel5->ComboBoxLang->currentText(), QStringLiteral("Русский"));
    // The combo's tool tip carries its current text, so a long choice can still be read when the
    // combo is too narrow to show it.
    EXPECT_EQ(f.Panel5->ComboBoxIncomungCallAction->toolTip(), f.Panel5->ComboBoxIncomungCallAction->currentText());
    f.SelectPage(10);
    EXPECT_EQ(f.Panel2->ComboBoxTimeZone->currentIndex(), 16);
    EXPECT_EQ(f.Panel2->StringGrid3->item(1, 2)->text(), QStringLiteral("00:00"));
    EXPECT_EQ(f.Panel2->CellCombo(12, 1)->currentIndex(), 0);
    // The parameter combo below an action is hidden when the action takes no parameter.
    EXPECT_TRUE(f.Panel2->CellCombo(13, 1)->isHidden());
    f.SelectPage(11);
    EXPECT_EQ(f.Panel3->TrackBarDischargeWarn->value(), 60);  // 40 per cent
    EXPECT_EQ(f.Panel3->TrackBarDischargeAlarm->value(), 80); // 20 per cent
    EXPECT_EQ(f.Panel3->TrackBarTemperatHiBorder->value(), 60);
    f.SelectPage(17);
    EXPECT_EQ(f.Panel6->ComboBoxSensName->currentText(), QStringLiteral("ВХОД1"));
    EXPECT_EQ(f.Panel6->TrackBarHiBarrier->value(), 2730);
    f.SelectPage(34);
    EXPECT_EQ(f.Panel9->ComboBoxReleName->currentText(), QStringLiteral("РЕЛЕ1"));
    EXPECT_EQ(f.Panel9->CheckBoxReleEn->text(), QStringLiteral("Разрешено"));
    // Panel9 serves several output pages, and the label of its enable box changes wording with the
    // page shown.
    f.SelectPage(36);
    EXPECT_EQ(f.Panel9->CheckBoxReleEn->text(), QStringLiteral("Разрешен"));
    EXPECT_TRUE(f.Panel9->GroupBoxRsOutsStimulus->title().contains(QStringLiteral("этот выход")));
    f.SelectPage(41);
    EXPECT_EQ(f.Panel12->StringGrid2->item(1, 0)->text(), QStringLiteral("Сценарий № 1"));
    f.SelectPage(44);
    EXPECT_EQ(f.PanelProfile->ComboBoxProfileName->currentText(), QStringLiteral("ЭКОНОМ"));
    EXPECT_EQ(f.ProfileInputLoBar[0]->value(), 1365);
}

// Switching away stores the page into the image and switching back reloads it, so even the partial
// check state must survive. The phone mask may insert spaces, so they are removed before
// comparing.
TEST_F(WindowFixture, AnEditSurvivesASwitchAndReachesDefaultCntOnClose)
{
    TForm1 &f = Start();
    f.SelectPage(3); // connection 2
    f.Panel5->MaskEditPhone->setText(QStringLiteral("+7900 1234567"));
    f.Panel5->CheckBoxMaskDInput[2]->setCheckState(Qt::PartiallyChecked);
    f.SelectPage(17);
    f.SelectPage(3);
    EXPECT_EQ(f.Panel5->CheckBoxMaskDInput[2]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.Panel5->MaskEditPhone->text().remove(QLatin1Char(' ')), QStringLiteral("+79001234567"));

    // An edit on the page shown when the window closes is stored too.
    f.Panel5->ComboBoxGroupNum->setCurrentIndex(6);
    f.show();
    ASSERT_TRUE(f.close());
    const QByteArray file = zmv::test::ReadBytes(Path(QStringLiteral("default.cnt")));
    ASSERT_EQ(file.size(), 5328);
    // Worked through: 35 + 68 + 36 = 139, the start of connection 2's record in the file.
    const int record = kHeaderSize + kPhoneOffset + 36;
    // Twelve characters followed by a zero byte.
    EXPECT_EQ(file.mid(record, 13), QByteArray("+79001234567\0", 13));
    // The group number sits in bits 2 to 5 of byte 16 of the record: shifting right by 2 and
    // masking with 0x0F must give the 6 chosen above.
    EXPECT_EQ((quint8(file[record + 16]) >> 2) & 0x0F, 6);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("ZMVConfig.cfg"))));

    // The next start shows it.
    form.reset();
    TForm1 &again = Start();
    again.SelectPage(3);
    EXPECT_EQ(again.Panel5->ComboBoxGroupNum->currentIndex(), 6);
}

// While the controls are disabled, close is refused and nothing is written. Once they are enabled
// again, the same close goes through and writes "default.cnt".
TEST_F(WindowFixture, CloseRefusedWhileDisabledWritesNothing)
{
    TForm1 &f = Start();
    f.show();
    f.DisableControls();
    EXPECT_FALSE(f.close());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("default.cnt"))));
    f.EnableControls();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("default.cnt"))));
}

// A name that does not exist yet is saved without any question, and status panel 0 then shows the
// saved path.
TEST_F(WindowFixture, SaveAsksBeforeReplacingAndReportsFailure)
{
    TForm1 &f = Start();
    const QString name = Path(QStringLiteral("mine.cnt"));
    chosenFile = name;
    f.FileSave1->trigger();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].Save);
    EXPECT_EQ(requests[0].Options.title, QStringLiteral("Сохранение конфигурации"));
    EXPECT_EQ(requests[0].Options.defaultSuffix, QStringLiteral("cnt"));
    EXPECT_EQ(requests[0].Options.fileName, QStringLiteral("default.cnt"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(zmv::test::ReadBytes(name).size(), 5328);
    EXPECT_EQ(f.StatusPanelText(0), name);

    // An existing file: the question, No keeps it.
    zmv::test::WriteBytes(name, "old");
    boxAnswer = IDNO;
    f.FileSave1->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("Файл уже существует, заменить?"));
    EXPECT_EQ(boxes[0].Caption, QStringLiteral("Сохранение конфигурации"));
    EXPECT_EQ(boxes[0].Flags, unsigned(MB_YESNO | MB_ICONWARNING));
    EXPECT_EQ(zmv::test::ReadBytes(name), QByteArray("old"));
    boxAnswer = IDYES;
    f.FileSave1->trigger();
    EXPECT_EQ(zmv::test::ReadBytes(name).size(), 5328);

    // A file that cannot be written.
    boxes.clear();
    // The folder does not exist, so the write fails; a warning is shown and the status keeps the
    // last name that was saved.
    chosenFile = Path(QStringLiteral("no/such/folder/x.cnt"));
    f.FileSave1->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("Невозможно сохранить файл"));
    EXPECT_EQ(boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(f.StatusPanelText(0), name);

    // Cancel does nothing.
    boxes.clear();
    // With no name chosen the dialog counts as cancelled: no box is shown and nothing is written.
    chosenFile.clear();
    f.FileSave1->trigger();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowFixture, OpenRefusesWithItsMessagesAndLoadsTheShownPage)
{
    TForm1 &f = Start();
    // A file that differs from the factory one in connection 4's group.
    config::ZMVConfigImage other;
    config::BuildFactoryImage(other);
    // 68 + 3 * 36 + 16 = 192 is byte 16 of connection 4's record. Clearing mask 0x3C and OR-ing in
    // 5 << 2 = 0x14 puts group 5 there.
    other[68 + 3 * 36 + 16] = (other[68 + 3 * 36 + 16] & ~0x3C) | (5 << 2);
    const QString good = Path(QStringLiteral("good.cnt"));
    ASSERT_EQ(config::SaveConfigFile(other, good), 0);
    QByteArray damaged = zmv::test::ReadBytes(good);
    // Flipping a single bit is enough for the open to refuse the file as an unknown format.
    damaged[100] = char(damaged[100] ^ 1);
    zmv::test::WriteBytes(Path(QStringLiteral("damaged.cnt")), damaged);
    QByteArray version = zmv::test::ReadBytes(good);
    // The five bytes starting at 29 lie inside the 35-byte header; replacing them makes the open
    // refuse with the version message.
    version.replace(29, 5, "01.03");
    zmv::test::WriteBytes(Path(QStringLiteral("version.cnt")), version);

    f.SelectPage(5); // connection 4
    // This edit is never stored. Each refusal must leave it on the page, and only a successful
    // open replaces it.
    f.Panel5->ComboBoxGroupNum->setCurrentIndex(0); // an edit the open discards
    struct Case {
        const char *file;
        const char *message;
    } refusals[] = {
        {"missing.cnt", "Невозможно открыть файл"},
        {"damaged.cnt", "Неизвестный формат файла"},
        {"version.cnt", "Несоответствие версий! Файл не может быть использован для конфигурирования этого устройства."},
    };
    const QByteArray before = mainBlock(f.ZMVConfigImage);
    // A refused open changes neither the main block, the status name nor the page shown.
    for (const Case &c : refusals) {
        boxes.clear();
        chosenFile = Path(QString::fromUtf8(c.file));
        f.FileOpen1->trigger();
        ASSERT_EQ(boxes.size(), 1u) << c.file;
        EXPECT_EQ(boxes[0].Text, QString::fromUtf8(c.message));
        EXPECT_EQ(boxes[0].Caption, QStringLiteral("Открытие файла конфигурации"));
        EXPECT_EQ(boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(mainBlock(f.ZMVConfigImage), before);
        EXPECT_EQ(f.StatusPanelText(0), QStringLiteral("default.cnt"));
        EXPECT_EQ(f.Panel5->ComboBoxGroupNum->currentIndex(), 0);
    }
    EXPECT_EQ(requests.back().Options.title, QStringLiteral("Открытие файла конфигурации"));
    // The open dialog starts in the directory the program was started in.
    EXPECT_EQ(requests.back().Options.directory, f.StartDir);

    boxes.clear();
    chosenFile = good;
    f.FileOpen1->trigger();
    EXPECT_TRUE(boxes.empty());
    // The successful open reloads the page shown, so the file's group 5 replaces the unsaved 0.
    EXPECT_EQ(f.Panel5->ComboBoxGroupNum->currentIndex(), 5);
    EXPECT_EQ(f.StatusPanelText(0), good);

    // The standard configuration replaces area 1 only, and only after a yes
    // to its question, whose default is "Нет".
    f.ZMVConfigImage[5304] = 0x55; // system parameters stay
    const QByteArray opened = mainBlock(f.ZMVConfigImage);
    const struct {
        const char *what;
        int answer;
        int group;
        QString panel0;
    } answers[] = {
        {.what = "Нет", .answer = IDNO, .group = 5, .panel0 = good},
        {.what = "box closed", .answer = IDCANCEL, .group = 5, .panel0 = good},
        {.what = "Да", .answer = IDYES, .group = 3, .panel0 = QStringLiteral("default.cnt")},
    };
    for (const auto &a : answers) {
        SCOPED_TRACE(a.what);
        boxes.clear();
        boxAnswer = a.answer;
        f.FileNew1->trigger();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, QStringLiteral("Текущая конфигурация будет заменена стандартной.\nПродолжить?"));
        EXPECT_EQ(boxes[0].Caption, QStringLiteral("Установить стандартную конфигурацию"));
        EXPECT_EQ(boxes[0].Flags, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        EXPECT_EQ(f.Panel5->ComboBoxGroupNum->currentIndex(), a.group);
        EXPECT_EQ(f.StatusPanelText(0), a.panel0);
        // After Yes the main block is the factory one, so it is compared only when the answer was
        // not Yes.
        if (a.answer != IDYES)
            EXPECT_EQ(mainBlock(f.ZMVConfigImage), opened);
        EXPECT_EQ(f.ZMVConfigImage[5304], 0x55);
    }
}

// A refused "default.cnt" is kept at close under the first free backup name;
// earlier backups stay as they were.
TEST_F(WindowFixture, ARefusedDefaultCntIsKeptAsBackupAtClose)
{
    // Same length as a real file, yet refused, so the refusal comes from its content rather than
    // its size.
    const QByteArray damaged(5328, 'x');
    const struct {
        const char *what;
        std::vector<const char *> earlier;
        const char *kept;
    } cases[] = {
        {.what = "no backup yet", .earlier = {}, .kept = "default.cnt.bak"},
        {.what = "an earlier backup", .earlier = {"default.cnt.bak"}, .kept = "default.cnt.1.bak"},
        {.what = "two earlier backups",
         .earlier = {"default.cnt.bak", "default.cnt.1.bak"},
         .kept = "default.cnt.2.bak"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a folder of its own so that backups from an earlier case do not take
        // names. Start() reads "default.cnt" from the current directory.
        const QString caseDir = Path(QStringLiteral("case%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(caseDir));
        ASSERT_TRUE(QDir::setCurrent(caseDir));
        zmv::test::WriteBytes(QStringLiteral("default.cnt"), damaged);
        for (const char *earlier : c.earlier)
            zmv::test::WriteBytes(QString::fromLatin1(earlier), QByteArray("older backup ") + earlier);
        TForm1 &f = Start();
        // A refused "default.cnt" at start is dropped silently, and the factory main block is used
        // instead.
        EXPECT_TRUE(boxes.empty()); // start-up says nothing
        EXPECT_EQ(f.StatusPanelText(0), QStringLiteral("default.cnt"));
        config::ZMVConfigImage factory;
        config::BuildFactoryImage(factory);
        EXPECT_EQ(mainBlock(f.ZMVConfigImage), mainBlock(factory));
        f.show();
        ASSERT_TRUE(f.close());
        EXPECT_TRUE(boxes.empty()); // written: nothing to say
        // The backup takes the first free name in the order "default.cnt.bak",
        // "default.cnt.1.bak", "default.cnt.2.bak".
        EXPECT_EQ(zmv::test::ReadBytes(QString::fromLatin1(c.kept)), damaged);
        for (const char *earlier : c.earlier)
            EXPECT_EQ(zmv::test::ReadBytes(QString::fromLatin1(earlier)), QByteArray("older backup ") + earlier);
        config::ZMVConfigImage written;
        // The "default.cnt" written at close must load again without error, which LoadConfigFile
        // reports as 0.
        EXPECT_EQ(config::LoadConfigFile(written, QStringLiteral("default.cnt")), 0);
        form.reset();
    }
}

TEST_F(WindowFixture, AnAcceptedDefaultCntIsNotBackedUp)
{
    config::ZMVConfigImage image;
    config::BuildFactoryImage(image);
    // Byte 13 set to 5 marks the file as differing from the factory image, so seeing it on the
    // form shows that the file was accepted.
    image[13] = 0x05;
    ASSERT_EQ(config::SaveConfigFile(image, Path(QStringLiteral("default.cnt"))), 0);
    TForm1 &f = Start();
    EXPECT_EQ(f.ZMVConfigImage[13], 0x05);
    f.show();
    ASSERT_TRUE(f.close());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("default.cnt.bak"))));
}

// The password field is enabled only while its box is checked, and the shared-parameter warning
// shows in both states. On leaving the page the text is stored at image offset 20, padded with a
// zero byte.
TEST_F(WindowFixture, PasswordBoxRuleAndPresets)
{
    TForm1 &f = Start();
    f.SelectPage(1);
    GeneralPage *g = f.Panel1;
    g->CheckBoxSysPassword->click();
    EXPECT_TRUE(g->MaskEditSysPassword->isEnabled());
    EXPECT_FALSE(g->LabelSharedParWarningMsg->text().isEmpty());
    g->MaskEditSysPassword->setText(QStringLiteral("abc"));
    f.SelectPage(2);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(f.ZMVConfigImage.data() + 20), 4), QByteArray("abc\0", 4));
    f.SelectPage(1);
    g->CheckBoxSysPassword->click(); // unchecked: the store empties the password
    EXPECT_FALSE(g->MaskEditSysPassword->isEnabled());
    EXPECT_FALSE(g->LabelSharedParWarningMsg->text().isEmpty());
    f.SelectPage(2);
    EXPECT_EQ(f.ZMVConfigImage[20], 0);
    f.SelectPage(1);
    // The emptied password in the image reloads as an empty field.
    EXPECT_TRUE(g->MaskEditSysPassword->text().isEmpty());

    // RadioButton4 fills the request command and the id word, including its trailing space, and
    // the preset survives a page switch. RadioButton3 empties the id word again.
    g->RadioButton4->click();
    EXPECT_EQ(g->MaskEditBalansReqCMD->text(), QStringLiteral("*105#"));
    EXPECT_EQ(g->MaskEditBalansIdWord->text(), QStringLiteral("OCTATOK "));
    f.SelectPage(2);
    f.SelectPage(1);
    EXPECT_EQ(g->MaskEditBalansIdWord->text(), QStringLiteral("OCTATOK "));
    g->RadioButton3->click();
    EXPECT_TRUE(g->MaskEditBalansIdWord->text().isEmpty());
}

TEST_F(WindowFixture, SchedulerActionChoosesTheParameterList)
{
    TForm1 &f = Start();
    f.SelectPage(10);
    QComboBox *action = f.Panel2->CellCombo(12, 3);
    QComboBox *param = f.Panel2->CellCombo(13, 3);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's pick
    // would emit it, to make the window refill the parameter list.
    action->setCurrentIndex(1); // "Перейти в реж. Охрана"
    emit action->activated(1);
    EXPECT_FALSE(param->isHidden());
    ASSERT_EQ(param->count(), 7);
    EXPECT_EQ(param->itemText(6), QStringLiteral("Все периметры"));
    action->setCurrentIndex(6); // "Управление Выходом 2"
    emit action->activated(6);
    ASSERT_EQ(param->count(), 17);
    param->setCurrentIndex(5); // "сценарий 3"
    f.Panel2->StringGrid3->item(3, 2)->setText(QStringLiteral("07:05"));
    f.Panel2->CellCheck(1, 3)->setChecked(true);
    f.Panel2->CellCheck(3, 3)->setChecked(true);
    f.Panel2->CellCheck(7, 3)->setChecked(true);
    f.Panel2->CellCheck(10, 3)->setChecked(true);
    // Leaving page 10 stores it. Column 3 is the third 16-byte scheduler row: 2680 + 16 * 2 =
    // 2712.
    f.SelectPage(0);
    const int rowAt = 2680 + 16 * 2;
    EXPECT_EQ(f.ZMVConfigImage[rowAt + 0], 1);
    EXPECT_EQ(f.ZMVConfigImage[rowAt + 4], 0x11);
    // The time "07:05" is stored as hour 7 and minute 5 in two bytes; the next bytes hold the
    // choices set above.
    EXPECT_EQ(f.ZMVConfigImage[rowAt + 5], 7);
    EXPECT_EQ(f.ZMVConfigImage[rowAt + 6], 5);
    EXPECT_EQ(f.ZMVConfigImage[rowAt + 12], 0x0D);
    EXPECT_EQ(f.ZMVConfigImage[rowAt + 13], 3);
    EXPECT_EQ(f.ZMVConfigImage[rowAt + 14], 5);
    f.SelectPage(10);
    EXPECT_EQ(action->currentIndex(), 6);
    EXPECT_EQ(param->currentIndex(), 5);
    action->setCurrentIndex(12); // a profile: no parameter
    emit action->activated(12);
    EXPECT_TRUE(param->isHidden());
}

TEST_F(WindowFixture, OutputPageListsTheEventsThatActOnIt)
{
    TForm1 &f = Start();
    // The input records are 92 bytes long and start at 360, so 360 + 92 * 2 is input 3, and byte
    // 76 of that record is set.
    f.ZMVConfigImage[360 + 92 * 2 + 76] = 1; // input 3 switches relay 1 on
    f.SelectPage(34);
    const QString memo = f.Panel9->MemoRsOutsStimulus->toPlainText();
    EXPECT_TRUE(memo.contains(QStringLiteral("При активизации входа 3"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("[Вход 3]")));
    // Page 35 is another output, which no event acts on, so its list stays empty.
    f.SelectPage(35);
    EXPECT_TRUE(f.Panel9->MemoRsOutsStimulus->toPlainText().isEmpty());
}

// Anything in place of "default.cnt" that is no file stays as it is, and a
// refused "default.cnt" that cannot be kept under a backup name is not
// written over; the close says that it could not save.
TEST_F(WindowFixture, WhatStandsInPlaceOfTheDefaultCntIsNeverLost)
{
    const QByteArray damaged(5328, 'x');
    std::vector<zmv::test::NotAFile> cases = zmv::test::NotAFileCases();
    cases.push_back({"a refused file whose every backup name is taken (the first by a folder)",
                     [&](const QByteArray &name) {
                         zmv::test::WriteBytes(QString::fromLatin1(name), damaged);
                         for (int number = 1; number <= kLastBackupNumber; ++number)
                             zmv::test::WriteBytes(BackupName(QString::fromLatin1(name), number), "older backup");
                         // The first backup name is taken by a folder and every numbered one by a
                         // file, so no backup name is free. mkdir returns 0 on success.
                         return ::mkdir((name + ".bak").constData(), 0700) == 0;
                     }});
    int n = 0;
    for (const zmv::test::NotAFile &c : cases) {
        SCOPED_TRACE(c.what);
        const QString caseDir = Path(QStringLiteral("case%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(caseDir));
        ASSERT_TRUE(QDir::setCurrent(caseDir));
        ASSERT_TRUE(c.make("default.cnt"));
        // The kind of each path is recorded before the window starts, because the close must leave
        // both kinds unchanged.
        const mode_t kind = zmv::test::KindOf("default.cnt");
        const mode_t backupKind = zmv::test::KindOf("default.cnt.bak");
        boxes.clear();
        TForm1 &f = Start();
        EXPECT_TRUE(boxes.empty());
        f.show();
        ASSERT_TRUE(f.close());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, QStringLiteral("Невозможно сохранить файл"));
        EXPECT_EQ(boxes[0].Caption, QStringLiteral("Сохранение конфигурации"));
        EXPECT_EQ(boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(zmv::test::KindOf("default.cnt"), kind);
        EXPECT_EQ(zmv::test::KindOf("default.cnt.bak"), backupKind);
        // Content can only be compared when the path is a regular file.
        if (kind == S_IFREG)
            EXPECT_EQ(zmv::test::ReadBytes(QStringLiteral("default.cnt")), damaged);
        // Even when "default.cnt" cannot be saved, the close still writes the settings file.
        EXPECT_TRUE(QFile::exists(QStringLiteral("ZMVConfig.cfg")));
    }
}

// A start directory whose name is not UTF-8 (here "Проект" in Windows-1251):
// the settings and the configuration in force are read from it and written
// back to it.
TEST_F(WindowFixture, StartDirectoryNamedInAnotherCodePage)
{
    // The folder is created and entered under its raw Windows-1251 bytes, so the relative names
    // below live inside it.
    const zmv::test::RawDirectory folder(dir.path(), ToCp1251(QStringLiteral("Проект")));
    ASSERT_TRUE(folder.Entered());
    config::ZMVConfigImage image;
    config::BuildFactoryImage(image);
    image[13] = 0x05;
    ASSERT_EQ(config::SaveConfigFile(image, QStringLiteral("default.cnt")), 0);
    ASSERT_EQ(config::SaveProgramSettings(QStringLiteral("ZMVConfig.cfg"), "COM4"), 0);

    TForm1 &f = Start();
    EXPECT_EQ(f.ComPort1.Port, "COM4");
    EXPECT_EQ(f.ZMVConfigImage[13], 0x05);
    // Both values are changed so the next start can show that the close wrote the settings and the
    // configuration back into the same folder.
    f.ComPort1.Port = "COM6";
    f.ZMVConfigImage[13] = 0x07;
    f.show();
    ASSERT_TRUE(f.close());
    form.reset();

    TForm1 &again = Start();
    EXPECT_EQ(again.ComPort1.Port, "COM6");
    EXPECT_EQ(again.ZMVConfigImage[13], 0x07);
    // The file was accepted at start, so no backup is made.
    EXPECT_FALSE(QFile::exists(QStringLiteral("default.cnt.bak")));
    again.show();
    ASSERT_TRUE(again.close());
    form.reset();

    // A refused "default.cnt" there is kept aside as well.
    const QByteArray damaged(5328, 'x');
    zmv::test::WriteBytes(QStringLiteral("default.cnt"), damaged);
    TForm1 &third = Start();
    third.show();
    ASSERT_TRUE(third.close());
    EXPECT_EQ(zmv::test::ReadBytes(QStringLiteral("default.cnt.bak")), damaged);
    config::ZMVConfigImage written;
    EXPECT_EQ(config::LoadConfigFile(written, QStringLiteral("default.cnt")), 0);
}
