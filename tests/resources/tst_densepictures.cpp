// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include <QGuiApplication>
#include <QTest>

using namespace velkora;

// Runs on a screen of twice the usual density.
class TestDensePictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void doubledPicturesAreTakenOnADenseScreen_data();
    void doubledPicturesAreTakenOnADenseScreen();
};

void TestDensePictures::doubledPicturesAreTakenOnADenseScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");
    QTest::newRow("staff") << QStringLiteral("k12") << 2.0 << QSize(124, 81);
    QTest::newRow("empty staff") << QStringLiteral("k000") << 2.0 << QSize(124, 81);
    QTest::newRow("keyboard") << QStringLiteral("keyboard3f") << 2.0 << QSize(162, 91);
    QTest::newRow("splash has one drawing") << QStringLiteral("mykey12") << 1.0 << QSize(735, 534);
}

void TestDensePictures::doubledPicturesAreTakenOnADenseScreen()
{
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QPixmap &pixmap = pictures::byName(name);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    TestDensePictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_densepictures.moc"
