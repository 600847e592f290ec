// The voice programmer's window end to end: files, import and the device
// operations against the controller emulator on a pseudo-terminal.

#include "link/LinkFrame.h"
#include "link/LinkMessages.h"
#include "platform/Cp1251.h"
#include "platform/ComComboBox.h"
#include "platform/Dialogs.h"
#include "platform/FileIo.h"
#include "platform/Thread.h"
#include "tests/emulator/ControllerEmulator.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/ShownText.h"
#include "tests/support/TextFileBytes.h"
#include "tests/voice/SayloaderFixture.h"
#include "tests/voice/WavBuilder.h"
#include "voice/Abaut.h"
#include "voice/ComPortSetup.h"
#include "voice/MainForm.h"
#include "voice/VoiceEvents.h"
#include "voice/VoiceFile.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <tuple>

using namespace zmv;
using namespace zmv::test;
using zmv::voice::TForm1;

namespace {

// The lines of a "Vcelng.txt": its signature, then line i as `pattern`
// gives it with i.
QStringList languageLines(const QString &pattern)
{
    QStringList lines{QStringLiteral("// DERERI Language file - do not change this line!")};
    for (int i = 1; i < 175; ++i)
        lines << pattern.arg(i);
    return lines;
}

std::vector<std::uint8_t> slotCodes(const VoiceBank &bank, int slot)
{
    const VoiceSlot &s = bank.Slot(slot);
    // Copies the slot's PackedSize(Count) bytes of packed codes, so slots can be compared code for
    // code.
    return {s.Data, s.Data + PackedSize(s.Count)};
}

} // namespace

TEST_F(SayloaderTest, FirstStartInAnEmptyDirectory)
{
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Программатор голосовых сообщений ZMV640"));
    EXPECT_EQ(form->ComboBoxEvents->count(), 98);
    EXPECT_EQ(form->ComboBoxEvents->currentIndex(), 0);
    // Panel 0 names the voice file in force, panel 1 the port and panel 2 the controller's
    // version.
    EXPECT_EQ(form->StatusBar1[0]->text(), QStringLiteral("default.vce"));
    EXPECT_EQ(portAfterStart, "COM2");
    EXPECT_TRUE(form->StatusBar1[1]->text() == QStringLiteral("NC") ||
                form->StatusBar1[1]->text() == QStringLiteral("COM2"));
    EXPECT_EQ(form->Bank.UsedSamples(), 0u);
    EXPECT_EQ(form->EditFragmentTime->text(), QStringLiteral("0 Сек."));
    // 261.8 seconds are free when nothing is used.
    EXPECT_EQ(form->Label3->text(),
              QStringLiteral("Занято: 0 Сек.    Свободно: ") + sec("261.8") + QStringLiteral(" Сек."));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(actionsEnabled());
    EXPECT_FALSE(form->GroupBox15->isVisible());

    // No "sld.cfg": the port is COM2, and the close remembers it.
    start();
    // start pointed the port at the emulator. Setting COM2 again lets the close write byte 2 at
    // offset 24 of "sld.cfg".
    form->ComPort1.Port = "COM2";
    form->close();
    EXPECT_EQ(ReadBytes(path("sld.cfg")).at(24), 2);
    // The close also writes "default.vce" at its full size, even for an empty set.
    EXPECT_EQ(ReadBytes(path("default.vce")).size(), qsizetype(kVoiceFileSize));
}

