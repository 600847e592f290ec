#include "configurator/Main.h"

#include "configurator/PageStack.h"

#include "configimage/Configuration.h"
#include "configurator/Abaut.h"
#include "configurator/ConfigFileActions.h"
#include "configurator/Controls.h"
#include "configurator/LanguageFile.h"
#include "configurator/NodeToolTips.h"
#include "configurator/PageBindings.h"
#include "configurator/PageScrollArea.h"
#include "configurator/PageTable.h"
#include "configurator/pages/Pages.h"
#include "operations/Identification.h"
#include "operations/PageLiveDisplay.h"
#include "platform/Dialogs.h"
#include "platform/FileIo.h"
#include "platform/Labels.h"
#include "platform/Thread.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace zmv::configurator {

using namespace ui;

namespace {

QAction *makeAction(QObject *owner, const char *name, const QString &caption, const QString &hint,
                    const QKeySequence &shortcut = {})
{
    auto *action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    // Hints are tool tips only: a status tip would cover the status panels.
    action->setToolTip(hint.isEmpty() ? caption : hint);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

// A menu entry of its own that runs an action and follows its enabled state,
// so that a language file can give it another caption than the action's.
// It displays the action's short cut, which stays the action's: the entry's
// copy acts only while the open menu has the focus.
QAction *addMenuItem(QMenu *menu, const char *name, QAction *action, const QString &caption)
{
    auto *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(action->shortcut());
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setEnabled(action->isEnabled());
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
    return item;
}

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

constexpr int kTreeWidth = 209;
constexpr int kSplitterWidth = 3;
constexpr int kClientWidth = 925;
constexpr int kClientHeight = 554;

} // namespace


// Construction -----------------------------------------------------------------

TForm1::TForm1(QWidget *owner) : QMainWindow(owner)
{
    setObjectName(QStringLiteral("Form1"));
    // The window's controls share one small font, as designed.
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    buildActions();
    buildMenu();
    buildToolBar();
    buildClient();
    buildLiveDisplay();
    connectLiveControls();

    TMPLabel = Label(this, "TMPLabel", QStringLiteral("-"));
    TMPLabel->hide();
    actionStatus_ = std::make_unique<QLabelStatus>(Panel10->ActionName);
    sysParStatus_ = std::make_unique<QLabelStatus>(Panel11->LabelSysParMsg);
    hiddenStatus_ = std::make_unique<QLabelStatus>(TMPLabel);
    actionProgress_ = std::make_unique<QProgressBarProgress>(Panel10->ProgressBar1);
    sysParProgress_ = std::make_unique<QProgressBarProgress>(Panel11->ProgressBarSysPar);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    // A coarse timer may fire 5 % early: a restarting controller gets its
    // whole wait.
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, [this] {
        UiOperation::WhenIdle(Timer2, [window = QPointer<TForm1>(this)] {
            if (window)
                window->Timer2Timer();
        });
    });
    TComPort::ApplyConfiguratorSettings(ComPort1);
    ComPort1.OnAfterOpen = [this] {
        if (HandOver::IsUiThread()) {
            ComPort1AfterOpen();
            return;
        }
        // A link transaction opened the port: the modem lines are raised on
        // its thread, the status bar is the user-interface thread's.
        ComPort1.SetDTR(true);
        ComPort1.SetRTS(true);
        const QString name = QString::fromStdString(ComPort1.Port);
        HandOver::Run([this, name] { SetStatusPanelText(1, name); });
    };

    // The bindings, the files and the live display; the factory image, the
    // accepted versions, the texts and the profile page's rows.
    bindings_ = std::make_unique<PageBindings>(*this);
    files_ = std::make_unique<ConfigFileActions>(*this);
    live_ = std::make_unique<operations::PageLiveDisplay>(*this);
    config::BuildFactoryImage(ZMVConfigImage);
    for (int i = 0; i < kAcceptedVersionCount; ++i)
        AcceptedVersions[i] = configurator::AcceptedVersions()[i];
    ControllerTimeText.clear();
    EditingControllerTime = 0;
    Panel5->ComboBoxLang->addItem(QStringLiteral("Korvex"));
    Texts = BuiltInFormTexts();
    buildProfileRows();

    FormCreate();
    Timer2->start();
}

TForm1::~TForm1()
{
    // The poller reads the window while it runs: it ends before the window.
    operations_.reset();
}

