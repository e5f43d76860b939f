#pragma once
// DayRulerItem: the time-slot ruler as a Qt Quick item, the C++ side of the QML type DayRuler
// (DayRuler.qml adds the accessible role, name and description). The item shows the ruler's own
// surface as a texture at the window's device pixel ratio and maps Qt Quick's mouse, touch, keys
// and focus onto the same ruler the widget hosts, so the ruler's rules hold here as there.
//
// Ranges travel as JavaScript objects {start, end, kind}: start and end read as "HH:mm" texts
// (24-hour, whatever the labels show; an end of "00:00" is midnight at the end of the day), and
// are written as such texts ("9:30" and "09:30:10" read too) or as Dates, whose local time of day
// counts. Times between quarters round up to the next quarter, as in the widget. kind reads 0:
// the ruler has one kind of range for now, and refuses others rather than lose them.
//
// Touch: a finger that moves from where it went down drags as the mouse does (a new range, or
// with editRanges an edge or a block); a tap stores nothing; with editRanges, holding a finger
// still on a block removes it.

#include "Dayrule/ColorRoles.h"
#include "dayrule/DayruleRange.h"
#include "platform/qt/SurfaceView.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QQuickItem>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <memory>
#include <string>
#include <vector>

class DayRulerItem : public QQuickItem, public vcl::TSurfaceView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int timeSlots READ timeSlots WRITE setTimeSlots NOTIFY timeSlotsChanged)
    Q_PROPERTY(int startHour READ startHour WRITE setStartHour NOTIFY startHourChanged)
    Q_PROPERTY(bool ampmFormat READ ampmFormat WRITE setAmpmFormat NOTIFY ampmFormatChanged)
    Q_PROPERTY(bool halfHourIncrements READ halfHourIncrements WRITE setHalfHourIncrements NOTIFY
                   halfHourIncrementsChanged)
    Q_PROPERTY(bool centerTime READ centerTime WRITE setCenterTime NOTIFY centerTimeChanged)
    // The caption's date, a JavaScript Date in QML (its day counts), shown in the user's short
    // date format; an invalid Date shows no caption. dateText is the caption as text.
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString dateText READ dateText WRITE setDateText NOTIFY dateTextChanged)
    // Colours read as they show now; `undefined` gives one its default back, which follows the
    // application's palette.
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor RESET resetLineColor NOTIFY
                   lineColorChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor RESET resetShadowColor
                   NOTIFY shadowColorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor RESET
                   resetHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(QColor dateBoxColor READ dateBoxColor WRITE setDateBoxColor RESET resetDateBoxColor
                   NOTIFY dateBoxColorChanged)
    Q_PROPERTY(QColor lineSelectColor READ lineSelectColor WRITE setLineSelectColor RESET
                   resetLineSelectColor NOTIFY lineSelectColorChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor RESET
                   resetSelectedColor NOTIFY selectedColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor RESET resetTextColor NOTIFY
                   textColorChanged)
    Q_PROPERTY(QColor dateTextColor READ dateTextColor WRITE setDateTextColor RESET
                   resetDateTextColor NOTIFY dateTextColorChanged)
    // The hour labels' font, the application's when the ruler is made, and the date caption's,
    // which is `font` in bold until it is set (`undefined` gives that back).
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QFont dateTextFont READ dateTextFont WRITE setDateTextFont RESET resetDateTextFont
                   NOTIFY dateTextFontChanged)
    // A list of {start, end, kind}. Writing a list the ruler cannot show stores nothing and
    // warns; setRanges() says why instead.
    Q_PROPERTY(QVariantList ranges READ ranges WRITE writeRanges NOTIFY rangesChanged)
    Q_PROPERTY(bool editRanges READ editRanges WRITE setEditRanges NOTIFY editRangesChanged)
    Q_PROPERTY(bool mergeRanges READ mergeRanges WRITE setMergeRanges NOTIFY mergeRangesChanged)
    // The user changes no range, by the mouse, fingers or keys; the caret keys still move.
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    // For assistive technology: what the ruler shows ("00:00 to 12:00, quarter hours") and the
    // ranges in words ("09:00 to 10:30, 13:00 to 14:00", empty without ranges).
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString rangesText READ rangesText NOTIFY rangesTextChanged)