TEST_F(SayloaderTest, ImportProgramCompareChangeCompareAndReadBack)
{
    start();
    importInto(0, wavFile("hello.wav", 6001, 1));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->Bank.Slot(0).Count, 6001u);
    // 6001 samples show as 0.7501 seconds, in line with 8000 samples a second: 6001 / 8000 =
    // 0.750125.
    EXPECT_EQ(form->EditFragmentTime->text(), sec("0.7501") + QStringLiteral(" Сек."));
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back().title, QStringLiteral("Открытие файла"));
    // Slot 0's codes now, to be compared with what the read from the controller brings back.
    const auto programmedSlot0 = slotCodes(form->Bank, 0);

    form->ProgrammExecute();
    EXPECT_EQ(action(), QStringLiteral("Программирование завершено успешно"));
    EXPECT_EQ(actionColour(), QColor(0, 0, 255));
    EXPECT_EQ(form->StatusBar1[2]->text(), QStringLiteral("VT+K207.01.02"));
    // After programming, the controller's area 2 holds exactly the packed image.
    EXPECT_EQ(device.Area(2), packedImage());
    // The progress bar ends at kVoiceImageSize, the whole image.
    EXPECT_EQ(form->ProgressBar2->value(), int(kVoiceImageSize));
    EXPECT_TRUE(actionsEnabled());

    form->CompareConfExecute();
    EXPECT_EQ(action(), QStringLiteral("Данные в памяти контроллера аналогичны текущим"));

    importInto(5, wavFile("other.wav", 3000, 2));
    form->CompareConfExecute();
    EXPECT_EQ(action(), QStringLiteral("Данные в памяти контроллера отличаются от текущих"));
    EXPECT_EQ(actionColour(), QColor(255, 0, 0));
    // One login in total, from the programming above: neither compare sent one.
    EXPECT_EQ(device.RequestsWithCommand(link::cmdLogin, form->ComPort1.Timeouts), 1); // compare logs in nowhere

    boxAnswer = IDYES; // "Очистить память" asks first
    form->FileNew1Execute();
    boxAnswer = IDOK;
    EXPECT_EQ(form->Bank.UsedSamples(), 0u);
    EXPECT_EQ(form->ComboBoxEvents->currentIndex(), 0);
    // Event 3 is chosen before the read to show that the read keeps the selected event.
    form->ComboBoxEvents->setCurrentIndex(3);
    form->ReadConfExecute();
    EXPECT_EQ(action(), QStringLiteral("Данные считаны"));
    EXPECT_EQ(form->Bank.Slot(0).Count, 6001u);
    // The read brings back slot 0's codes exactly and leaves the other 97 slots empty.
    EXPECT_EQ(slotCodes(form->Bank, 0), programmedSlot0);
    for (int slot = 1; slot < 98; ++slot)
        EXPECT_EQ(form->Bank.Slot(slot).Count, 0u) << slot;
    EXPECT_EQ(form->ComboBoxEvents->currentIndex(), 3);
    EXPECT_EQ(form->StatusBar1[0]->text(), QStringLiteral("default.vce"));
}

TEST_F(SayloaderTest, NoControllerShowsTheBlankVersionAndGivesTheActionsBack)
{
    // Silence from the start: the emulator never answers.
    device.Inject({Fault::Silence});
    start();
    form->ProgrammExecute();
    EXPECT_EQ(action(), QStringLiteral("Нет ответа от устройства"));
    EXPECT_EQ(actionColour(), QColor(255, 0, 0));
    // With no answer, the version panel shows its blank text.
    EXPECT_EQ(form->StatusBar1[2]->text(), QStringLiteral("--------.--.--"));
    EXPECT_TRUE(actionsEnabled());
    // No login is sent when the identification gets no answer.
    EXPECT_EQ(device.FramesWithCommand(link::cmdLogin), 0);

    // A port name with no device behind it fails at the open, and the actions come back as well.
    form->ComPort1.Port = "ttyUSB_missing";
    form->CompareConfExecute();
    EXPECT_EQ(action(), QStringLiteral("Невозможно открыть ttyUSB_missing"));
    EXPECT_TRUE(actionsEnabled());
}