void TForm1::SetOperations(std::unique_ptr<operations::DeviceOperations> operations)
{
    operations_ = std::move(operations);
    liveOperations_ = dynamic_cast<operations::LiveOperations *>(operations_.get());
}

void TForm1::SetLiveDisplay(std::unique_ptr<operations::LiveDisplay> live)
{
    live_ = live ? std::move(live) : std::make_unique<operations::PageLiveDisplay>(*this);
}

QStringList TForm1::AcceptedVersionList() const
{
    return QStringList(AcceptedVersions.begin(), AcceptedVersions.end());
}

operations::IdentificationLabels TForm1::Identification()
{
    StatusPage *p = Panel10;
    return {p->iDeviceNameLabel,  p->iModificationLabel, p->iHardVerLabel,     p->iSoftVerLabel, p->iDateLabel,
            p->iLabelCountryCode, p->iLabelDevSN,        p->iLabelDevSNLocked, p->iGSMIMEILabel, p->iBLLabel};
}

bool TForm1::ClearModesMemoryRequested() const
{
    return Panel10->CheckBoxClearSaveArea->isChecked();
}

void TForm1::StartPollerTimer(int milliseconds)
{
    Timer2->setInterval(milliseconds);
    Timer2->start();
}

bool TForm1::StopPollerTimer()
{
    const bool pending = Timer2->isActive();
    Timer2->stop();
    return pending;
}

void TForm1::ShowDeviceInfo(const DeviceIdent &ident)
{
    operations::ShowDeviceInfo(*this, ident);
}

bool TForm1::IsModelSupported()
{
    return operations::IsModelSupported(*this);
}

bool TForm1::IsVersionSupported()
{
    return operations::IsVersionSupported(*this);
}

StatusLabel &TForm1::Status(operations::StatusTarget target)
{
    switch (target) {
    case operations::StatusTarget::ActionName: return *actionStatus_;
    case operations::StatusTarget::SysParMsg: return *sysParStatus_;
    case operations::StatusTarget::Hidden: break;
    }
    return *hiddenStatus_;
}

ProgressBar &TForm1::Progress(operations::StatusTarget target)
{
    return target == operations::StatusTarget::SysParMsg ? *sysParProgress_ : *actionProgress_;
}

void TForm1::Repaint()
{
    repaint();
}

void TForm1::buildActions()
{
    FileNew1 = makeAction(this, "FileNew1", QStringLiteral("Установить стандартную конфигурацию"),
                          QStringLiteral("Установить стандартную конфигурацию"));
    FileNew1->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    FileOpen1 = makeAction(this, "FileOpen1", QStringLiteral("Открыть файл конфигурации..."),
                           QStringLiteral("Открыть файл конфигурации"));
    FileOpen1->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    FileSave1 = makeAction(this, "FileSave1", QStringLiteral("Сохранить текущую конфигурацию в файл..."),
                           QStringLiteral("Сохранить текущую конфигурацию в файл"));
    FileSave1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    N7 = makeAction(this, "N7", QStringLiteral("Закрыть"), QString());
    ComPortConfig = makeAction(this, "ComPortConfig", QStringLiteral("COM порт..."),
                               QStringLiteral("Настройка COM порта"));
    Programm = makeAction(this, "Programm", QStringLiteral("Программировать"),
                          QStringLiteral("Загрузить конфигурацию в контроллер и перезапустить"), Qt::Key_F5);
    Programm->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    ReadConf = makeAction(this, "ReadConf", QStringLiteral("Считать"),
                          QStringLiteral("Считать конфигурацию контроллера"), Qt::Key_F6);
    ReadConf->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    CompareConf = makeAction(this, "CompareConf", QStringLiteral("Сравнить"),
                             QStringLiteral("Сравнить текущую конфигурацию с конфигурацией контроллера"), Qt::Key_F7);
    CompareConf->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ReadIMEICode = makeAction(this, "ReadIMEICode", QStringLiteral("ReadIMEICode"), QString(), Qt::Key_F10);
    Reconfigurate = makeAction(this, "Reconfigurate", QStringLiteral("Реконфигурировать"),
                               QStringLiteral("Загрузить конфигурацию в контроллер, без перезапуска"), Qt::Key_F8);
    Reconfigurate->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Reset = makeAction(this, "Reset", QStringLiteral("Перезапустить"), QStringLiteral("Перезапустить контроллер"),
                       Qt::Key_F9);
    Reset->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    FactoryConfig = makeAction(this, "FactoryConfig", QStringLiteral("Восстановить заводскую конфигурацию"), QString());
    Abaut = makeAction(this, "Abaut", QStringLiteral("О программе..."), QString());

    connect(FileNew1, &QAction::triggered, this, &TForm1::FileNew1Execute);
    connect(FileOpen1, &QAction::triggered, this, &TForm1::FileOpen1Execute);
    connect(FileSave1, &QAction::triggered, this, &TForm1::FileSave1Execute);
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    connect(ComPortConfig, &QAction::triggered, this, &TForm1::ComPortConfigExecute);
    connect(Programm, &QAction::triggered, this, &TForm1::ProgrammExecute);
    connect(ReadConf, &QAction::triggered, this, &TForm1::ReadConfExecute);
    connect(CompareConf, &QAction::triggered, this, &TForm1::CompareConfExecute);
    connect(ReadIMEICode, &QAction::triggered, this, &TForm1::ReadIMEICodeExecute);
    connect(Reconfigurate, &QAction::triggered, this, &TForm1::ReconfigurateExecute);
    connect(Reset, &QAction::triggered, this, &TForm1::ResetExecute);
    connect(FactoryConfig, &QAction::triggered, this, &TForm1::FactoryConfigExecute);
    connect(Abaut, &QAction::triggered, this, &TForm1::AbautExecute);
    // Short cuts work wherever the focus is in the window.
    addActions({FileNew1, FileOpen1, FileSave1, ComPortConfig, Programm, ReadConf, CompareConf, ReadIMEICode,
                Reconfigurate, Reset, FactoryConfig, Abaut});
}