public:
    // Why a call that changes the ranges refused its input: the errors of DayruleResult that
    // apply to the item.
    enum RangeError {
        NoError = DayruleResult::NoError,
        InvalidTime = DayruleResult::InvalidTime,
        AfterLastQuarter = DayruleResult::AfterLastQuarter,
        EmptyRange = DayruleResult::EmptyRange,
        NoSuchRange = DayruleResult::NoSuchRange,
        UnreadableText = DayruleResult::UnreadableText,
        // A range given a kind other than 0, the only one the ruler has for now.
        NoSuchKind = DayruleResult::NoSuchKind,
    };
    Q_ENUM(RangeError)

    explicit DayRulerItem(QQuickItem* parent = nullptr);
    ~DayRulerItem() override;

    int timeSlots() const;
    int startHour() const;
    bool ampmFormat() const;
    bool halfHourIncrements() const;
    bool centerTime() const;
    QDate date() const { return FDate; }
    QString dateText() const { return FDateText; }
    QColor color() const;
    QColor lineColor() const;
    QColor shadowColor() const;
    QColor highlightColor() const;
    QColor dateBoxColor() const;
    QColor lineSelectColor() const;
    QColor selectedColor() const;
    QColor textColor() const;
    QColor dateTextColor() const;
    QFont font() const;
    QFont dateTextFont() const;
    QVariantList ranges() const;
    bool editRanges() const;
    bool mergeRanges() const;
    bool isReadOnly() const;
    QString description() const { return FDescription; }
    QString rangesText() const { return FRangesText; }

    void setTimeSlots(int count);
    void setStartHour(int hour);
    void setAmpmFormat(bool on);
    void setHalfHourIncrements(bool on);
    void setCenterTime(bool on);
    void setDate(const QDate& date);
    void setDateText(const QString& text);
    void setColor(const QColor& c);
    void setLineColor(const QColor& c);
    void setShadowColor(const QColor& c);
    void setHighlightColor(const QColor& c);
    void setDateBoxColor(const QColor& c);
    void setLineSelectColor(const QColor& c);
    void setSelectedColor(const QColor& c);
    void setTextColor(const QColor& c);
    void setDateTextColor(const QColor& c);
    void resetColor() { setColor({}); }
    void resetLineColor() { setLineColor({}); }
    void resetShadowColor() { setShadowColor({}); }
    void resetHighlightColor() { setHighlightColor({}); }
    void resetDateBoxColor() { setDateBoxColor({}); }
    void resetLineSelectColor() { setLineSelectColor({}); }
    void resetSelectedColor() { setSelectedColor({}); }
    void resetTextColor() { setTextColor({}); }
    void resetDateTextColor() { setDateTextColor({}); }
    void setFont(const QFont& font);
    void setDateTextFont(const QFont& font);
    void resetDateTextFont();
    void writeRanges(const QVariantList& ranges);
    void setEditRanges(bool on);
    void setMergeRanges(bool on);
    void setReadOnly(bool on);

    // Each returns {ok, error, index, message}: error a RangeError, index the position of the
    // refused range (-1 when none applies), message a sentence such as "range 1: a time after
    // 23:45, the ruler's last quarter" (which counts from 1). A refused call stores nothing.
    Q_INVOKABLE QVariantMap setRanges(const QVariantList& ranges);
    Q_INVOKABLE QVariantMap addRange(const QVariant& start, const QVariant& end);
    Q_INVOKABLE QVariantMap removeRange(int index);
    Q_INVOKABLE void clearRanges();

    // TSurfaceView: the paint pump presents the item's surface after it served the paints.
    vcl::TGraphicControl& Control() const override;
    bool Present() override;
    void SystemColorsChanged() override;

Q_SIGNALS:
    void timeSlotsChanged(int count);
    void startHourChanged(int hour);
    void ampmFormatChanged(bool on);
    void halfHourIncrementsChanged(bool on);
    void centerTimeChanged(bool on);
    void dateChanged(const QDate& date);
    void dateTextChanged(const QString& text);
    void colorChanged(const QColor& color);
    void lineColorChanged(const QColor& color);
    void shadowColorChanged(const QColor& color);
    void highlightColorChanged(const QColor& color);
    void dateBoxColorChanged(const QColor& color);
    void lineSelectColorChanged(const QColor& color);
    void selectedColorChanged(const QColor& color);
    void textColorChanged(const QColor& color);
    void dateTextColorChanged(const QColor& color);
    void fontChanged(const QFont& font);
    void dateTextFontChanged(const QFont& font);
    void editRangesChanged(bool on);
    void mergeRangesChanged(bool on);
    void readOnlyChanged(bool on);
    void descriptionChanged();
    void rangesTextChanged();
    // The stored ranges changed, by the user or by a call.
    void rangesChanged();
    // The user stored a new range by a drag, a tap of the keys or a finger: its "HH:mm" texts
    // (with mergeRanges, those of the range it joined into) and whether it was added to the
    // others. Not for edits and removals.
    void rangeSelected(const QString& start, const QString& end, bool appended);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool event(QEvent* event) override;
    // DayRulerInput.cpp
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A finger on the ruler: the touch point followed, where it went down (item coordinates),
    // whether it has moved far enough to drag, and whether holding it removed a range.
    struct Touch {
        int Id = -1;
        QPointF At;
        bool Dragging = false;
        bool Held = false;
    };

    void LayoutRuler();
    void FollowPixelRatio();
    void UpdateImplicitSize();
    void ReportDate(const QDate& date);
    void FollowFont();
    QColor ShownColor(vcl::TColorRole role) const;
    void SetColor(vcl::TColorRole role, const QColor& color);
    void ReportColor(vcl::TColorRole role);
    QVariantMap StoreTexts(const std::vector<std::string>& starts,
                           const std::vector<std::string>& ends);
    QList<DayruleRange> StoredRanges() const;
    void ReportRanges();
    void ReportTexts();
    void Selected(const std::string& start, const std::string& end, bool appended);
    // The ruler's client pixel under a position in item coordinates.
    vcl::TPoint ClientPixel(const QPointF& position) const;
    void FollowTouch(const QEventPoint& point, Qt::KeyboardModifiers modifiers);
    void HoldTouch();
    void CancelTouch();
    // Ends a drag without storing anything, as Escape does.
    void CancelDrag();

    std::unique_ptr<vcl::TDayrule> FRuler;
    vcl::TSurfaceImage FImage;
    // The image changed since the scene graph last made a texture of it.
    bool FNewTexture = true;
    QList<DayruleRange> FKnownRanges;
    // The lists as last reported.
    vcl::TRangeLists FKnownLists;
    std::array<vcl::TColor, vcl::kColorRoles> FShownColors{};
    QDate FDate;
    QString FDateText;
    // dateTextFont was set: it no longer follows font.
    bool FDateFontChosen = false;
    QString FDescription;
    QString FRangesText;
    Touch FTouch;
    QTimer FHold;
};