TEST_F(SayloaderTest, UnacceptedVersionIsRefusedBeforeAnythingIsSent)
{
    DeviceIdent ident{};
    std::memcpy(ident.DeviceName, "ZMV640", 6);
    std::memcpy(ident.Modification, "VT+K999", 7);
    // 0x0102 shows as ".01.02": the high byte and then the low byte, each as two hex digits.
    ident.FirmwareVersion = 0x0102;
    device.SetIdent(ident);
    start();
    form->ProgrammExecute();
    EXPECT_EQ(action(), QStringLiteral("Версия VT+K999.01.02 не поддерживается"));
    EXPECT_EQ(actionColour(), QColor(0, 0, 255)); // the colour of the identification's text
    // Only the identification reached the emulator: the version is refused before any login or
    // transfer.
    EXPECT_EQ(device.Requests(form->ComPort1.Timeouts).size(), 1u); // the identification only
    EXPECT_TRUE(actionsEnabled());

    // VT+K207D.01.04 is among the accepted rows, so the compare goes on to its result.
    std::memcpy(ident.Modification, "VT+K207D", 8);
    ident.FirmwareVersion = 0x0104;
    device.SetIdent(ident);
    form->CompareConfExecute();
    EXPECT_EQ(action(), QStringLiteral("Данные в памяти контроллера отличаются от текущих"));
}

TEST_F(SayloaderTest, RefusedLoginEndsTheOperation)
{
    // With a password set on the emulator, the read stops at the login with the password-required
    // text, before any area-2 read frame.
    device.SetPassword({'1', '2', '3'});
    start();
    form->ReadConfExecute();
    EXPECT_EQ(action(), link::DefaultLinkMessages().at(link::lmPasswordRequired));
    EXPECT_EQ(device.FramesWithCommand(link::cmdReadArea2), 0);
    EXPECT_TRUE(actionsEnabled());
}

TEST_F(SayloaderTest, ReadFailingHalfwayLeavesTheBankAsItWas)
{
    start();
    importInto(7, wavFile("seven.wav", 9000, 3));
    form->ProgrammExecute();
    importInto(9, wavFile("nine.wav", 5000, 4)); // the bank now differs from the controller
    const auto before = packedImage();
    // Silence is injected for the area-2 read command, so the read fails after it has started.
    device.Inject({Fault::Silence, link::cmdReadArea2, 100});
    form->ReadConfExecute();
    EXPECT_EQ(action(), link::DefaultLinkMessages().at(link::lmTransferError1));
    // A failed read changes nothing: not the image, not the selected event 9, and not its time of
    // 5000 / 8000 = 0.625 seconds.
    EXPECT_EQ(packedImage(), before);
    EXPECT_EQ(form->ComboBoxEvents->currentIndex(), 9);
    EXPECT_EQ(form->EditFragmentTime->text(), sec("0.625") + QStringLiteral(" Сек."));
}

TEST_F(SayloaderTest, VoiceSetSurvivesACloseAndARestartByteForByte)
{
    start();
    importInto(2, wavFile("two.wav", 12345, 5));
    importInto(97, wavFile("last.wav", 777, 6));
    form->ComPort1.Port = "COM5";
    // restart closes, which writes "default.vce" and "sld.cfg", and then builds a new window that
    // reads them back.
    restart();
    const QByteArray first = ReadBytes(path("default.vce"));
    ASSERT_EQ(first.size(), qsizetype(kVoiceFileSize));
    EXPECT_EQ(form->Bank.Slot(2).Count, 12345u);
    EXPECT_EQ(form->Bank.Slot(97).Count, 777u);
    EXPECT_EQ(ReadBytes(path("sld.cfg")).at(24), 5);
    EXPECT_EQ(portAfterStart, "COM5");
    form->close();
    // A close with nothing changed writes the same bytes again, and an accepted file gets no
    // backup.
    EXPECT_EQ(ReadBytes(path("default.vce")), first);
    EXPECT_FALSE(QFile::exists(path("default.vce.bak")));
}

