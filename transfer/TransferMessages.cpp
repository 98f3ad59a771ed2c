/*
 * Gives the transfer program its texts, its icon, its message boxes and its modal dialogs. The
 * last two can be routed through replaceable hooks. The hooks are function-local statics, so they
 * exist on first use from any caller. While a hook holds a function, ShowTransferMessage or
 * RunTransferModal hands its work to it and opens no Qt window. This lets tests record messages
 * and answer dialogs. Setting an empty function brings back the real boxes.
 */
#include "transfer/TransferMessages.h"

#include "text/TextTable.h"

#include <QDialog>
#include <QMessageBox>
#include <QDirIterator>
#include <QFile>

// The icon set is compiled into this static library: naming its initialiser keeps it
// linked into the program (the macro cannot stand in a namespace).
static void InitTransferIconSet() { Q_INIT_RESOURCE(org_vessant3_DataCarry); }

namespace vessant::transfer {
namespace {

std::function<void(MessageKind, const QString&, const QString&)>& MessageHook() {
    static std::function<void(MessageKind, const QString&, const QString&)> hook;
    return hook;
}

std::function<int(QDialog&)>& ModalHook() {
    static std::function<int(QDialog&)> hook;
    return hook;
}

} // namespace

QString TransferText(int resourceId) { return Q(TextOfResource(resourceId)); }

// The static's initialiser runs the resource initialiser once, on the first call only.
QIcon TransferIcon() {
    // Drawn from packaging/org.vessant3.DataCarry.svg at build time, one folder a size.
    static const bool initialised = (InitTransferIconSet(), true);
    (void)initialised;
    QIcon icon;
    // Each subfolder of :/icons holds one size. A folder without the png is skipped, so the icon
    // carries only the sizes compiled in.
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Dirs);
    while (sizes.hasNext()) {
        const QString file = sizes.next() + QStringLiteral("/org.vessant3.DataCarry.png");
        if (QFile::exists(file))
            icon.addFile(file);
    }
    return icon;
}

void ShowTransferMessage(QWidget* parent, MessageKind kind, const QString& caption, const QString& text) {
    // A set hook takes the message in place of any box, and the parent widget is not passed to it.
    if (MessageHook()) {
        MessageHook()(kind, caption, text);
        return;
    }
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(parent, caption, text);
        break;
    case MessageKind::Warning:
        QMessageBox::warning(parent, caption, text);
        break;
    case MessageKind::Error:
        QMessageBox::critical(parent, caption, text);
        break;
    }
}

int RunTransferModal(QDialog& dialog) {
    if (ModalHook())
        return ModalHook()(dialog);
    // exec blocks until the dialog closes and returns its result code.
    return dialog.exec();
}

void SetTransferMessageHook(std::function<void(MessageKind, const QString&, const QString&)> hook) {
    MessageHook() = std::move(hook);
}

void SetTransferModalHook(std::function<int(QDialog&)> hook) { ModalHook() = std::move(hook); }

} // namespace vessant::transfer
