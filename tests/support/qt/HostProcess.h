#pragma once

#include <string>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace zelvo::test {

// Runs one of the tests' host processes to its end: a success when it ends by itself within
// `timeoutMs` with status 0, else a failure that says how it ended and what it wrote. A host that
// has not ended by then is killed.
inline testing::AssertionResult hostEndsWithZero(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(program, arguments);
    if (!host.waitForStarted()) return testing::AssertionFailure() << program.toStdString() << " did not start";
    const bool ended = host.waitForFinished(timeoutMs);
    if (!ended) {
        host.kill();
        host.waitForFinished();
    }
    const std::string output = host.readAll().toStdString();
    if (!ended) return testing::AssertionFailure() << "the process did not end; it wrote:\n" << output;
    if (host.exitStatus() != QProcess::NormalExit) {
        return testing::AssertionFailure() << "the process crashed; it wrote:\n" << output;
    }
    if (host.exitCode() != 0) {
        return testing::AssertionFailure() << "the process ended with status " << host.exitCode() << "; it wrote:\n"
                                           << output;
    }
    return testing::AssertionSuccess();
}

}  // namespace zelvo::test