void TForm1::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = addMenu(bar, "N1", QStringLiteral("Файл"));
    addMenuItem(file, "N13", FileNew1, QStringLiteral("Установить стандартную конфигурацию"));
    addMenuItem(file, "N2", FileOpen1, QStringLiteral("Открыть файл конфигурации..."));
    addMenuItem(file, "N3", FileSave1, QStringLiteral("Сохранить текущую конфигурацию в файл..."));
    file->addSeparator();
    file->addAction(N7);
    QMenu *settings = addMenu(bar, "N8", QStringLiteral("Настройка"));
    addMenuItem(settings, "COMPortSetup", ComPortConfig, QStringLiteral("COM порт..."));
    QMenu *controller = addMenu(bar, "N9", QStringLiteral("Контроллер"));
    addMenuItem(controller, "N10", Programm, QStringLiteral("Программировать"));
    addMenuItem(controller, "N11", ReadConf, QStringLiteral("Считать конфигурацию"));
    addMenuItem(controller, "N12", CompareConf, QStringLiteral("Сравнить конфигурацию"));
    controller->addSeparator();
    addMenuItem(controller, "ReadIMEICode1", ReadIMEICode, QStringLiteral("Считать IMEI контроллера в буфер обмена"));
    controller->addSeparator();
    addMenuItem(controller, "Reconfigurate1", Reconfigurate, QStringLiteral("Реконфигурировать"));
    addMenuItem(controller, "Reset1", Reset, QStringLiteral("Перезапустить (Системный сброс)"));
    addMenuItem(controller, "N5", FactoryConfig, QStringLiteral("Восстановить заводскую конфигурацию"));
    QMenu *help = addMenu(bar, "N14", QStringLiteral("?"));
    addMenuItem(help, "N15", Abaut, QStringLiteral("О программе..."));
}

void TForm1::buildToolBar()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(33);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    struct Tool {
        const char *name;
        QAction *action;
        bool wide;
    } tools[] = {
        // clang-format off
        {"SpeedButton7", FileNew1, false},     {"SpeedButton2", FileOpen1, false},
        {"SpeedButton3", FileSave1, false},    {"SpeedButton6", Programm, true},
        {"SpeedButton8", ReadConf, true},      {"SpeedButton1", CompareConf, true},
        {"SpeedButton4", Reconfigurate, true}, {"SpeedButton9", Reset, true},
        // clang-format on
    };
    for (const Tool &tool : tools) {
        if (tool.action == Programm)
            ToolBar1->addSeparator();
        auto *button = new QToolButton(ToolBar1);
        button->setObjectName(QLatin1String(tool.name));
        button->setDefaultAction(tool.action);
        button->setAutoRaise(true);
        // Speed buttons never hold the focus: a key meant for the tree or a
        // page must not run "Новый" or a device action.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(tool.wide ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        if (tool.wide)
            button->setMinimumWidth(110);
        ToolBar1->addWidget(button);
    }
}

