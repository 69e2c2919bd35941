// SPDX-License-Identifier: MIT
#include "windows/splashpicture.h"

#include "base/translation.h"
#include "resources/pictures.h"
#include "resources/picturetable.h"

#include <QGuiApplication>
#include <QTest>

using namespace velkora;

// Run at scale 1 and, by ctest, at scale 2 (QT_SCALE_FACTOR), where the double-resolution
// drawing is taken.
class TestSplashPicture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { installTranslations(QStringList{}); }

    void theDecodingBegunIsThePictureTheTableGives_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("English") << QStringList{};
        QTest::newRow("German") << QStringList{QStringLiteral("de-DE")};
        QTest::newRow("French") << QStringList{QStringLiteral("fr")};
    }
    void theDecodingBegunIsThePictureTheTableGives()
    {
        QFETCH(QStringList, languages);
        installTranslations(languages);
        const QPixmap expected = pictures::decoded(pictures::kMykey12);
        QVERIFY(!expected.isNull());

        splashpicture::beginDecoding();
        const QPixmap begun = splashpicture::take();
        QCOMPARE(begun.devicePixelRatio(), expected.devicePixelRatio());
        QCOMPARE(begun.toImage(), expected.toImage());

        // Taken once: the next splash decodes its own.
        const QPixmap again = splashpicture::take();
        QCOMPARE(again.toImage(), expected.toImage());
        QVERIFY(again.cacheKey() != begun.cacheKey());
    }

    void theLanguagesPicturesDiffer()
    {
        // Otherwise the table above would not tell a wrong language from the right one.
        installTranslations(QStringList{QStringLiteral("de")});
        splashpicture::beginDecoding();
        const QImage german = splashpicture::take().toImage();
        installTranslations(QStringList{});
        splashpicture::beginDecoding();
        QVERIFY(splashpicture::take().toImage() != german);
    }
};

QTEST_MAIN(TestSplashPicture)
#include "tst_splashpicture.moc"
