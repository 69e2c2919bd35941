// SPDX-License-Identifier: MIT
#include "app/menu.h"

#include <QTest>

class TestMenu : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