void TForm1::buildClient()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    auto *layout = new QHBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TreeView1 = new QTreeWidget(client);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setFixedWidth(kTreeWidth);
    TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeView1->header()->setStretchLastSection(false);
    new NodeToolTips(TreeView1);
    layout->addWidget(TreeView1);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current)
            TreeView1Change();
    });
    // Collapsing the branch that holds the selected node selects the
    // collapsed node, and its page is shown.
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *collapsed) {
        for (QTreeWidgetItem *item = TreeView1->currentItem(); item; item = item->parent()) {
            if (item->parent() == collapsed) {
                TreeView1->setCurrentItem(collapsed);
                return;
            }
        }
    });

    // The splitter between tree and pages never moves: a fixed gap.
    auto *splitter = new QFrame(client);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setFixedWidth(kSplitterWidth);
    layout->addWidget(splitter);

    auto *scroll = new PageScrollArea(client);
    QWidget *area = scroll->Area();
    pages_ = new PageStack(area);
    layout->addWidget(scroll, 1);

    Panel10 = new StatusPage(area);
    Panel1 = new GeneralPage(area);
    Panel5 = new ConnectionPage(area);
    Panel2 = new ClockPage(area);
    Panel3 = new PowerPage(area);
    PanelPerimeters = new PerimeterPage(area);
    Panel7 = new InputsPage(area);
    Panel6 = new InputPage(area);
    Panel8 = new OutputsPage(area);
    Panel9 = new OutputPage(area);
    Panel12 = new ScenarioPage(area);
    PanelProfileMain = new ProfilesPage(area);
    PanelProfile = new ProfilePage(area);
    Panel11 = new SysParPage(area);
    for (PagePanel *panel :
         std::initializer_list<PagePanel *>{Panel10, Panel1, Panel5, Panel2, Panel3, PanelPerimeters, Panel7, Panel6,
                                            Panel8, Panel9, Panel12, PanelProfileMain, PanelProfile, Panel11})
        pages_->addWidget(panel);
    HiddenPanels = {
        new HiddenPanel("PanelControlPhones", QStringLiteral("Управляющие телефоны"), area),
        new HiddenPanel("PanelGPRSSharedPAr", QStringLiteral("Общие параметры GPRS"), area),
        new HiddenPanel("PanelServersPar", QStringLiteral("Сервер 1"), area),
        new HiddenPanel("PanelRegistrator", QStringLiteral("Регистратор"), area),
        new HiddenPanel("PanelNavigation", QStringLiteral("GPS приемник"), area),
        new ArmInPanel(area),
    };
    setCentralWidget(client);

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    const int widths[4] = {500, 60, 100, 250};
    for (int i = 0; i < 4; ++i) {
        QLabel *panel = PlainLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // The last panel takes what the window leaves.
        if (i == 3)
            panel->setMinimumWidth(0);
        else
            panel->setFixedWidth(widths[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText); // file names, link texts
        if (i == 1 || i == 2)
            panel->setAlignment(Qt::AlignCenter);
        bar->addWidget(panel, i == 3 ? 1 : 0);
        statusPanels_[i] = panel;
    }
    statusPanels_[1]->setText(QStringLiteral("NC"));
}

void TForm1::buildProfileRows()
{
    PanelProfile->CreateProfileInputRows(&ZMVConfigImage);
    ProfileInputUsed = PanelProfile->ProfileInputUsed;
    ProfileInputHiBar = PanelProfile->ProfileInputHiBar;
    ProfileInputLoBar = PanelProfile->ProfileInputLoBar;
    ProfileInputHiLabel = PanelProfile->ProfileInputHiLabel;
    ProfileInputLoLabel = PanelProfile->ProfileInputLoLabel;
}

// Start-up -----------------------------------------------------------------------

