#pragma once
// A DayRuler in a window of its own, for the C++ tests of the Qt Quick item: made from QML
// through the module in the build tree (`import Dayrule`), so what runs is the installed kind of
// plugin, not a copy of its code. The item is read through its properties, as QML reads it.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vcl::testing {

// A ruler of twelve slots from 8:00 on 772 pixels: each quarter 16 pixels wide, quarter q's
// left tick at 2 + 16q. `properties` are further QML property lines ("editRanges: true").
class QuickRuler {
public:
    explicit QuickRuler(const QString& properties = {}, QScreen* screen = nullptr) {
        FView.engine()->addImportPath(QStringLiteral(DAYRULE_QML_IMPORT_DIR));
        // Placed on its screen: the offscreen screens lie side by side.
        if (screen) {
            FView.setScreen(screen);
            FView.setPosition(screen->geometry().topLeft() + QPoint(50, 50));
        }
        QQmlComponent component(FView.engine());
        component.setData(
            ("import QtQuick\nimport Dayrule\nDayRuler { width: 772; height: 58; startHour: 8\n" +
             properties + "\n}")
                .toUtf8(),
            QUrl());
        FRuler.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(FRuler, nullptr) << component.errorString().toStdString();
        if (!FRuler) return;
        FRuler->setParentItem(FView.contentItem());
        FRuler->setPosition(QPointF(10, 20));
        FView.resize(800, 100);
        FView.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FView));
    }

    QQuickItem& Ruler() const { return *FRuler; }
    // The ruler, no longer deleted with this: for a test that deletes it itself.
    QQuickItem* Take() { return FRuler.release(); }
    bool HasRuler() const { return FRuler != nullptr; }
    QQuickView& View() { return FView; }

    // Window coordinates of quarter q's left tick and of its middle, in the selection band.
    static constexpr int kBandY = 50;
    QPoint Edge(int q) const { return At(2 + 16 * q, kBandY); }
    QPoint Middle(int q) const { return At(2 + 16 * q + 8, kBandY); }
    QPoint At(int x, int y) const { return QPoint(10 + x, 20 + y); }

    // The ranges as "09:00-10:30".
    QStringList Ranges() const {
        QStringList out;
        for (const QVariant& r : FRuler->property("ranges").toList()) {
            const QVariantMap m = r.toMap();
            out << m.value("start").toString() + "-" + m.value("end").toString();
        }
        return out;
    }
    bool Add(const char* start, const char* end) {
        QVariantMap result;
        QMetaObject::invokeMethod(FRuler.get(), "addRange", Q_RETURN_ARG(QVariantMap, result),
                                  Q_ARG(QVariant, QString::fromLatin1(start)),
                                  Q_ARG(QVariant, QString::fromLatin1(end)));
        return result.value("ok").toBool();
    }

    // What the window shows, once it has drawn what is due.
    QImage Shown() {
        QCoreApplication::processEvents();
        return FView.grabWindow();
    }

private:
    QQuickView FView;
    std::unique_ptr<QQuickItem> FRuler;
};

} // namespace vcl::testing
