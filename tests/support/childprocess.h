// Programs a test starts: an X server, a window manager, the game or a command-line tool. Each
// ends with the test, however the test ends, so nothing outlives it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <signal.h>
#include <sys/prctl.h>

// A child process that is ended when the test lets go of it: also when the test itself is killed.
class ChildProcess
{
public:
    ChildProcess()
    {
        Process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    ~ChildProcess()
    {
        if (Process.state() == QProcess::NotRunning)
            return;
        Process.terminate();
        if (!Process.waitForFinished(3000)) {
            Process.kill();
            Process.waitForFinished(3000);
        }
    }

    QProcess Process;
};

// What a finished command-line tool gave back; Failure says why it did not run to its end.
struct ToolRun
{
    QString Failure;
    int ExitCode = -1;
    QByteArray Output;

    static ToolRun Failed(const QString &why) { return {why, -1, {}}; }
};

inline ToolRun RunTool(const QProcessEnvironment &environment, const QString &program,
                       const QStringList &arguments, int timeoutMs = 60000)
{
    ChildProcess tool;
    tool.Process.setProcessEnvironment(environment);
    tool.Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.Process.start(program, arguments);
    if (!tool.Process.waitForStarted(timeoutMs))
        return ToolRun::Failed(
            QStringLiteral("%1 did not start (install it with scripts/install-deps.sh): %2")
                .arg(program, tool.Process.errorString()));
    if (!tool.Process.waitForFinished(timeoutMs))
        return ToolRun::Failed(QStringLiteral("%1 %2 did not finish in %3 ms")
                                   .arg(program, arguments.join(u' '))
                                   .arg(timeoutMs));
    if (tool.Process.exitStatus() != QProcess::NormalExit)
        return ToolRun::Failed(QStringLiteral("%1 crashed").arg(program));
    return {{}, tool.Process.exitCode(), tool.Process.readAllStandardOutput()};
}
