#pragma once
// One calendar per data folder. The first start takes an exclusive lock (flock) on a lock
// file in the folder and holds it for the life of the window; from that moment it answers
// on a local socket named after the folder's canonical path, so that a later start, however
// it spells the folder ("dir/", a symbolic link) and however close behind it comes, finds
// it, asks it to come to the front, and ends. Two windows on one folder would each rewrite
// the same files from their own copy, and the last writer would win.

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>

class QLocalServer;

namespace vessant::ui {

class CInstanceChecker : public QObject {
    Q_OBJECT
public:
    // The guard's name for a data folder: the program, the user and the folder's canonical
    // path (the folder should exist, or the name follows its spelling).
    explicit CInstanceChecker(const std::filesystem::path& dataFolder, QObject* parent = nullptr);
    ~CInstanceChecker() override;

    const QString& Name() const { return name_; }
    const std::filesystem::path& LockFile() const { return lockFile_; }

    // Takes the folder's lock and starts answering later starts at once; a request that
    // comes before SetRaise is kept and answered when it is set. False when another
    // instance holds the folder. A lock file that cannot be made (a read-only folder)
    // leaves only the socket to guard the folder, as before there was a lock.
    bool Claim();
    bool Holds() const { return lockFd_ >= 0; }
    // What a later start's request does; runs at once for a request already received.
    void SetRaise(std::function<void()> raise);

    // True when a running instance answered; it has been asked to raise its window. Tries
    // again until the timeout, since the holder of the lock may be a moment from listening.
    bool PreviousInstanceRaised(int timeoutMs = 1000) const;
    // Claims the folder when that is not done yet and sets the raise; false when another
    // instance holds the folder or the socket cannot be opened.
    bool Publish(std::function<void()> raise);

private:
    bool Listen();

    QString name_;
    std::filesystem::path lockFile_;
    int lockFd_ = -1;
    QLocalServer* server_ = nullptr;
    std::function<void()> raise_;
    bool raiseWaiting_ = false;
};

} // namespace vessant::ui
