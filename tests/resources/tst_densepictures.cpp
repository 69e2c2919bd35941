// SPDX-License-Identifier: MIT
#include "base/translation.h"
#include "resources/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

using namespace velkora;

// Runs on a screen of twice the usual density.
class TestDensePictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs private slots in declaration order, so this pair has to stay above the other
    // one.
    void translatedPicturesAreDoubledToo_data();
    void translatedPicturesAreDoubledToo();
    void doubledPicturesAreTakenOnADenseScreen_data();
    void doubledPicturesAreTakenOnADenseScreen();
};

void TestDensePictures::translatedPicturesAreDoubledToo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (const QString &language : availableLanguages())
        for (const char *name : {"mykey12", "Graphs2e"})
            QTest::addRow("%s %s", qPrintable(language), name)
                << language << QString::fromLatin1(name);
}

// Runs first: the pictures are kept from their first use, so the German copies are loaded here.
void TestDensePictures::translatedPicturesAreDoubledToo()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    const QString file = QStringLiteral(":/pictures/%1/%2@2x.png").arg(language, name);
    QVERIFY(QFile::exists(file));
    const QImage doubled(file);
    QCOMPARE(doubled.size(), QImage(QStringLiteral(":/pictures/%1@2x.png").arg(name)).size());
    // The file checks above run for each row, but only one language can go through byName(): a
    // picture kept from one would be handed back for the next.
    if (language != QLatin1String("de"))
        return;
    installTranslations(QStringList{language});
    QCOMPARE(uiLanguage(), language);
    const QPixmap &shown = pictures::byName(name);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    // Both sides go to one format because QImage counts images of different formats as unequal,
    // whatever their pixels.
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
             doubled.convertToFormat(QImage::Format_RGB32));
}

void TestDensePictures::doubledPicturesAreTakenOnADenseScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const pictures::ListedPicture &p : pictures::kPictureList) {
        // The length is passed along, so the name needs no terminating zero.
        const QString name = QString::fromLatin1(p.name.data(), qsizetype(p.name.size()));
        QTest::newRow(qPrintable(name)) << name << QSize(p.width, p.height);
    }
}

void TestDensePictures::doubledPicturesAreTakenOnADenseScreen()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // Shows that the scale factor took effect before the picture itself is judged.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QPixmap &pixmap = pictures::byName(name);
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
    // A picture listed as 100 by 20 must hold 200 by 40 pixels.
    QCOMPARE(pixmap.size(), size * 2);
}

int main(int argc, char **argv)
{
    // Qt reads this while the application object is built, so it must be set first. On a screen of
    // ratio 1 it gives the 2.0 compared above.
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    TestDensePictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_densepictures.moc"
