/*
 * Guards a data folder against a second instance in two ways: an exclusive non-blocking flock on a
 * lock file in the canonical folder, and a per-user local socket named from a hash of that folder.
 * A later start uses the socket to ask the running instance to raise its window. Claim takes the
 * lock, then Listen opens the server. A raise request that comes before SetRaise waits in
 * raiseWaiting_ until a callback is set.
 */
#include "app/ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vessant::ui {
namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kLockFileName[] = "Vessant3.lock";
constexpr int kRetryMs = 50;

// Tries the full canonical form first, which needs the folder to exist. It then tries
// weakly_canonical for a path with a missing tail, and last a purely lexical cleanup, so the
// spellings of one existing folder give one name.
std::filesystem::path CanonicalFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(folder, error);
    if (error)
        canonical = std::filesystem::weakly_canonical(folder, error);
    if (error)
        canonical = folder.lexically_normal();
    return canonical;
}

} // namespace

CInstanceChecker::CInstanceChecker(const std::filesystem::path& dataFolder, QObject* parent)
    : QObject(parent) {
    const std::filesystem::path folder = CanonicalFolder(dataFolder);
    lockFile_ = folder / kLockFileName;
    const QByteArray key = QByteArray::fromStdString(folder.string());
    // The name joins the user id and the first 12 hex digits of the path's SHA-1; uid 1000 gives
    // "Vessant3-1000-" followed by twelve hex digits.
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(12);
    name_ = QStringLiteral("Vessant3-%1-%2").arg(static_cast<qulonglong>(::getuid())).arg(QString::fromLatin1(hash));
}

CInstanceChecker::~CInstanceChecker() {
    // The server goes first, so a start that finds the lock free never finds our socket.
    delete server_;
    server_ = nullptr;
    if (lockFd_ >= 0)
        ::close(lockFd_); // releases the lock
}

bool CInstanceChecker::Claim() {
    if (lockFd_ >= 0)
        return true;
    // O_NOFOLLOW makes the open fail when the lock path is a symbolic link, and a failed open
    // falls back to asking a running instance. LOCK_NB makes a held lock fail at once instead of
    // waiting.
    const int fd = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        lockFd_ = fd;
    } else if (PreviousInstanceRaised(0)) {
        return false;
    }
    return Listen();
}

bool CInstanceChecker::Listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // With the lock held, a socket of that name is one a crashed run left behind.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_))
            return lockFd_ >= 0; // the lock still guards the folder
    }
    // Each request gets "ok" back once the raise has run or been deferred; PreviousInstanceRaised
    // waits for that answer.
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                const QByteArray request = socket->readAll();
                if (request.contains("raise")) {
                    if (raise_)
                        raise_();
                    else
                        raiseWaiting_ = true;
                }
                socket->write("ok\n");
                socket->flush();
            });
        }
    });
    return true;
}

void CInstanceChecker::SetRaise(std::function<void()> raise) {
    raise_ = std::move(raise);
    if (raiseWaiting_ && raise_) {
        raiseWaiting_ = false;
        raise_();
    }
}

bool CInstanceChecker::PreviousInstanceRaised(int timeoutMs) const {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (socket.waitForConnected(std::max(timeoutMs, kRetryMs))) {
            socket.write(kRaiseRequest);
            if (!socket.waitForBytesWritten(timeoutMs))
                return false;
            // The first instance answers once it has handled the request.
            socket.waitForReadyRead(timeoutMs);
            socket.disconnectFromServer();
            return true;
        }
        // With the default 1000 ms, attempts repeat every 50 ms until one more wait would pass the
        // timeout.
        if (waited.elapsed() + kRetryMs > timeoutMs)
            return false;
        QThread::msleep(kRetryMs);
    }
}

bool CInstanceChecker::Publish(std::function<void()> raise) {
    if (!server_ && !Claim())
        return false;
    SetRaise(std::move(raise));
    return true;
}

} // namespace vessant::ui