void TForm1::FormCreate()
{
    // The program directory.
    StartDir = StartDirectory();

    // The window's caption.
    setWindowTitle(MainWindowCaption());

    // The page tree.
    buildTree();
    Node(0)->setText(0, QStringLiteral("GSM контроллер ") + QStringLiteral("ZMV640"));

    // The scheduler grid.
    Panel2->BuildSchedulerGrid(Texts.ActionNames);

    // Connection and status page texts.
    Panel5->CheckBoxMaskDArm[0]->setText(QStringLiteral("ОХРАНА 1"));
    Panel5->CheckBoxMaskSArm[0]->setText(QStringLiteral("ОХРАНА 1"));
    Panel5->CheckBoxMaskDDisarm[0]->setText(QStringLiteral("НАБЛЮДЕНИЕ 1"));
    Panel5->CheckBoxMaskSDisarm[0]->setText(QStringLiteral("НАБЛЮДЕНИЕ 1"));
    Panel10->GroupBoxPerimetersInfo->show();
    Panel10->ComboBoxSelectedPerim->setCurrentIndex(0);
    if (Panel5->ComboBoxIncomungCallAction->count() > 3)
        Panel5->ComboBoxIncomungCallAction->removeItem(3);
    // The inputs page's supply list refreshes the incoming-call hint as well.
    connect(Panel7->ComboBoxPortPwrSensAllOn, &QComboBox::currentIndexChanged, Panel5,
            &ConnectionPage::ComboBoxIncomungCallActionChange);

    // The perimeter key table.
    buildKeyTable();

    // Expand the tree and show the status page.
    TreeView1->expandAll();
    SelectPage(0);
    TreeView1->setFocus(); // the arrow keys move through the pages at once

    // Generated item lists.
    fillGeneratedLists();

    // The language file.
    LoadLanguageFile();

    // The status page's test lists.
    fillStatusTestLists();

    // The program settings: the port, "COM1" when the file gives none.
    if (LoadProgramSettings() != 0)
        ComPort1.Port = "COM1";

    // "default.cnt" into area 1 of the image, the factory area 1 when it is
    // refused.
    files_->LoadConfigurationInForce();
    SetStatusPanelText(0, QStringLiteral("default.cnt"));

    // One probe of the port: the status bar shows its name or "NC".
    probePort();

    // The designed client area below the menu: the window fits a 1024 x 768
    // screen with its frame.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

void TForm1::buildTree()
{
    TreeView1->clear();
    nodes_.clear();
    QList<QTreeWidgetItem *> parents;
    for (const TreeLine &line : ParseTreeText(BuiltInTreeText())) {
        while (parents.size() > line.Level)
            parents.removeLast();
        QTreeWidgetItem *item = parents.isEmpty() ? new QTreeWidgetItem(TreeView1)
                                                  : new QTreeWidgetItem(parents.last());
        item->setText(0, line.Text);
        item->setData(0, Qt::UserRole, int(nodes_.size()));
        nodes_.append(item);
        parents.append(item);
    }
}

void TForm1::buildKeyTable()
{
    // The table carries its header, widths and numbers from its page; here
    // its check boxes are placed over the rows in view.
    PanelPerimeters->resize(kPageWidth, kPageHeight);
    if (PanelPerimeters->layout())
        PanelPerimeters->layout()->activate();
    PanelPerimeters->PlaceKeyCheckBoxes();
}

void TForm1::fillGeneratedLists()
{
    auto fill = [](QComboBox *box, const QStringList &items) {
        box->clear();
        box->addItems(items);
    };
    fill(Panel5->ComboBoxOnLineTime, OnLineTimeItems());
    fill(Panel5->ComboBoxDialTranspWaitTime, TransportWaitTimeItems());
    fill(Panel5->ComboBoxSMSTranspWaitTime, TransportWaitTimeItems());
    fill(Panel3->ComboBoxPowerSignAverTime, PowerAverageTimeItems());
    fill(Panel3->ComboBoxRecoveryTime, RecoveryTimeItems());
    fill(Panel6->ComboBoxDelayTime, DelayTimeItems());
    fill(Panel1->ComboBoxOutdatedMsgTime, OutdatedMsgTimeItems());
    fill(Panel2->ComboBoxTimeZone, TimeZoneItems());
}

void TForm1::fillStatusTestLists()
{
    QComboBox *out = Panel10->ComboBoxTestOut;
    out->clear();
    out->addItems(Texts.OutputNames);
    out->setCurrentIndex(0);
    QComboBox *scen = Panel10->ComboBoxTestScen;
    for (int i = 0; i < 14 && i + 3 < Texts.ReactionNames.size(); ++i) {
        if (i < scen->count())
            scen->setItemText(i, Texts.ReactionNames[i + 3]);
        else
            scen->addItem(Texts.ReactionNames[i + 3]);
    }
    scen->setCurrentIndex(0);
}

void TForm1::probePort()
{
    // No message: the panel says "NC".
    SetStatusPanelText(1, ComPort1.Probe() ? QString::fromStdString(ComPort1.Port) : QStringLiteral("NC"));
}

void TForm1::LoadLanguageFile()
{
    // A file that is missing, unreadable or not one of ours changes nothing.
    if (const std::optional<QStringList> lines = ReadLanguageFile(QStringLiteral("lng.txt")))
        ApplyLanguage(*this, Texts, *lines);
}

// Frame handlers ---------------------------------------------------------------------

QString TForm1::StatusPanelText(int panel) const
{
    return statusPanels_.at(panel)->text();
}

void TForm1::SetStatusPanelText(int panel, const QString &text)
{
    statusPanels_.at(panel)->setText(text);
}

void TForm1::ComPort1AfterOpen()
{
    SetStatusPanelText(1, QString::fromStdString(ComPort1.Port));
    ComPort1.SetDTR(true);
    ComPort1.SetRTS(true);
}

void TForm1::Timer2Timer()
{
    Timer2->stop();
    if (operations_)
        operations_->StartPoller();
    EnableControls();
}

void TForm1::DisableControls()
{
    for (QAction *action : {Programm, ReadConf, CompareConf, FactoryConfig, Reset, Reconfigurate, FileOpen1, FileSave1,
                            FileNew1, ComPortConfig})
        action->setEnabled(false);
}

void TForm1::EnableControls()
{
    for (QAction *action : {Programm, ReadConf, CompareConf, FactoryConfig, Reset, Reconfigurate, FileOpen1, FileSave1,
                            FileNew1, ComPortConfig})
        action->setEnabled(true);
    if (systemClose_)
        QTimer::singleShot(0, this, [this] { CloseAtSystemRequest(); });
}

void TForm1::N7Click()
{
    close();
}

bool TForm1::FormCloseQuery()
{
    return ComPortConfig->isEnabled();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // While the device actions are off (every operation but those of the
    // system-parameters page, and the restart wait) the window stays. The
    // system's request waits for them to come back (EnableControls).
    if (!FormCloseQuery()) {
        event->ignore();
        if (systemClose_)
            statusBar()->showMessage(ClosesAfterOperationText());
        return;
    }
    if (UiOperation::Running()) {
        // An operation of a page leaves the actions on. Never close from
        // inside its wait for a transfer: ask again afterwards, and say so
        // meanwhile.
        event->ignore();
        statusBar()->showMessage(ClosesAfterOperationText());
        UiOperation::WhenIdle(this, [window = QPointer<TForm1>(this)] {
            if (window)
                window->close();
        });
        return;
    }
    if (!closing_) {
        closing_ = true;
        FormClose();
    }
    event->accept();
}

void TForm1::FormClose()
{
    SaveProgramSettings();
    StorePage(TreePage());
    if (!files_->SaveConfigurationInForce())
        files_->ShowSaveFailure(systemClose_);
}

void TForm1::CloseAtSystemRequest()
{
    systemClose_ = true;
    // A dialog in front waits for a user who may not be there; it goes as
    // its Escape key would make it go. The factory reset's countdown stays:
    // the device actions are off until the reset has ended.
    if (FormCloseQuery() && !UiOperation::Running() && DismissModalWindow()) {
        QTimer::singleShot(0, this, [this] { CloseAtSystemRequest(); });
        return;
    }
    close();
}

void TForm1::SaveWithoutWindow()
{
    systemClose_ = true;
    if (!closing_) {
        closing_ = true;
        FormClose();
    }
}

// Pages ------------------------------------------------------------------------------

QTreeWidgetItem *TForm1::Node(int page) const
{
    return page >= 0 && page < nodes_.size() ? nodes_[page] : nullptr;
}

int TForm1::TreePage() const
{
    QTreeWidgetItem *item = TreeView1->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void TForm1::SelectPage(int page)
{
    if (QTreeWidgetItem *item = Node(page))
        TreeView1->setCurrentItem(item);
}

PagePanel *TForm1::PanelOf(int page) const
{
    const PageTable::Row *row = PageTable::Of(page);
    return row ? row->panel(*this) : nullptr;
}

void TForm1::StorePage(int page)
{
    bindings_->Store(page);
}

void TForm1::LoadPage(int page)
{
    bindings_->Load(page);
}

void TForm1::UpdateSensorValueLabels()
{
    Panel6->UpdateSensorValueLabels();
}

void TForm1::UpdateSensorStateColor(bool validReading)
{
    Panel6->UpdateSensorStateColor(validReading);
}

void TForm1::AddTouchKey(const QString &key)
{
    PanelPerimeters->AddTouchKey(key, Texts);
}

int TForm1::SaveConfigFile(const QString &fileName)
{
    return files_->SaveConfigFile(fileName);
}

int TForm1::LoadConfigFile(const QString &fileName)
{
    return files_->LoadConfigFile(fileName);
}

int TForm1::SaveProgramSettings()
{
    return files_->SaveProgramSettings();
}

int TForm1::LoadProgramSettings()
{
    return files_->LoadProgramSettings();
}

void TForm1::TreeView1Change()
{
    const int p = TreePage();
    const PageTable::Row *row = PageTable::Of(p);
    if (!row)
        return;

    // Leave the old page: its controls go into the image. The system
    // parameters page gives back the device actions it held.
    if (PreviousPage == config::page::SystemParams)
        SetPageDeviceActionsEnabled(true);
    StorePage(PreviousPage);

    // Enter the new page: title, preparation, load, panel.
    PagePanel *panel = row->panel(*this);
    if (!row->titleAfterPreparation && panel->Title)
        panel->Title->setText(Node(p)->text(0));
    if (row->prepare)
        row->prepare(*this, p);
    if (row->titleAfterPreparation && panel->Title)
        panel->Title->setText(Node(p)->text(0));
    LoadPage(p);
    pages_->setCurrentWidget(panel);
    if (row->kind == config::PageKind::Perimeter)
        PanelPerimeters->PlaceKeyCheckBoxes();
    panel->raise();

    PreviousPage = p;

    // The analog value display of the input page follows every switch.
    UpdateSensorValueLabels();
}

void TForm1::SetPageDeviceActionsEnabled(bool enabled)
{
    for (QAction *action : {Programm, ReadConf, CompareConf, Reconfigurate, Reset, FactoryConfig})
        action->setEnabled(enabled);
}

// About box and device actions ---------------------------------------------------------

void TForm1::AbautExecute()
{
    auto *box = new TAboutBox(this, this);
    box->setWindowTitle(Texts.AboutCaption);
    box->DeviceVersionsCaption = Texts.AboutVersionsCaption;
    ShowModal(*box);
    delete box;
}

// The device handlers hand over to the operations.
// clang-format off
void TForm1::ProgrammExecute() { if (operations_) operations_->Program(); }
void TForm1::ReadConfExecute() { if (operations_) operations_->Read(); }
void TForm1::CompareConfExecute() { if (operations_) operations_->Compare(); }
void TForm1::ReconfigurateExecute() { if (operations_) operations_->Reconfigure(); }
void TForm1::ResetExecute() { if (operations_) operations_->Restart(); }
// clang-format on
void TForm1::FactoryConfigExecute()
{
    if (!operations_)
        return;
    // A controller without a password takes the factory configuration at
    // once, and the editor's is gone with it: nothing without a yes.
    if (MessageBox(this,
                   QStringLiteral("Конфигурация контроллера и текущая конфигурация будут заменены заводской.\n"
                                  "Продолжить?"),
                   QStringLiteral("Восстановить заводскую конфигурацию"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    operations_->FactoryReset();
}
// clang-format off
void TForm1::ReadIMEICodeExecute() { if (operations_) operations_->ReadImei(); }
void TForm1::ComPortConfigExecute() { if (operations_) operations_->ChoosePort(); }
// clang-format on

// File actions ---------------------------------------------------------------------------

void TForm1::FileNew1Execute()
{
    if (MessageBox(this, QStringLiteral("Текущая конфигурация будет заменена стандартной.\nПродолжить?"),
                   QStringLiteral("Установить стандартную конфигурацию"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    files_->New();
}

void TForm1::FileOpen1Execute()
{
    files_->Open();
}

void TForm1::FileSave1Execute()
{
    files_->Save();
}

} // namespace zmv::configurator
