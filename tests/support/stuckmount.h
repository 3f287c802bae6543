#pragma once

#include <QByteArray>
#include <QString>

namespace brelwick_test
{
// A FUSE mount whose server never answers, as a network share whose server has gone: every call that reaches it
// (a stat, a listing, a statvfs) blocks, killably, for as long as the mount stands. Mount it only inside a
// mount namespace of its own (startInPrivateMounts), where no other process of the machine can run into it.
class StuckMount
{
public:
    StuckMount() = default;
    // Ends the connection, so the calls blocked on it fail, and takes the mount away.
    ~StuckMount();
    StuckMount(const StuckMount &) = delete;
    StuckMount &operator=(const StuckMount &) = delete;

    // Mounts over `folder` (which must exist) with the file-system type "fuse.<subtype>". False, with the
    // reason, where FUSE cannot be mounted.
    bool mount(const QString &folder, const QString &subtype, QString *why);
    void release();

private:
    int m_fd = -1;
    QString m_folder;
};

// A child that cannot mount what it needs ends with this exit code, after a line "cannot mount: <reason>".
constexpr int kCannotMountExitCode = 77;

// Outcome of a child run by runSignalledInPrivateMounts.
struct PrivateMountChild
{
    QString skipped;    // why it could not run here; empty when it ran
    bool ready = false; // it said it was ready, and got the signal
    bool ended = false; // it ended by itself in time, after the signal
    bool normalExit = false;
    int exitCode = -1;
    QByteArray output;
};

// Runs `testFunction` of this test program in a child process of its own mount namespace (unshare -m, every mount
// private). Once the child says it is ready (childIsReady), it gets `signalNumber`; then its end is awaited.
PrivateMountChild runSignalledInPrivateMounts(const QString &testFunction, int signalNumber);

// In the child: whether it runs as such a child, and telling the parent it is ready for the signal.
bool isPrivateMountChild();
void childIsReady();
// In the child: mounts or ends the child with kCannotMountExitCode.
void mountOrEnd(StuckMount &mount, const QString &folder, const QString &subtype);
} // namespace brelwick_test
