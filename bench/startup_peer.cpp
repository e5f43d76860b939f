// The start-up peer: the smallest Qt Widgets program with the demo window's widgets, at the
// demo layout's places, sizes, fonts and texts: a plain widget where the ruler is, the "<" and
// ">" buttons, two memos, the "Style" group of four radio buttons and the default "Set" button.
// bench/startup.sh times it against the demo.

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Where the ruler is: a widget that fills itself, as the ruler's host shows its surface.
class Plain : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
    }
};

QPlainTextEdit* Memo(QWidget* parent, const QRect& at, const QString& text) {
    auto* m = new QPlainTextEdit(text, parent);
    m->setGeometry(at);
    QFont f("Arial");
    f.setPixelSize(15);
    f.setBold(true);
    m->setFont(f);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m;
}

QPushButton* Button(QWidget* parent, const QRect& at, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(at);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Dayrule Demo");
    window.setGeometry(32, 250, 836, 300);
    QFont font("Arial");
    font.setPixelSize(11);
    window.setFont(font);

    (new Plain(&window))->setGeometry(26, 7, 772, 58);
    Memo(&window, {143, 83, 288, 171}, "Start Time(s)");
    Memo(&window, {447, 83, 288, 171}, "End Time(s)");
    auto* group = new QGroupBox("Style", &window);
    group->setGeometry(16, 83, 99, 164);
    auto* column = new QVBoxLayout(group);
    for (const char* item : {"Half Hour", "Quarter Hour", "AMPM", "Military"})
        column->addWidget(new QRadioButton(item, group));
    Button(&window, {742, 239, 44, 27}, "&Set")->setDefault(true);
    Button(&window, {11, 7, 16, 58}, "<");
    Button(&window, {799, 7, 16, 58}, ">");
    window.show();
    return QApplication::exec();
}
