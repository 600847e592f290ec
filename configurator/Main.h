#pragma once

#include "configimage/ZMVConfigImage.h"
#include "configurator/Texts.h"
#include "link/ControllerRecords.h"
#include "operations/DeviceWindow.h"
#include "operations/LiveOperations.h"
#include "operations/LiveWindow.h"
#include "platform/ComPort.h"
#include "platform/SystemClose.h"
#include "platform/WidgetStatus.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QSlider;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zmv::configurator {

class ClockPage;
class ConnectionPage;
class GeneralPage;
class HiddenPanel;
class InputPage;
class InputsPage;
class OutputPage;
class OutputsPage;
class PagePanel;
class PageStack;
class PerimeterPage;
class PowerPage;
class ProfilePage;
class ProfilesPage;
class ScenarioPage;
class StatusPage;
class SysParPage;
class ConfigFileActions;
class PageBindings;

// The main window of the configuration program: its frame (menu, tool bar,
// page tree, status bar), its texts, the page panels and the configuration
// image; its file actions and files are ConfigFileActions'. It lends itself
// to the device operations as their DeviceWindow, and its pages' live
// widgets to the live display as its LiveWindow; its device handlers hand
// over to the operations it is given.
class TForm1 : public QMainWindow,
               public operations::DeviceWindow,
               public operations::LiveWindow,
               public SystemClosable {
    Q_OBJECT
public:
    // Constructs the window and runs its start-up (FormCreate).
    explicit TForm1(QWidget *owner = nullptr);
    ~TForm1() override;

    // --- Frame ---------------------------------------------------------------
    QAction *FileNew1, *FileOpen1, *FileSave1, *N7;
    QAction *ComPortConfig, *Programm, *ReadConf, *CompareConf, *ReadIMEICode, *Reconfigurate, *Reset, *FactoryConfig,
        *Abaut;
    QToolBar *ToolBar1;
    QTreeWidget *TreeView1;
    QLabel *TMPLabel;
    QTimer *Timer2;
    TComPort ComPort1;

    QString StatusPanelText(int panel) const override;
    void SetStatusPanelText(int panel, const QString &text) override;

    // --- Configuration, texts and state ------------------------------------------
    config::ZMVConfigImage ZMVConfigImage;
    FormTexts Texts;
    std::array<QString, kAcceptedVersionCount> AcceptedVersions;
    QString StartDir;
    int PreviousPage = -1;
    std::uint8_t EditingControllerTime = 0;
    QString ControllerTimeText;

    std::array<QCheckBox *, 16> ProfileInputUsed{};
    std::array<QSlider *, 16> ProfileInputHiBar{}, ProfileInputLoBar{};
    std::array<QLabel *, 16> ProfileInputHiLabel{}, ProfileInputLoLabel{};

    // --- Pages ----------------------------------------------------------------
    StatusPage *Panel10;
    GeneralPage *Panel1;
    ConnectionPage *Panel5;
    ClockPage *Panel2;
    PowerPage *Panel3;
    PerimeterPage *PanelPerimeters;
    InputsPage *Panel7;
    InputPage *Panel6;
    OutputsPage *Panel8;
    OutputPage *Panel9;
    ScenarioPage *Panel12;
    ProfilesPage *PanelProfileMain;
    ProfilePage *PanelProfile;
    SysParPage *Panel11;
    std::array<HiddenPanel *, 6> HiddenPanels{};

    // The panel of a page (0..51).
    PagePanel *PanelOf(int page) const;
    // The absolute index of the selected node (0..51), -1 before start-up.
    int TreePage() const override;
    // Selects the node of a page; the page switch runs.
    void SelectPage(int page) override;
    QTreeWidgetItem *Node(int page) const;

    // --- Handlers ---------------------------------------------------------------
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    void N7Click();
    // A close asked by the system waits for the device actions to come back
    // (where the close button's is refused) and dismisses a dialog in front.
    void CloseAtSystemRequest() override;
    void SaveWithoutWindow() override;
    void TreeView1Change();
    void StorePage(int page) override;
    void LoadPage(int page) override;
    void ComPort1AfterOpen();
    void Timer2Timer();
    void ShowDeviceInfo(const DeviceIdent &ident);
    bool IsModelSupported();
    bool IsVersionSupported();
    void DisableControls() override;
    void EnableControls() override;
    void LoadLanguageFile();
    int SaveConfigFile(const QString &fileName);
    int LoadConfigFile(const QString &fileName);
    int SaveProgramSettings();
    int LoadProgramSettings();
    // The live display of the input and perimeter pages.
    void UpdateSensorValueLabels() override;
    void UpdateSensorStateColor(bool validReading) override;
    void AddTouchKey(const QString &key) override;
    const operations::LiveWidgets &Widgets() const override { return liveWidgets_; }
    bool ControllerTimeBeingEdited() const override { return EditingControllerTime != 0; }

    // --- Device operations --------------------------------------------------------
    // The operations the device handlers run; the window starts without any
    // and its device actions then do nothing.
    void SetOperations(std::unique_ptr<operations::DeviceOperations> operations);

    // What the operations use of the window.
    config::ZMVConfigImage &Image() override { return ZMVConfigImage; }
    TComPort &Port() override { return ComPort1; }
    QStringList LinkMessages() const override { return Texts.LinkMessages; }
    QStringList GsmStateMessages() const override { return Texts.GsmStateMessages; }
    QStringList AcceptedVersionList() const override;
    operations::IdentificationLabels Identification() override;
    operations::OperationOutcome &Outcome() override { return outcome_; }
    bool ClearModesMemoryRequested() const override;
    void StartPollerTimer(int milliseconds) override;
    bool StopPollerTimer() override;
    QWidget *DialogOwner() override { return this; }
    QString ComPortCaption() const override { return Texts.ComPortCaption; }
    QString ComPortOpenErrorText() const override { return Texts.ComPortOpenErrorText; }
    operations::LiveDisplay &Live() override { return *live_; }
    // The live display the poller shows its readings on.
    void SetLiveDisplay(std::unique_ptr<operations::LiveDisplay> live);
    StatusLabel &Status(operations::StatusTarget target) override;
    ProgressBar &Progress(operations::StatusTarget target) override;
    void Repaint() override;

    void FileNew1Execute();
    void FileOpen1Execute();
    void FileSave1Execute();
    void AbautExecute();
    void ProgrammExecute();
    void ReadConfExecute();
    void CompareConfExecute();
    void ReconfigurateExecute();
    void ResetExecute();
    void FactoryConfigExecute();
    void ReadIMEICodeExecute();
    void ComPortConfigExecute();

    // Live commands of the status page (tag: the output or input, 0-based).
    void Button4Click(int tag);
    void Button5Click(int tag);
    void Button18Click();
    void Button19Click();
    void Button20Click();
    void Button22Click();
    void Button25Click(int tag);
    // The clock page.
    void MaskEditContrCurTimeEnter();
    void MaskEditContrCurTimeExit();
    void Button3Click();
    void Button2MouseDown();
    // The support mail and the system parameters page.
    void Button21Click();
    void BitBtnReadSysParClick();
    void BitBtnProgSysParClick();

    // The six device actions that the system parameters page holds off
    // while it is shown.
    void SetPageDeviceActionsEnabled(bool enabled);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class PageTable;

    void buildActions();
    void buildMenu();
    void buildToolBar();
    void buildClient();
    void buildProfileRows();
    void buildTree();
    void buildKeyTable();
    void fillGeneratedLists();
    void fillStatusTestLists();
    void probePort();
    // The live widgets of the pages and the panels no page shows, the live
    // display on them, and the live buttons' connections.
    void buildLiveDisplay();
    void connectLiveControls();
    bool eventFilter(QObject *watched, QEvent *event) override;

    PageStack *pages_ = nullptr;
    std::array<QLabel *, 4> statusPanels_{};
    QList<QTreeWidgetItem *> nodes_;
    std::unique_ptr<PageBindings> bindings_;
    std::unique_ptr<ConfigFileActions> files_;
    std::unique_ptr<operations::DeviceOperations> operations_;
    std::unique_ptr<operations::LiveDisplay> live_;
    operations::LiveOperations *liveOperations_ = nullptr; // the operations', when they have them
    operations::LiveWidgets liveWidgets_;
    std::unique_ptr<QLabelStatus> actionStatus_, sysParStatus_, hiddenStatus_;
    std::unique_ptr<QProgressBarProgress> actionProgress_, sysParProgress_;
    operations::OperationOutcome outcome_;
    bool closing_ = false;
    bool systemClose_ = false; // the system asked for the close
};

} // namespace zmv::configurator
