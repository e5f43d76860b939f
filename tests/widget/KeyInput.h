#pragma once
// Keys as a user types them: through the window, as the window system delivers them, so the
// window's shortcuts see them first and the focus widget gets them after.

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace vcl::testing {

// Makes the window the active one, so that its focus widget takes the keys.
inline void Activate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline void Type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, mods);
}

} // namespace vcl::testing
