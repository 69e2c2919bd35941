// SPDX-License-Identifier: MIT
#include "trainer/keyboardplay.h"

#include "base/module1.h"
#include "controls/csquaremultibutton2.h"
#include "controls/keyboardfocus.h"
#include "core/catalogue.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "trainer/canvas.h"
#include "trainer/keyhitarea.h"
#include "trainer/window1controls.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

namespace velkora {

// Ties the keys and staves into one Tab chain and two focus groups, then switches them between
// answering on the keys and writing on the staves. The constructor prepares the controls and
// builds the groups; setTask then decides which group is active and what the staves are called.
// Focus changes make the surface repaint, and the two query methods tell which key or staff
// carries the mark. The order list holds indices into the key array, so its sequence alone sets
// the order of the keys.
const std::array<int, 22> &KeyboardPlay::keysInPitchOrder()
{
    // Equal pitches in letter order: E before F flat, E sharp before F, B before C flat.
    static constexpr std::array<int, 22> kOrder{0,  4,  3,  5,  9,  8,  10, 11, 15, 13, 17,
                                                16, 18, 22, 21, 23, 27, 26, 28, 29, 33, 31};
    return kOrder;
}

KeyboardPlay::KeyboardPlay(QWidget *window, const Window1Controls &ui, QWidget *surface)
    : QObject(window), m_ui(ui)
{
    QList<QWidget *> chain{m_ui.ButtonPlay, m_ui.ButtonStop};
    QList<QWidget *> keys;
    const std::array<int, 22> &order = keysInPitchOrder();
    for (int k : order) {
        KeyHitArea *area = m_ui.key[static_cast<std::size_t>(k)];
        area->setFocusPolicy(Qt::TabFocus);
        area->setRole(Canvas::Role::Button);
        const QString note = velkora::spokenTonicName(velkora::keyboardKey(k)->tonic);
        // The octave has a C at each end; the names tell them apart.
        if (k == order.front())
            //: The leftmost key of the keyboard; %1 is its note ("C")
            area->setAccessibleName(
                QCoreApplication::translate("velkora::Window1", "low %1").arg(note));
        else if (k == order.back())
            //: The rightmost key of the keyboard; %1 is its note ("C")
            area->setAccessibleName(
                QCoreApplication::translate("velkora::Window1", "high %1").arg(note));
        else
            area->setAccessibleName(note);
        connect(area, &Canvas::focusChanged, surface, qOverload<>(&QWidget::update));
        keys << area;
    }
    QList<QWidget *> staves;
    for (int i : kStavesInReadingOrder) {
        Canvas *staff = m_ui.StaffCanvas[static_cast<std::size_t>(i)];
        staff->setFocusPolicy(Qt::TabFocus);
        connect(staff, &Canvas::focusChanged, surface, qOverload<>(&QWidget::update));
        staves << staff;
    }
    chain << keys << staves << m_ui.cSquareMultiButton0 << m_ui.cSquareMultiButton1;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    m_keyFocus = new velkora::FocusGroup(keys, 1, velkora::FocusGroup::Stops::OneStop, window);
    m_staffFocus = new velkora::FocusGroup(staves, 2, velkora::FocusGroup::Stops::OneStop, window);
    connect(velkora::FocusMarks::get(), &velkora::FocusMarks::changed, surface,
            qOverload<>(&QWidget::update));
    setTask(false);
}

void KeyboardPlay::setTask(bool writing)
{
    // Names follow the place, not the index: place 1 holds StaffCanvas[2], which becomes "Staff
    // 2". All four are set in either task, so a return to writing undoes the names given below.
    for (std::size_t place = 0; place < kStavesInReadingOrder.size(); ++place) {
        Canvas *staff = m_ui.StaffCanvas[static_cast<std::size_t>(kStavesInReadingOrder[place])];
        staff->setRole(Canvas::Role::Button);
        // The names keep the main window's translation context.
        //: A writing staff, by its place: 1 top left, 2 top right, 3 bottom left, 4 bottom right
        staff->setAccessibleName(
            QCoreApplication::translate("velkora::Window1", "Staff %1").arg(place + 1));
    }
    if (!writing) {
        m_ui.StaffCanvas[0]->setRole(Canvas::Role::Graphic);
        //: The staff that shows the question in identification games
        m_ui.StaffCanvas[0]->setAccessibleName(
            QCoreApplication::translate("velkora::Window1", "Key signature"));
        m_ui.StaffCanvas[1]->setRole(Canvas::Role::Graphic);
        //: The picture of the piano keyboard under the keys
        m_ui.StaffCanvas[1]->setAccessibleName(
            QCoreApplication::translate("velkora::Window1", "Keyboard"));
    }
    m_keyFocus->setActive(!writing);
    m_staffFocus->setActive(writing);
}

int KeyboardPlay::focusMarkedKey() const
{
    // Array entries may be null and are skipped.
    for (const KeyHitArea *k : m_ui.key)
        if (k && k->isVisible() && velkora::showsFocusMark(k))
            return k->index();
    return -1;
}

int KeyboardPlay::focusMarkedStaff() const
{
    // In other games staves 0 and 1 stand for the question and the keyboard picture, so no staff
    // is reported.
    if (!velkora::isWritingGame(Module1::gGameNum))
        return -1;
    for (const Canvas *s : m_ui.StaffCanvas)
        if (s->isVisible() && velkora::showsFocusMark(s))
            return s->index();
    return -1;
}

} // namespace velkora
