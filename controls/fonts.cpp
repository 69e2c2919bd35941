// SPDX-License-Identifier: MIT
#include "controls/fonts.h"

#include <QFontInfo>

namespace velkora::fonts {

QStringList standInsFor(const QString &family)
{
    const auto is = [&family](const char *name) {
        return family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is(kLucidaGrande) || is(kLucidiaGrande))
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                QStringLiteral("Arial")};
    if (is(kTimesNewRoman))
        return {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")};
    return {};
}

void installFallbacks()
{
    // The initialiser of a local static runs once, so later calls skip the registration.
    static const bool installed = [] {
        for (const char *family : {kLucidaGrande, kLucidiaGrande, kTimesNewRoman}) {
            const QString name = QLatin1String(family);
            // Qt turns to a family's substitutes only when the family itself is not installed.
            QFont::insertSubstitutions(name, standInsFor(name));
        }
        return true;
    }();
    Q_UNUSED(installed);
}

QFont font(const char *family, int pixelSize, bool bold)
{
    installFallbacks();
    const QString name = QLatin1String(family);
    QFont f(name);
    f.setStyleHint(name == QLatin1String(kTimesNewRoman) ? QFont::Serif : QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QString resolvedFamily(const char *family)
{
    // QFontInfo reports the font actually matched, not the one requested; the size of 12 only
    // serves to build it.
    return QFontInfo(font(family, 12)).family();
}

} // namespace velkora::fonts
