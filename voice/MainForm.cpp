/*
 * Builds the main window: the constructor creates the actions, menus, tool buttons and controls,
 * then lets a language file, when one is read, replace the default captions. FormCreate then loads
 * the port setting and the default voice set into Bank. Bank's image is the form that files use:
 * loads fill the image and then UnpackImage, while saves and the close call PackImage first, and
 * each change to the bank ends in ShowFragmentInfo. The program, read and compare operations get
 * the window as a VoiceDeviceWindow. A close waits for a running operation, then saves the
 * settings and writes the voice set in force to default.vce.
 */
#include "voice/MainForm.h"

#include "link/LinkMessages.h"
#include "platform/Dialogs.h"
#include "platform/FileIo.h"
#include "platform/Labels.h"
#include "platform/Thread.h"
#include "platform/ToolTips.h"
#include "voice/Abaut.h"
#include "voice/ComPortSetup.h"
#include "voice/FragmentInfo.h"
#include "voice/VoiceEvents.h"
#include "voice/VoiceFile.h"
#include "voice/VoiceLanguageFile.h"
#include "voice/VoiceSettingsFile.h"
#include "voice/VoiceTransfer.h"
#include "voice/WavImport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zmv::voice {
namespace {

// Makes a tool button that carries the action, so clicks, text, icon and enabled state follow it.
// Buttons with text sit beside their icon and are at least 150 px wide.
QToolButton *toolButton(QToolBar *bar, QAction *action, const char *name, bool withText)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    // Because each button mirrors its action's enabled state, setControlsEnabled only has to
    // switch the actions.
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // Speed buttons never hold the focus: a Space meant for the event list
    // must not clear the voice memory.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(withText ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    if (withText)
        button->setMinimumWidth(150);
    bar->addWidget(button);
    return button;
}

QLabel *namedLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = PlainLabel(parent, text);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

// actionStatus_ and transferProgress_ start empty and are bound once buildControls has created
// ActionName and ProgressBar2.
TForm1::TForm1(QWidget *owner) : QMainWindow(owner), actionStatus_(nullptr), transferProgress_(nullptr)
{
    setObjectName(QStringLiteral("Form1"));
    TComPort::ApplySayloaderSettings(ComPort1);
    // These lambdas capture this; the destructor clears them so the port cannot call into a
    // destroyed form.
    ComPort1.OnAfterOpen = [this] { ComPort1AfterOpen(); };
    ComPort1.OnAfterClose = [this] { ComPort1AfterClose(); };

    buildMenusAndActions();
    buildControls();
    // These wrappers need the widgets, so they can only be bound after buildControls.
    actionStatus_ = QLabelStatus(ActionName);
    transferProgress_ = QProgressBarProgress(ProgressBar2);

    setWindowTitle(QStringLiteral("Программатор голосовых сообщений ZMV640"));
    // The default event names go in first; LoadLanguageFile can only rename items that already
    // exist, up to kVoiceEventCount of them.
    ComboBoxEvents->clear();
    ComboBoxEvents->addItems(DefaultVoiceEventNames());
    FreeText = DefaultFreeText();
    UsedText = DefaultUsedText();
    SecondsText = DefaultSecondsText();
    AboutCaption = QStringLiteral("О программе");
    LinkMessages = link::DefaultLinkMessages();
    ComPortCaption = QStringLiteral("Выбор COM порта");
    ComPortOpenErrorText = QStringLiteral(
        "Не возможно открыть указанный COM порт, возможно он занят другим приложением.");
    // This runs after every widget, action and default text exists, because it overwrites them.
    // When no file is read, the defaults stay.
    LoadLanguageFile();
    ComboBoxEvents->setCurrentIndex(0);
    // This shows the first event for whatever Bank holds at this point; FormCreate fills the bank
    // later and calls this again.
    ShowFragmentInfo();
}

TForm1::~TForm1()
{
    // The form is gone after this, so the port's callbacks must no longer reach it.
    ComPort1.OnAfterOpen = nullptr;
    ComPort1.OnAfterClose = nullptr;
}

