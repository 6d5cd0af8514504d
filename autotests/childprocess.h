#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

// A forked child running a body, and the pipe its report comes back through.
struct Child {
    pid_t pid = -1;
    int channel = -1;
};

// Starts body in a forked child; the child may change its limits and mounts without touching
// the test process.
inline Child startChild(const std::function<QString()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        const QByteArray report = body().toUtf8();
        [[maybe_unused]] const ssize_t written = ::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    return {pid, channel[0]};
}

// Waits for the child and gives back what it reports: empty for success, else what went wrong
// (a test may agree on other words, such as "skip: WHY"), also when the child dies, killed by a
// signal or its alarm, or aborted for want of memory.
inline QString awaitChild(const Child& child) {
    if (child.pid < 0) {
        return QStringLiteral("no child");
    }
    QByteArray report;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(child.channel, buffer, sizeof buffer)) > 0) {
        report.append(buffer, got);
    }
    ::close(child.channel);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (WIFSIGNALED(status)) {
        return QStringLiteral("the child was ended by signal %1").arg(WTERMSIG(status));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return QStringLiteral("the child did not end normally (status %1)").arg(status);
    }
    return QString::fromUtf8(report);
}

// Runs body in a forked child and gives back what it reports.
inline QString inChild(const std::function<QString()>& body) {
    return awaitChild(startChild(body));
}
