// The Qt Quick Test cases of the Dayrule module (tst_*.qml beside this file), offscreen with the
// software scene graph, loading the module from the build tree as `import Dayrule`.
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>
#include <cstdlib>

class Setup : public QObject {
    Q_OBJECT
public:
    Setup() {
        // Before the application: no display, a picture that does not depend on a GPU, and the
        // default time and date formats.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_QUICK_BACKEND", "software", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
    }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral(DAYRULE_QML_IMPORT_DIR));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(dayrule_qml, Setup)

#include "quicktest_main.moc"
