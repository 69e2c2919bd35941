// SPDX-License-Identifier: MIT
// Linked into every test program: before anything else runs, its configuration, data and runtime
// folders (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR) are fresh folders of its own, removed
// when it ends, so that no test reads or writes the user's files (the progress settings, the
// practice history, the configuration file) whatever the user keeps there. A test that wants
// folders of its own still sets them; a program a test starts keeps the folders it is given.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr char kMark[] = "VELKORA_TEST_HOME";

class TestHome {
public:
    TestHome()
    {
        if (qEnvironmentVariableIsSet(kMark))
            return;
        m_dir.emplace(QDir::tempPath() + QStringLiteral("/velkora-test-XXXXXX"));
        const QDir dir(m_dir->path());
        if (!m_dir->isValid() || !dir.mkdir(QStringLiteral("runtime"))) {
            std::fprintf(stderr,
                         "no folder of the test's own in %s: the test would use the "
                         "user's files\n",
                         qPrintable(QDir::tempPath()));
            std::exit(1);
        }
        // Qt takes a runtime folder only when no one else may enter it.
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
        qputenv(kMark, QFile::encodeName(dir.path()));
    }

private:
    std::optional<QTemporaryDir> m_dir;
};

const TestHome home;

} // namespace