// Each action is created and connected once, then shared by the menus and the tool bar. The
// N-named items are the same action objects, so renaming one in LoadLanguageFile changes the menu
// and the tool button together.
void TForm1::buildMenusAndActions()
{
    QStyle *style = QApplication::style();
    // Creates an action owned by the window. Its tool tip is the hint, or the text itself when no
    // hint is given, as for Abaut.
    auto action = [this](const QString &text, const char *name, const QString &hint = {}) {
        auto *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        // Hints are tool tips only: a status tip would cover the status
        // panels.
        a->setToolTip(hint.isEmpty() ? text : hint);
        return a;
    };
    FileOpen1 = action(QStringLiteral("Открыть файл голосовых сообщений..."), "FileOpen1",
                       QStringLiteral("Открыть файл голосовых сообщений"));
    FileOpen1->setIcon(style->standardIcon(QStyle::SP_DialogOpenButton));
    FileSave1 = action(QStringLiteral("Сохранить голосовые сообщения в файл..."), "FileSave1",
                       QStringLiteral("Сохранить голосовые сообщения в файл"));
    FileSave1->setIcon(style->standardIcon(QStyle::SP_DialogSaveButton));
    FileNew1 = action(QStringLiteral("Очистить память"), "FileNew1",
                      QStringLiteral("Очистить память голосовых сообщений"));
    FileNew1->setIcon(style->standardIcon(QStyle::SP_FileIcon));
    Programm = action(QStringLiteral("Программировать"), "Programm",
                      QStringLiteral("Загрузить звуковые сообщения в контроллер"));
    Programm->setIcon(style->standardIcon(QStyle::SP_ArrowUp));
    ReadConf = action(QStringLiteral("Считать"), "ReadConf",
                      QStringLiteral("Считать звуковые сообщения из контроллера"));
    ReadConf->setIcon(style->standardIcon(QStyle::SP_ArrowDown));
    CompareConf = action(QStringLiteral("Сравнить"), "CompareConf",
                         QStringLiteral("Сравнить текущую конфигурацию с конфигурацией контроллера"));
    CompareConf->setIcon(style->standardIcon(QStyle::SP_FileDialogContentsView));
    ComPortConfig = action(QStringLiteral("COM порт..."), "ComPortConfig", QStringLiteral("Настройка COM порта"));
    Abaut = action(QStringLiteral("О программе..."), "Abaut");

    connect(FileOpen1, &QAction::triggered, this, &TForm1::FileOpen1Execute);
    connect(FileSave1, &QAction::triggered, this, &TForm1::FileSave1Execute);
    connect(FileNew1, &QAction::triggered, this, &TForm1::FileNew1Execute);
    connect(Programm, &QAction::triggered, this, &TForm1::ProgrammExecute);
    connect(ReadConf, &QAction::triggered, this, &TForm1::ReadConfExecute);
    connect(CompareConf, &QAction::triggered, this, &TForm1::CompareConfExecute);
    connect(ComPortConfig, &QAction::triggered, this, &TForm1::ComPortConfigExecute);
    connect(Abaut, &QAction::triggered, this, &TForm1::AbautExecute);

    // The menu items show their actions; N7 closes the window.
    N1 = menuBar()->addMenu(QStringLiteral("Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    // These are aliases, not copies: N13, N2 and N3 are FileNew1, FileOpen1 and FileSave1.
    N13 = FileNew1;
    N2 = FileOpen1;
    N3 = FileSave1;
    N1->addAction(N13);
    N1->addAction(N2);
    N1->addAction(N3);
    N1->addSeparator();
    // N7 is the one menu item with its own action. The "Alt+F4" is only part of its caption; no
    // shortcut is set here.
    N7 = N1->addAction(QStringLiteral("Закрыть          Alt+F4"));
    N7->setObjectName(QStringLiteral("N7"));
    // N7Click calls close(), so this path also goes through closeEvent and its wait for a running
    // operation.
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    N8 = menuBar()->addMenu(QStringLiteral("Настройка"));
    N8->setObjectName(QStringLiteral("N8"));
    COM1 = ComPortConfig;
    N8->addAction(COM1);
    N9 = menuBar()->addMenu(QStringLiteral("Контроллер"));
    N9->setObjectName(QStringLiteral("N9"));
    N10 = Programm;
    N11 = ReadConf;
    N12 = CompareConf;
    N9->addAction(N10);
    N9->addAction(N11);
    N9->addAction(N12);
    N14 = menuBar()->addMenu(QStringLiteral("?"));
    N14->setObjectName(QStringLiteral("N14"));
    N15 = Abaut;
    N14->addAction(N15);

    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    // The file buttons show only their icon; the three device buttons show text as well.
    SpeedButton7 = toolButton(ToolBar1, FileNew1, "SpeedButton7", false);
    SpeedButton2 = toolButton(ToolBar1, FileOpen1, "SpeedButton2", false);
    SpeedButton3 = toolButton(ToolBar1, FileSave1, "SpeedButton3", false);
    ToolBar1->addSeparator();
    SpeedButton6 = toolButton(ToolBar1, Programm, "SpeedButton6", true);
    SpeedButton8 = toolButton(ToolBar1, ReadConf, "SpeedButton8", true);
    SpeedButton9 = toolButton(ToolBar1, CompareConf, "SpeedButton9", true);
    // The compare button gets its own tool tip over the action's. LoadLanguageFile later switches
    // tool tips off for all three device buttons.
    SpeedButton9->setToolTip(QStringLiteral("Сравнить настоящие звуковые сообщения с сообщениями контроллера"));
}

// Stacks the event group, the memory group, the transfer bar and the action caption vertically. It
// also creates a hidden identification group and four status panels: file name, port, version, and
// a last panel that stretches.
void TForm1::buildControls()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);

    GroupBox1 = new QGroupBox(QStringLiteral(" Звуковые сообщения "), central);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label11 = namedLabel(QStringLiteral("Событие"), "Label11", GroupBox1);
    ComboBoxEvents = new QComboBox(GroupBox1);
    ComboBoxEvents->setObjectName(QStringLiteral("ComboBoxEvents"));
    ComboBoxEvents->setMaxVisibleItems(16);
    ComboBoxEvents->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The signal also fires while the constructor fills the list. ShowFragmentInfo copes with this
    // because it treats index -1 as slot 0.
    connect(ComboBoxEvents, &QComboBox::currentIndexChanged, this, [this] { ComboBoxEventsChange(); });
    BitBtn1 = new QPushButton(QStringLiteral("Открыть"), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Загрузить новый звуковой фрагмент"));
    BitBtn1->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    BitBtn2 = new QPushButton(QStringLiteral("Удалить"), GroupBox1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Удалить звуковой фрагмент"));
    BitBtn2->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogDiscardButton));
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    Label1 = namedLabel(QStringLiteral("Продолжительность звукового фрагмента"), "Label1", GroupBox1);
    EditFragmentTime = new QLineEdit(GroupBox1);
    EditFragmentTime->setObjectName(QStringLiteral("EditFragmentTime"));
    // The duration is worked out from Bank by ShowFragmentInfo; the user never types it.
    EditFragmentTime->setReadOnly(true);
    EditFragmentTime->setFixedWidth(110);
    auto *events = new QGridLayout(GroupBox1);
    events->addWidget(Label11, 0, 0);
    events->addWidget(ComboBoxEvents, 0, 1, 1, 4);
    events->addWidget(BitBtn1, 1, 1);
    events->addWidget(BitBtn2, 1, 2);
    events->addWidget(Label1, 2, 1, 1, 3);
    events->addWidget(EditFragmentTime, 2, 4);
    // Only column 3 stretches, so the buttons stay on the left and the duration box stays on the
    // right edge.
    events->setColumnStretch(3, 1);

    GroupBox2 = new QGroupBox(QStringLiteral(" Память голосовых сообщений "), central);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Label2 = namedLabel(QStringLiteral("Индикатор использования памяти:"), "Label2", GroupBox2);
    ProgressBar1 = new QProgressBar(GroupBox2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // ShowFragmentInfo sets this bar's maximum and value for each slot.
    ProgressBar1->setTextVisible(false);
    Label3 = namedLabel(QString(), "Label3", GroupBox2);
    auto *memory = new QVBoxLayout(GroupBox2);
    memory->addWidget(Label2);
    memory->addWidget(ProgressBar1);
    memory->addWidget(Label3);

    ProgressBar2 = new QProgressBar(central);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setTextVisible(false);
    ProgressBar2->setValue(0);
    ActionName = namedLabel(QString(), "ActionName", central);
    ActionName->setWordWrap(true);
    QFont bold = ActionName->font();
    bold.setBold(true);
    ActionName->setFont(bold);
    // Keeps room for two lines of the word-wrapped caption.
    ActionName->setMinimumHeight(2 * ActionName->fontMetrics().lineSpacing());
    ActionName->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The identification of the last device: kept, never shown.
    GroupBox15 = new QGroupBox(QStringLiteral(" Идентификатор устройства "), central);
    GroupBox15->setObjectName(QStringLiteral("GroupBox15"));
    // The dashes stay until ShowIdentField writes the device's values.
    iDeviceNameLabel = namedLabel(QStringLiteral("- - - - - - - -"), "iDeviceNameLabel", GroupBox15);
    iModificationLabel = namedLabel(QStringLiteral("- - - - - - - -"), "iModificationLabel", GroupBox15);
    iHardVerLabel = namedLabel(QStringLiteral("- - . - -"), "iHardVerLabel", GroupBox15);
    iSoftVerLabel = namedLabel(QStringLiteral("- - . - -"), "iSoftVerLabel", GroupBox15);
    iDateLabel = namedLabel(QStringLiteral("- -  - -  - - - -"), "iDateLabel", GroupBox15);
    iLabelCountryCode = namedLabel(QStringLiteral("- - -"), "iLabelCountryCode", GroupBox15);
    iLabelDevSN = namedLabel(QString(), "iLabelDevSN", GroupBox15);
    iLabelDevSNLocked = namedLabel(QString(), "iLabelDevSNLocked", GroupBox15);
    iGSMIMEILabel = namedLabel(QStringLiteral("- - - - - - - - - - - - - - -"), "iGSMIMEILabel", GroupBox15);
    iBLLabel = namedLabel(QStringLiteral("- - . - -"), "iBLLabel", GroupBox15);
    // While the group is hidden, ShowIdentField still writes its labels.
    GroupBox15->hide();

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(ProgressBar2);
    layout->addWidget(ActionName);
    layout->addStretch(1);

    const int widths[] = {300, 60, 90, 50};
    for (int i = 0; i < 4; ++i) {
        // Panel 0 shows the file name. Panel 1 shows "NC", the port name, or the port name in
        // angle brackets while the port is open. Panel 2 shows the version string.
        StatusBar1[i] = PlainLabel(statusBar());
        StatusBar1[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        StatusBar1[i]->setFrameShape(QFrame::Panel);
        StatusBar1[i]->setFrameShadow(QFrame::Sunken);
        // The unused last panel takes what the window leaves.
        if (i == 3)
            StatusBar1[i]->setMinimumWidth(0);
        else
            StatusBar1[i]->setFixedWidth(widths[i]);
        if (i == 1 || i == 2)
            StatusBar1[i]->setAlignment(Qt::AlignCenter);
        // Only the last panel gets stretch 1, so it takes any extra width.
        statusBar()->addWidget(StatusBar1[i], i == 3 ? 1 : 0);
    }
    statusBar()->setSizeGripEnabled(false);
    // "NC" stays until FormCreate probes the port.
    StatusBar1[1]->setText(QStringLiteral("NC"));
    // The version panel holds every version text whole, the blank one too.
    QStringList versions = AcceptedVersions();
    versions << QStringLiteral("--------.--.--");
    int versionWidth = 0;
    for (const QString &version : versions)
        versionWidth = std::max(versionWidth, StatusBar1[2]->fontMetrics().horizontalAdvance(version));
    // The width is the widest text plus both frames plus 8 px, and never less than 90. For
    // example, a widest text of 120 px with a 1 px frame gives 130.
    const int versionPanelWidth = std::max(widths[2], versionWidth + 2 * StatusBar1[2]->frameWidth() + 8);
    StatusBar1[2]->setFixedWidth(versionPanelWidth);
    // The file name panel gives up the room, so the window keeps its width.
    StatusBar1[0]->setFixedWidth(widths[0] - (versionPanelWidth - widths[2]));

    central->setMinimumWidth(561);
}

// Reads fixed positions of the file's lines: 1, 3 to 14, 16 to 25, 27, 28, 30, 31, 33, from 35 the
// link messages, then the event lines. The list must hold every index used here.
void TForm1::LoadLanguageFile()
{
    const std::optional<QStringList> file = ReadVoiceLanguageFile(QStringLiteral("Vcelng.txt"));
    if (!file)
        return;
    const QStringList &line = *file;
    setWindowTitle(QStringLiteral("ZMV640/ZMV310 ") + line[1]);
    N1->setTitle(line[3]);
    N2->setText(line[4]);
    N3->setText(line[5]);
    N13->setText(line[6]);
    N7->setText(line[7]);
    N8->setTitle(line[8]);
    COM1->setText(line[9]);
    N9->setTitle(line[10]);
    N10->setText(line[11]);
    N11->setText(line[12]);
    N12->setText(line[13]);
    N15->setText(line[14]);
    // The device tool buttons show the new menu captions, without hints.
    for (QToolButton *button : {SpeedButton6, SpeedButton8, SpeedButton9})
        SwitchOffToolTips(button);
    // The group titles get a space on each side, as the default titles have.
    GroupBox1->setTitle(QLatin1Char(' ') + line[16] + QLatin1Char(' '));
    Label11->setText(line[17]);
    Label1->setText(line[18]);
    BitBtn1->setText(line[19]);
    BitBtn2->setText(line[20]);
    GroupBox2->setTitle(QLatin1Char(' ') + line[21] + QLatin1Char(' '));
    Label2->setText(line[22]);
    // These texts are only stored here; the constructor's ShowFragmentInfo after this call uses
    // them.
    UsedText = line[23];
    FreeText = line[24];
    SecondsText = line[25];
    SetPlainToolTip(BitBtn1, line[27]);
    SetPlainToolTip(BitBtn2, line[28]);
    ComPortCaption = line[30];
    ComPortOpenErrorText = line[31];
    AboutCaption = line[33];
    // The lines from 35 on go to LinkMessages, which must already hold kLinkMessageCount entries
    // from DefaultLinkMessages: QStringList's operator[] does not grow the list.
    for (int k = 0; k < link::kLinkMessageCount; ++k)
        LinkMessages[k] = line[35 + k];
    // Stops at whichever is smaller, the combo's item count or kVoiceEventCount.
    // VoiceLanguageEventLine gives the file line for each event.
    for (int event = 0; event < ComboBoxEvents->count() && event < kVoiceEventCount; ++event)
        ComboBoxEvents->setItemText(event, line[VoiceLanguageEventLine(event)]);
}

// Runs after construction. StartDir comes first because the settings path and the default file
// path are built from it. A nonzero result from LoadSettings means no setting was read, and the
// port falls back to "COM2".
void TForm1::FormCreate()
{
    StartDir = StartDirectory();
    if (LoadSettings() != 0)
        ComPort1.Port = "COM2";

    const QString defaultFile = DefaultVoiceFilePath();
    // The file is read straight into Bank's image, and only a vfOk result is unpacked into the
    // bank.
    if (LoadVoiceFile(FilePath(defaultFile), VoiceImageSpan(Bank.Image(), kVoiceImageSize)) == vfOk) {
        Bank.UnpackImage();
    } else {
        // Only a file is the user's set; a folder, a pipe or a device of
        // that name is no business of the program and stays as it is.
        defaultFileRefused_ = QFileInfo(defaultFile).isFile();
        // After a failed load, the image is rebuilt from the cleared bank instead of being left as
        // the load left it.
        Bank.ClearAll();
        Bank.PackImage();
    }
    ShowFragmentInfo();
    // The panel shows the default name even after a failed load, and FileSave1Execute offers this
    // text as the file name.
    StatusBar1[0]->setText(QStringLiteral("default.vce"));
    StatusBar1[1]->setText(QStringLiteral("NC"));

    // A successful probe shows the bare port name; the angle brackets appear only once
    // ComPort1AfterOpen runs.
    StatusBar1[1]->setText(ComPort1.Probe() ? QString::fromStdString(ComPort1.Port) : QStringLiteral("NC"));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A close asked for during a device operation waits for its end (a
    // transfer of the voice memory takes minutes), and says so meanwhile.
    if (UiOperation::Running()) {
        event->ignore();
        statusBar()->showMessage(ClosesAfterOperationText());
        // Once the operation ends, close() runs again and comes back through this check.
        UiOperation::WhenIdle(this, [this] { close(); });
        return;
    }
    // FormClose runs only once, so a later close does not save a second time.
    FormClose();
    event->accept();
}

// Runs once only, guarded by closed_. The settings are saved first, then the voice set. If
// default.vce could not be written, the user is warned, and systemClose_ is passed on to
// ShowWarning.
void TForm1::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    SaveSettings();
    if (!saveVoiceSetInForce())
        ShowWarning(this, VoiceFileSaveFailedMessage(), VoiceFileSaveCaption(), systemClose_);
}

bool TForm1::saveVoiceSetInForce()
{
    const QString defaultFile = DefaultVoiceFilePath();
    // The refused file is set aside only when it was refused at start and still exists.
    if (defaultFileRefused_ && QFileInfo::exists(defaultFile)) {
        // Keep the refused file aside under a free backup name rather than
        // overwrite it unseen (an earlier backup stays); a file that cannot
        // be kept is never overwritten.
        if (SetFileAside(defaultFile).isEmpty())
            return false;
    }
    // Packing first makes the image match the bank as it is now. A SaveVoiceFile result of 0
    // counts as success.
    Bank.PackImage();
    return SaveVoiceFile(FilePath(defaultFile), ConstVoiceImageSpan(Bank.Image(), kVoiceImageSize)) == 0;
}

void TForm1::CloseAtSystemRequest()
{
    // The flag is set before anything else, so FormClose's warning sees that the system asked for
    // the close.
    systemClose_ = true;
    // A dialog in front waits for a user who may not be there; it goes as
    // its Escape key would make it go.
    if (!UiOperation::Running() && DismissModalWindow()) {
        // The close is tried again on the next pass of the event loop, which lets the dismissed
        // dialog's loop return first. This repeats until no dialog is in front. While an operation
        // runs, nothing is dismissed, and closeEvent does the waiting.
        QTimer::singleShot(0, this, [this] { CloseAtSystemRequest(); });
        return;
    }
    close();
}

void TForm1::SaveWithoutWindow()
{
    systemClose_ = true;
    // Saves the settings and the voice set without closing the window; closed_ then stops a later
    // close from saving again.
    FormClose();
}

void TForm1::N7Click()
{
    close();
}

void TForm1::ComboBoxEventsChange()
{
    ShowFragmentInfo();
}

void TForm1::ComPortConfigExecute()
{
    // The dialog gets the port itself and a callback that writes the port state into status panel
    // 1.
    TFormCOMPortSetup dialog(ComPort1, [this](const QString &text) { StatusBar1[1]->setText(text); }, this);
    dialog.setWindowTitle(ComPortCaption);
    dialog.OpenErrorText = ComPortOpenErrorText;
    ShowModal(dialog);
}

void TForm1::AbautExecute()
{
    // The about box gets the window title, which may come from the language file.
    TAboutBox box(windowTitle(), this);
    box.setWindowTitle(AboutCaption);
    ShowModal(box);
}

// The port's events run on the thread that opens or closes it: the status
// bar is changed on the user-interface thread, the modem lines at once.
void TForm1::ComPort1AfterOpen()
{
    // Connected is checked only when the posted code runs, so a port that closed in the meantime
    // is not shown as open.
    HandOver::Run([this] {
        if (ComPort1.Connected())
            StatusBar1[1]->setText(QLatin1Char('<') + QString::fromStdString(ComPort1.Port) + QLatin1Char('>'));
    });
    // DTR and RTS are raised at once on the port's own thread; they are not deferred like the
    // status text.
    ComPort1.SetDTR(true);
    ComPort1.SetRTS(true);
}

void TForm1::ComPort1AfterClose()
{
    // After a close, the panel shows the port name without the brackets.
    HandOver::Run([this] { StatusBar1[1]->setText(QString::fromStdString(ComPort1.Port)); });
}

int TForm1::SaveSettings()
{
    // sld.cfg in StartDir holds the chosen port name.
    return SaveVoiceSettings(StartDir + QStringLiteral("sld.cfg"), ComPort1.Port);
}

int TForm1::LoadSettings()
{
    // Fills ComPort1.Port. A nonzero result makes FormCreate use "COM2".
    return LoadVoiceSettings(StartDir + QStringLiteral("sld.cfg"), ComPort1.Port);
}

// ---- voice files ------------------------------------------------------------

void TForm1::FileNew1Execute()
{
    // The whole set goes, and with it "default.vce" at the close.
    if (MessageBox(this, QStringLiteral("Все звуковые сообщения будут удалены из памяти.\nПродолжить?"),
                   QStringLiteral("Очистить память"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    // Slot 0 is selected before the bank is cleared, and the display is refreshed once the clear
    // is done.
    ComboBoxEvents->setCurrentIndex(0);
    Bank.ClearAll();
    // Packing keeps the image in step with the empty bank, for a save or a transfer that follows.
    Bank.PackImage();
    ShowFragmentInfo();
}

void TForm1::FileOpen1Execute()
{
    FileDialogOptions options;
    options.title = VoiceFileOpenCaption();
    options.filter = QStringLiteral("Файлы голосовых сообщений (*.vce)");
    options.defaultSuffix = QStringLiteral("vce");
    options.directory = StartDir;
    const QString path = GetOpenFileName(this, options);
    if (path.isEmpty())
        return;
    // The image is a working area: a refused file leaves the bank alone.
    const std::uint16_t result = LoadVoiceFile(FilePath(path), VoiceImageSpan(Bank.Image(), kVoiceImageSize));
    if (result != vfOk) {
        MessageBox(this, VoiceFileLoadMessage(result), VoiceFileOpenCaption(), MB_OK | MB_ICONWARNING);
        return;
    }
    // The bank takes the new fragments only after a vfOk load.
    Bank.UnpackImage();
    ShowFragmentInfo();
    // Panel 0 now holds the full path, which the next save offers as its name.
    StatusBar1[0]->setText(path);
}

void TForm1::FileSave1Execute()
{
    FileDialogOptions options;
    options.title = VoiceFileSaveCaption();
    options.filter = QStringLiteral("Файлы голосовых сообщений (*.vce)");
    options.defaultSuffix = QStringLiteral("vce");
    options.directory = StartDir;
    options.fileName = StatusBar1[0]->text();
    // The image is packed before the dialog, so it matches the bank even if the save is then
    // cancelled.
    Bank.PackImage();
    const QString path = GetSaveFileName(this, options);
    if (path.isEmpty())
        return;
    // Only an existing path asks for confirmation; answering "no" drops the save without any
    // message.
    if (QFileInfo::exists(path) &&
        MessageBox(this, VoiceFileReplaceQuestion(), VoiceFileSaveCaption(), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    if (SaveVoiceFile(FilePath(path), ConstVoiceImageSpan(Bank.Image(), kVoiceImageSize)) != 0) {
        MessageBox(this, VoiceFileSaveFailedMessage(), VoiceFileSaveCaption(), MB_OK | MB_ICONWARNING);
        return;
    }
    // Panel 0 changes only after a successful write.
    StatusBar1[0]->setText(path);
}

// ---- fragments ---------------------------------------------------------------

void TForm1::BitBtn1Click()
{
    // Unlike the voice file dialogs, no start folder is set here.
    FileDialogOptions options;
    options.title = QStringLiteral("Открытие файла");
    options.filter = QStringLiteral("Звуковые файлы (*.wav)");
    options.defaultSuffix = QStringLiteral("wav");
    const QString path = GetOpenFileName(this, options);
    if (path.isEmpty())
        return;
    const int slot = ComboBoxEvents->currentIndex();
    const WavImportResult result = ImportWavFile(Bank, static_cast<std::uint8_t>(slot), FilePath(path));
    // Any message from the import is shown, whether or not the slot changed; the display is
    // refreshed only when it did.
    if (result.Message != WavMessage::None)
        MessageBox(this, WavMessageText(result.Message), WavMessageCaption(result.Message), MB_OK | MB_ICONWARNING);
    if (result.SlotChanged)
        ShowFragmentInfo();
}

void TForm1::BitBtn2Click()
{
    // Clears the selected slot straight away, with no confirmation.
    Bank.ClearSlot(static_cast<std::uint8_t>(ComboBoxEvents->currentIndex()));
    ShowFragmentInfo();
}

void TForm1::ShowFragmentInfo()
{
    // While the list is still empty the index is -1, which is treated as slot 0.
    const int slot = std::max(ComboBoxEvents->currentIndex(), 0);
    const FragmentInfo info = GetFragmentInfo(Bank, static_cast<std::uint8_t>(slot));
    EditFragmentTime->setText(FragmentTimeText(info.Count, SecondsText));
    // The bar's maximum is the fixed FragmentInfo::BarMaximum, and its value is the used amount of
    // memory.
    ProgressBar1->setMaximum(static_cast<int>(FragmentInfo::BarMaximum));
    ProgressBar1->setValue(static_cast<int>(info.Used));
    Label3->setText(MemoryUseText(info.Used, info.Free, UsedText, FreeText, SecondsText));
}

// ---- device operations ------------------------------------------------------------

void TForm1::setControlsEnabled(bool enabled)
{
    // Switching the actions also switches the menu items and tool buttons that share them. Abaut
    // and N7 are not in the list, so the about box and the close stay available during an
    // operation.
    for (QAction *action : {Programm, ReadConf, CompareConf, FileOpen1, FileSave1, FileNew1, ComPortConfig})
        action->setEnabled(enabled);
    // The list's type is spelled out because its elements are different widget types, and a braced
    // list would not deduce a common type.
    for (QWidget *control : std::initializer_list<QWidget *>{BitBtn1, BitBtn2, ComboBoxEvents})
        control->setEnabled(enabled);
}

void TForm1::DisableControls()
{
    setControlsEnabled(false);
}

void TForm1::EnableControls()
{
    setControlsEnabled(true);
}

void TForm1::SetActionCaption(const QString &text)
{
    ActionName->setText(text);
}

QString TForm1::ShownVersion() const
{
    // Reads back status panel 2, where ShowVersionString writes.
    return StatusBar1[2]->text();
}

void TForm1::ShowVersionString(const QString &text)
{
    StatusBar1[2]->setText(text);
}

void TForm1::ShowIdentField(IdentField field, const QString &text)
{
    // For a field value outside these cases, label stays null and nothing is written.
    QLabel *label = nullptr;
    switch (field) {
    case IdentField::DeviceName: label = iDeviceNameLabel; break;
    case IdentField::Modification: label = iModificationLabel; break;
    case IdentField::HardwareVersion: label = iHardVerLabel; break;
    case IdentField::FirmwareVersion: label = iSoftVerLabel; break;
    case IdentField::BootVersion: label = iBLLabel; break;
    case IdentField::BuildDate: label = iDateLabel; break;
    case IdentField::CountryCode: label = iLabelCountryCode; break;
    case IdentField::LockedSerial: label = iLabelDevSNLocked; break;
    case IdentField::Imei: label = iGSMIMEILabel; break;
    case IdentField::SerialNumber: label = iLabelDevSN; break;
    }
    if (label)
        label->setText(text);
}

void TForm1::ProgrammExecute()
{
    // The operation works only through the VoiceDeviceWindow overrides of this window: port, bank,
    // status and progress, and the enable and disable calls.
    ProgramVoiceMemory(*this);
}

void TForm1::ReadConfExecute()
{
    ReadVoiceMemory(*this);
}

void TForm1::CompareConfExecute()
{
    CompareVoiceMemory(*this);
}

} // namespace zmv::voice
