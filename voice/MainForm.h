#pragma once

// The main window of the voice message programmer: the event list, the WAV
// import, the memory display, the voice files and the three device
// operations over the controller link.

#include "platform/ComPort.h"
#include "platform/SystemClose.h"
#include "platform/WidgetStatus.h"
#include "voice/VoiceDeviceWindow.h"
#include "voice/Voicebank.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace zmv::voice {

class TForm1 : public QMainWindow, public VoiceDeviceWindow, public SystemClosable {
    Q_OBJECT
public:
    explicit TForm1(QWidget *owner = nullptr);
    ~TForm1() override;

    // Texts of the form, replaceable by the language file.
    QStringList LinkMessages;
    QString FreeText;
    QString UsedText;
    QString SecondsText;
    QString ComPortCaption;
    QString ComPortOpenErrorText;
    QString AboutCaption;

    VoiceBank Bank;
    QString StartDir; // with a trailing "/"
    TComPort ComPort1;

    // Components.
    QToolBar *ToolBar1;
    QToolButton *SpeedButton7, *SpeedButton2, *SpeedButton3, *SpeedButton6, *SpeedButton8, *SpeedButton9;
    QGroupBox *GroupBox1;
    QLabel *Label11;
    QComboBox *ComboBoxEvents;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QLabel *Label1;
    QLineEdit *EditFragmentTime;
    QGroupBox *GroupBox2;
    QLabel *Label2;
    QProgressBar *ProgressBar1;
    QLabel *Label3;
    QProgressBar *ProgressBar2;
    QLabel *ActionName;
    std::array<QLabel *, 4> StatusBar1;
    QGroupBox *GroupBox15;
    QLabel *iDeviceNameLabel, *iModificationLabel, *iHardVerLabel, *iSoftVerLabel, *iDateLabel, *iLabelCountryCode,
        *iLabelDevSN, *iLabelDevSNLocked, *iGSMIMEILabel, *iBLLabel;
    QMenu *N1, *N8, *N9, *N14;
    QAction *N13, *N2, *N3, *N7, *COM1, *N10, *N11, *N12, *N15;
    QAction *FileOpen1, *FileSave1, *FileNew1, *Programm, *ReadConf, *CompareConf, *ComPortConfig, *Abaut;

    // Start-up after construction, and the handlers.
    void FormCreate();
    void FormClose();
    void N7Click();
    // A close asked by the system dismisses a dialog in front and, as every
    // close, waits for a transfer under way.
    void CloseAtSystemRequest() override;
    void SaveWithoutWindow() override;
    void ComboBoxEventsChange();
    void ComPortConfigExecute();
    void AbautExecute();
    void ComPort1AfterOpen();
    void ComPort1AfterClose();
    void FileNew1Execute();
    void FileOpen1Execute();
    void FileSave1Execute();
    void BitBtn1Click();
    void BitBtn2Click();
    void ProgrammExecute();
    void ReadConfExecute();
    void CompareConfExecute();

    void ShowFragmentInfo() override;
    void DisableControls() override;
    void EnableControls() override;
    void LoadLanguageFile();
    int SaveSettings();
    int LoadSettings();

    QString DefaultVoiceFilePath() const { return StartDir + QStringLiteral("default.vce"); }

    // What the device operations use of the window (VoiceDeviceWindow).
    VoiceBank &Voices() override { return Bank; }
    TComPort &Port() override { return ComPort1; }
    const QStringList &LinkTexts() const override { return LinkMessages; }
    StatusLabel &ActionStatus() override { return actionStatus_; }
    ProgressBar &TransferProgress() override { return transferProgress_; }
    void SetActionCaption(const QString &text) override;
    QString ShownVersion() const override;
    void ShowIdentField(IdentField field, const QString &text) override;
    void ShowVersionString(const QString &text) override;
    void Repaint() override { repaint(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenusAndActions();
    void buildControls();
    void setControlsEnabled(bool enabled);
    // "default.vce" as the close writes it; false when it was not written.
    bool saveVoiceSetInForce();

    QLabelStatus actionStatus_;
    QProgressBarProgress transferProgress_;
    bool closed_ = false;
    bool systemClose_ = false; // the system asked for the close
    // "default.vce" was there at start but refused: it is kept aside before
    // the close writes the set in force over it.
    bool defaultFileRefused_ = false;
};

} // namespace zmv::voice
