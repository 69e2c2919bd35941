// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace velkora {

// The style the application draws with: Fusion, as Qt chose it, with its two pictures read as
// PNG, the menu bar's overflow icon and the group box frame. Fusion reads them with their
// format guessed, which loads every image plugin and the libraries they need (about 0.2 MB
// resident), at the first menu bar made and the first group box painted. Only over Fusion;
// any other style is left as it is.
class AppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // Puts the application's style under an AppStyle where it is Fusion; before any window.
    static void install();

private:
    mutable QPixmap m_groupBoxFrame;
};

} // namespace velkora
