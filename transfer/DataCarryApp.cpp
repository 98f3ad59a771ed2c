/*
 * Starts the data-transfer program. Arguments that ask for a scripted transfer run it with no
 * window, writing to standard output and error. Otherwise a Qt application is built, and
 * InitInstance may refuse with a message. If it does not, the dialog it made with the settings
 * data folder runs modally. InitInstance must run before Run uses the dialog, since only
 * InitInstance creates it.
 */
#include "transfer/DataCarryApp.h"

#include "app/settings/OptionsStore.h"
#include "transfer/DataCarryDlg.h"
#include "transfer/TransferMessages.h"
#include "transfer/convert/TransferTextIds.h"

#include <QApplication>

#include <iostream>
#include <utility>

namespace vessant::transfer {

CDataCarryApp::CDataCarryApp(RunningCheck isRunning) : isRunning_(std::move(isRunning)) {}

CDataCarryApp::~CDataCarryApp() = default;

bool CDataCarryApp::InitInstance() {
    // A non-empty refusal means a program that must be closed is running, so the message is shown
    // and no dialog is made.
    if (const std::wstring refusal = CloseProgramsMessage(isRunning_); !refusal.empty()) {
        ShowTransferMessage(nullptr, MessageKind::Information, TransferText(kIdProgramName), Q(refusal));
        return false;
    }
    dialog_ = std::make_unique<CDataCarryDlg>(SettingsDataFolderPath());
    return true;
}

int CDataCarryApp::Run(int argc, char** argv) {
    // argv[0], the program path, is left out of the arguments.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (IsScriptedTransfer(arguments))
        return RunScriptedTransfer(arguments, SettingsDataFolderPath(), isRunning_, std::cout, std::cerr);

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vessant3.DataCarry"));
    QApplication::setWindowIcon(TransferIcon());
    // A refusal still ends with exit code 0.
    if (!InitInstance())
        return 0;
    RunTransferModal(*dialog_);
    return 0;
}

} // namespace vessant::transfer