// A refused "default.vce" is kept at close under the first free backup name;
// earlier backups stay as they were.
TEST_F(SayloaderTest, DamagedDefaultFileGivesAnEmptySetAndIsKeptAside)
{
    start();
    importInto(1, wavFile("one.wav", 4000, 7));
    form->close();
    QByteArray damaged = ReadBytes(path("default.vce"));
    // Flips one bit inside the file so that start-up refuses it.
    damaged[1000] = char(damaged[1000] ^ 0x10);

    const struct {
        const char *what;
        std::vector<const char *> earlier;
        const char *kept;
    } cases[] = {
        {.what = "no backup yet", .earlier = {}, .kept = "default.vce.bak"},
        {.what = "an earlier backup", .earlier = {"default.vce.bak"}, .kept = "default.vce.1.bak"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path("default.vce"), damaged);
        // Both backup names are removed first, so each case holds only the backups it lists.
        for (const char *name : {"default.vce.bak", "default.vce.1.bak"})
            QFile::remove(path(name));
        for (const char *earlier : c.earlier)
            WriteBytes(path(earlier), QByteArray("older backup ") + earlier);
        form = std::make_unique<TForm1>();
        form->FormCreate();
        // Start-up refuses the file without a message box and leaves an empty set.
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(form->Bank.UsedSamples(), 0u);
        form->close();
        EXPECT_TRUE(boxes.empty()); // written: nothing to say
        // The damaged bytes now sit under the first free backup name, while the new "default.vce"
        // loads with vfOk.
        EXPECT_EQ(ReadBytes(path(c.kept)), damaged);
        for (const char *earlier : c.earlier)
            EXPECT_EQ(ReadBytes(path(earlier)), QByteArray("older backup ") + earlier);
        std::vector<std::uint8_t> image(kVoiceImageSize);
        EXPECT_EQ(LoadVoiceFile(path("default.vce").toStdString(), VoiceImageSpan(image.data(), kVoiceImageSize)),
                  vfOk);
    }
}

TEST_F(SayloaderTest, VoiceFileActionsAndTheirMessages)
{
    start();
    importInto(4, wavFile("four.wav", 2000, 8));
    const auto image = packedImage();

    chosenFile = path("set.vce");
    form->FileSave1Execute();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->StatusBar1[0]->text(), chosenFile);
    EXPECT_EQ(dialogs.back().title, QStringLiteral("Сохранение файла голосовых сообщений"));
    // The save dialog proposes "default.vce" as the file name.
    EXPECT_EQ(dialogs.back().fileName, QStringLiteral("default.vce"));

    // Saving over it again asks; No leaves it alone.
    const QByteArray saved = ReadBytes(chosenFile);
    // A change to slot 4, so that a replaced file would differ from `saved`.
    importInto(4, wavFile("four-b.wav", 1000, 9));
    boxAnswer = IDNO;
    chosenFile = path("set.vce");
    form->FileSave1Execute();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Файл уже существует, заменить?"));
    EXPECT_EQ(boxes[0].flags, unsigned(MB_YESNO | MB_ICONWARNING));
    EXPECT_EQ(ReadBytes(chosenFile), saved);
    boxAnswer = IDYES; // "Очистить память" asks first
    form->FileNew1Execute();
    boxAnswer = IDOK;
    EXPECT_EQ(form->Bank.UsedSamples(), 0u);
    chosenFile = path("set.vce");
    form->FileOpen1Execute();
    EXPECT_EQ(packedImage(), image);
    EXPECT_EQ(form->StatusBar1[0]->text(), chosenFile);

    // Each refused file with the message it must give. A flipped last byte fails the check as an
    // unknown format. A short file, an empty one or one with another header cannot be opened.
    const std::vector<std::tuple<const char *, QByteArray, QString>> refused = {
        {"bad-check.vce", saved.left(saved.size() - 1) + char(saved.back() ^ 1),
         QStringLiteral("Неизвестный формат файла")},
        {"short.vce", saved.left(5000), QStringLiteral("Невозможно открыть файл")},
        {"empty.vce", QByteArray(), QStringLiteral("Невозможно открыть файл")},
        {"header.vce", QByteArray("[VoiceMessage H.01.01]") + saved.mid(22), QStringLiteral("Невозможно открыть файл")},
    };
    for (const auto &[name, bytes, message] : refused) {
        boxes.clear();
        WriteBytes(path(name), bytes);
        chosenFile = path(name);
        form->FileOpen1Execute();
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].text, message) << name;
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Открытие файла голосовых сообщений"));
        // A refused open keeps both the set and the file name from before.
        EXPECT_EQ(packedImage(), image) << name;
        EXPECT_EQ(form->StatusBar1[0]->text(), path("set.vce"));
    }
}

TEST_F(SayloaderTest, ClearingTheMemoryAsksFirstAndWithoutAYesKeepsTheSet)
{
    start();
    importInto(4, wavFile("four.wav", 2000, 8));
    form->ComboBoxEvents->setCurrentIndex(4);
    const auto image = packedImage();
    const struct {
        const char *what;
        int answer;
        bool clears;
    } answers[] = {
        {.what = "Нет", .answer = IDNO, .clears = false},
        {.what = "box closed", .answer = IDCANCEL, .clears = false},
        {.what = "Да", .answer = IDYES, .clears = true},
    };
    for (const auto &a : answers) {
        SCOPED_TRACE(a.what);
        boxes.clear();
        boxAnswer = a.answer;
        // A real click on the clear-memory button, so the question comes from the button's own
        // path.
        QTest::mouseClick(form->SpeedButton7, Qt::LeftButton);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Все звуковые сообщения будут удалены из памяти.\nПродолжить?"));
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Очистить память"));
        // The question's default is its second button, No.
        EXPECT_EQ(boxes[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        EXPECT_EQ(form->Bank.UsedSamples() == 0, a.clears);
        // Only Yes empties the set and moves the list back to event 0. No and a closed box both
        // keep the set and event 4.
        EXPECT_EQ(form->ComboBoxEvents->currentIndex(), a.clears ? 0 : 4);
        if (!a.clears)
            EXPECT_EQ(packedImage(), image);
    }
}

TEST_F(SayloaderTest, ImportMessagesAndDelete)
{
    start();
    // A file with two channels, refused with a message that ends by asking for mono.
    Bytes stereo = riff(formatChunk({16, 1, 2, 8000, 32000, 4, 16}) + dataChunk(speech(100)));
    WriteBytes(path("stereo.wav"), QByteArray(reinterpret_cast<const char *>(stereo.data()), qsizetype(stereo.size())));
    importInto(3, path("stereo.wav"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("Моно.")));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Открытие файла"));

    boxes.clear();
    importInto(3, wavFile("three.wav", 100, 10));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->Bank.Slot(3).Count, 100u);
    // Deletes the slot of the selected event, 3.
    form->BitBtn2Click();
    EXPECT_EQ(form->Bank.Slot(3).Count, 0u);
    EXPECT_EQ(form->EditFragmentTime->text(), QStringLiteral("0 Сек."));

    // Cancelling the dialog does nothing.
    chosenFile.clear();
    // An empty chosen file stands for a cancelled dialog: no import and no box.
    form->BitBtn1Click();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SayloaderTest, CloseRequestDuringATransferWaitsForItsEnd)
{
    start();
    // Delays the replies to the area-2 read, so the compare is still running when the timer fires
    // at 300 ms.
    device.Inject({Fault::Delay, link::cmdReadArea2, 0, 3, 100});
    bool closedDuring = false;
    QString messageDuring;
    // The timer runs inside the operation's wait. The close is held there: the window stays and
    // the status bar says it will close afterwards.
    QTimer::singleShot(300, form.get(), [&] {
        form->close();
        closedDuring = !form->isVisible();
        messageDuring = form->statusBar()->currentMessage();
    });
    form->CompareConfExecute();
    EXPECT_FALSE(closedDuring);
    EXPECT_EQ(messageDuring, QStringLiteral("Окно закроется по окончании операции"));
    EXPECT_TRUE(form->isVisible());
    // Nothing is saved while the operation runs.
    EXPECT_FALSE(QFile::exists(path("default.vce")));
    // One pass of events runs the held close, which hides the window and writes "default.vce".
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(QFile::exists(path("default.vce")));
}

TEST_F(SayloaderTest, LanguageFileReplacesTheTexts)
{
    QStringList lines = languageLines(QStringLiteral("L%1"));
    lines[1] = QStringLiteral("Voice");
    lines[11] = QStringLiteral("Program it");
    lines[24].clear();
    lines[35 + link::lmNoAnswer] = QStringLiteral("Silence");
    WriteBytes(path("Vcelng.txt"), TextFileBytes(lines));
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZMV640/ZMV310 Voice"));
    EXPECT_EQ(form->Programm->text(), QStringLiteral("Program it"));
    EXPECT_EQ(form->SpeedButton6->text(), QStringLiteral("Program it"));
    EXPECT_TRUE(form->Label3->text().contains(QStringLiteral("    : ")));
    EXPECT_EQ(form->ComboBoxEvents->itemText(0), QStringLiteral("L56"));
    EXPECT_EQ(form->ComboBoxEvents->itemText(13), QStringLiteral("L77"));
    EXPECT_EQ(form->ComboBoxEvents->itemText(97), QStringLiteral("L169"));
    EXPECT_EQ(form->ComPortOpenErrorText, QStringLiteral("L31"));
    device.Inject({Fault::Silence});
    form->CompareConfExecute();
    EXPECT_EQ(action(), QStringLiteral("Silence"));

    voice::TAboutBox about(form->windowTitle());
    EXPECT_EQ(about.Label1->text(), QStringLiteral("ZMV640/ZMV310 Voice"));
    // The about box lists the accepted versions, one per line.
    EXPECT_EQ(about.Memo1->toPlainText().split(QLatin1Char('\n')), voice::AcceptedVersions());
}

// Texts from "Vcelng.txt" are shown as they are wherever they land: every
// label, named or not, and every tool tip, the "Открыть" button's among them.
TEST_F(SayloaderTest, LanguageFileTextsAreNeverReadAsMarkup)
{
    QStringList lines = languageLines(QStringLiteral("<b>L%1</b>"));
    lines[27] = QStringLiteral("<img src=\"nowhere.png\"> <a href=\"x\">open</a>");
    WriteBytes(path("Vcelng.txt"), TextFileBytes(lines));
    start();
    for (QLabel *label : form->findChildren<QLabel *>()) {
        // Only labels without a pixmap whose text Qt might read as rich are checked, and each of
        // those must be plain text.
        if (label->pixmap().isNull() && Qt::mightBeRichText(label->text()))
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
    // A tip that holds a line's markup shows it.
    for (const auto &[holder, tip] : ToolTipsUnder(form.get())) {
        // ShownAsToolTip strips markup only when Qt reads the tip as rich, so a "<b>" left in the
        // shown text means the tip shows it literally.
        if (tip.contains(QStringLiteral("<b>")))
            EXPECT_TRUE(ShownAsToolTip(tip).contains(QStringLiteral("<b>")))
                << holder.toStdString() << ": " << tip.toStdString();
    }
    EXPECT_EQ(ToolTipShownAt(form->BitBtn1, form->BitBtn1->rect().center()), lines[27]);
    EXPECT_EQ(ToolTipShownAt(form->BitBtn2, form->BitBtn2->rect().center()), QStringLiteral("<b>L28</b>"));
}

TEST_F(SayloaderTest, PortDialogKeepsAPortThatCannotBeOpened)
{
    start();
    QString panel;
    {
        // The dialog edits the window's port and reports the port panel's text through the
        // callback.
        voice::TFormCOMPortSetup dialog(form->ComPort1, [&](const QString &text) { panel = text; });
        dialog.OpenErrorText = QStringLiteral("busy");
        dialog.setWindowTitle(QStringLiteral("Выбор COM порта"));
        // Another port object holds the emulator's line open, so the dialog's own open fails.
        TComPort holder;
        holder.Port = device.PortName();
        holder.Open();
        dialog.ComComboBox1->SetText(QString::fromStdString(device.PortName()));
        dialog.show();
        dialog.Button1Click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("busy"));
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Выбор COM порта"));
        // The failed choice sets the port panel to NC and keeps the dialog open.
        EXPECT_EQ(panel, QStringLiteral("NC"));
        EXPECT_TRUE(dialog.isVisible());
        holder.Close();
        // With the line free again, OK succeeds and closes the dialog.
        dialog.Button1Click();
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(form->ComPort1.Port, device.PortName());
    EXPECT_EQ(panel, QString::fromStdString(device.PortName()));
    // The dialog only tried the port: the window's port is set but left closed.
    EXPECT_FALSE(form->ComPort1.Connected());
}

// "default.vce" that start-up refused is the user's set still: it is kept
// under a backup name or, when that fails, not written over. Anything there
// that is no file is left as it is. The close says that it could not save.
TEST_F(SayloaderTest, WhatStandsInPlaceOfTheDefaultFileIsNeverLost)
{
    start();
    importInto(1, wavFile("one.wav", 4000, 7));
    form->close();
    QByteArray damaged = ReadBytes(path("default.vce"));
    damaged[1000] = char(damaged[1000] ^ 0x10);

    // The shared cases of things other than an accepted file in place of "default.vce", plus one
    // where no backup name is free.
    std::vector<NotAFile> cases = NotAFileCases();
    cases.push_back({"a refused file whose every backup name is taken (the first by a folder)",
                     [&](const QByteArray &name) {
                         WriteBytes(QString::fromLatin1(name), damaged);
                         for (int number = 1; number <= kLastBackupNumber; ++number)
                             WriteBytes(BackupName(QString::fromLatin1(name), number), "older backup");
                         // The first backup name is taken by a directory rather than a file.
                         return ::mkdir((name + ".bak").constData(), 0700) == 0;
                     }});
    int n = 0;
    for (const NotAFile &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a directory of its own, so none of them sees another's leftovers.
        const QString caseDir = dir_.filePath(QStringLiteral("case%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(caseDir));
        ASSERT_TRUE(QDir::setCurrent(caseDir));
        ASSERT_TRUE(c.make("default.vce"));
        // Kinds are noted before start, to show that the close changes the kind of neither name.
        const mode_t kind = KindOf("default.vce");
        const mode_t backupKind = KindOf("default.vce.bak");
        start();
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(form->Bank.UsedSamples(), 0u);
        importInto(3, wavFile("three.wav", 500, 11)); // the set is changed
        form->close();
        ASSERT_EQ(boxes.size(), 1u); // the close says that it could not save
        EXPECT_EQ(boxes[0].text, VoiceFileSaveFailedMessage());
        EXPECT_EQ(boxes[0].caption, VoiceFileSaveCaption());
        EXPECT_EQ(boxes[0].flags, unsigned(MB_OK | MB_ICONWARNING));
        boxes.clear();
        EXPECT_EQ(KindOf("default.vce"), kind);
        EXPECT_EQ(KindOf("default.vce.bak"), backupKind);
        // Where a regular file stood, its bytes are unchanged: it was not written over.
        if (kind == S_IFREG)
            EXPECT_EQ(ReadBytes(QStringLiteral("default.vce")), damaged);
        // The settings are written even though the set could not be.
        EXPECT_TRUE(QFile::exists(QStringLiteral("sld.cfg")));
    }
}

// A start directory whose name is not UTF-8 (here "Проект" in Windows-1251):
// the set in force and the settings are read from it and written back to it.
TEST_F(SayloaderTest, StartDirectoryNamedInAnotherCodePage)
{
    start();
    importInto(2, wavFile("two.wav", 12345, 5));
    form->ComPort1.Port = "COM5";
    form->close();

    // A folder named by the Windows-1251 bytes of a Cyrillic word, which are not UTF-8. Once it is
    // entered it is the working directory, so plain names below resolve inside it.
    const RawDirectory folder(dir_.path(), ToCp1251(QStringLiteral("Проект")));
    ASSERT_TRUE(folder.Entered());
    // The files written above are moved in with ::rename on raw bytes, so the folder's name is
    // never decoded.
    for (const char *name : {"default.vce", "sld.cfg"})
        ASSERT_EQ(::rename(QFile::encodeName(path(name)).constData(), (folder.Path() + '/' + name).constData()), 0)
            << name;

    start();
    EXPECT_EQ(form->Bank.Slot(2).Count, 12345u);
    EXPECT_EQ(portAfterStart, "COM5");
    // Event 2 is deleted and event 4 imported, so the next start shows whether the close wrote
    // into this folder.
    form->ComboBoxEvents->setCurrentIndex(2);
    form->BitBtn2Click();
    importInto(4, wavFile("four.wav", 321, 6));
    form->ComPort1.Port = "COM6";
    form->close();

    start();
    EXPECT_EQ(form->Bank.Slot(2).Count, 0u);
    EXPECT_EQ(form->Bank.Slot(4).Count, 321u);
    EXPECT_EQ(portAfterStart, "COM6");
    // An accepted file gets no backup here either.
    EXPECT_FALSE(QFile::exists(QStringLiteral("default.vce.bak")));
    form->close();

    // A refused "default.vce" there is kept aside as well.
    QByteArray damaged = ReadBytes(QStringLiteral("default.vce"));
    // One flipped bit in the set makes start-up refuse it.
    damaged[100] = char(damaged[100] ^ 1);
    WriteBytes(QStringLiteral("default.vce"), damaged);
    start();
    EXPECT_EQ(form->Bank.UsedSamples(), 0u);
    form->close();
    // The backup holds the damaged bytes, and the rewritten file loads.
    EXPECT_EQ(ReadBytes(QStringLiteral("default.vce.bak")), damaged);
    std::vector<std::uint8_t> image(kVoiceImageSize);
    EXPECT_EQ(LoadVoiceFile("default.vce", VoiceImageSpan(image.data(), kVoiceImageSize)), vfOk);
    // Nothing went to a folder of the decoded name.
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.vce"), QStringLiteral("*.cfg")}, QDir::Files).size(), 0);
}

// Keys right after start reach the event list, never a speed button: Space
// there once cleared the whole voice memory.
TEST_F(SayloaderTest, SpaceRightAfterStartClearsNothing)
{
    start();
    importInto(0, wavFile("zero.wav", 800, 12));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // A null widget lets QTest send the keys to whatever has focus, which is where a real key
    // press would go.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Space);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Escape);
    EXPECT_EQ(form->Bank.Slot(0).Count, 800u);
    // None of the speed buttons may take focus, so a key can never press one.
    for (QToolButton *button : {form->SpeedButton7, form->SpeedButton2, form->SpeedButton3, form->SpeedButton6,
                                form->SpeedButton8, form->SpeedButton9})
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
}

// Hints are tool tips: resting on a menu item or a speed button leaves the
// status panels in view. The version panel holds every version text whole.
TEST_F(SayloaderTest, StatusPanelsStayAndHoldTheirTexts)
{
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (QAction *action : form->findChildren<QAction *>()) {
        // No action may put a message in the status bar, since a message would hide the panels.
        action->showStatusText(form.get());
        EXPECT_TRUE(form->statusBar()->currentMessage().isEmpty()) << action->objectName().toStdString();
    }
    for (QToolButton *button : {form->SpeedButton7, form->SpeedButton6}) {
        // Resting on a speed button must not post a message either.
        QTest::mouseMove(button);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->statusBar()->currentMessage().isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(form->StatusBar1[1]->isVisible());

    QStringList versions = voice::AcceptedVersions();
    versions << QStringLiteral("--------.--.--"); // no controller answered
    QLabel *panel = form->StatusBar1[2];
    // Every accepted version, and the blank text too, must fit the version panel's width.
    for (const QString &text : versions)
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(text), panel->contentsRect().width()) << text.toStdString();
    // All four panels lie whole inside the window at its designed width.
    form->adjustSize();
    QCoreApplication::processEvents();
    // adjustSize gives the designed width of 561 pixels.
    EXPECT_EQ(form->width(), 561);
    // Each panel's right edge, mapped into the window, lies within the window's width.
    for (QLabel *each : form->StatusBar1)
        EXPECT_LE(each->mapTo(form.get(), QPoint(each->width(), 0)).x(), form->width())
            << each->objectName().toStdString();
}

TEST_F(SayloaderTest, NamedLabelsShowPlainText)
{
    // Status panels show file names, others language-file texts: never markup.
    start();
    for (QLabel *label : form->findChildren<QLabel *>()) {
        // Unnamed labels and labels with a pixmap are skipped here.
        if (label->objectName().isEmpty() || !label->pixmap().isNull())
            continue;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}
