#include "platform/qt/Cursors.h"

#include <algorithm>
#include <iterator>

namespace vcl {

namespace {

struct CursorShape {
    TCursor Cursor;
    Qt::CursorShape Shape;
};

// Every stock cursor of the classic platform, by its value; the core names the ones its
// controls use, the others are written as numbers with their classic names.
constexpr CursorShape kShapes[] = {
    {crNone, Qt::BlankCursor},     {crArrow, Qt::ArrowCursor},   {crCross, Qt::CrossCursor},
    {crIBeam, Qt::IBeamCursor},    {-5, Qt::SizeAllCursor},  // crSize
    {-6, Qt::SizeBDiagCursor},                               // crSizeNESW
    {-7, Qt::SizeVerCursor},                                 // crSizeNS
    {-8, Qt::SizeFDiagCursor},                               // crSizeNWSE
    {crSizeWE, Qt::SizeHorCursor}, {-10, Qt::UpArrowCursor}, // crUpArrow
    {crHourGlass, Qt::WaitCursor}, {crDrag, Qt::DragMoveCursor}, {crNoDrop, Qt::ForbiddenCursor},
    {-14, Qt::SplitHCursor},       // crHSplit
    {-15, Qt::SplitVCursor},       // crVSplit
    {-16, Qt::DragCopyCursor},     // crMultiDrag
    {-17, Qt::WaitCursor},         // crSQLWait
    {-18, Qt::ForbiddenCursor},    // crNo
    {-19, Qt::BusyCursor},         // crAppStart
    {-20, Qt::WhatsThisCursor},    // crHelp
    {-21, Qt::PointingHandCursor}, // crHandPoint
    {-22, Qt::SizeAllCursor},      // crSizeAll
};

} // namespace

std::optional<Qt::CursorShape> QtCursorShape(TCursor cursor) {
    const auto* it = std::find_if(std::begin(kShapes), std::end(kShapes),
                                  [cursor](const CursorShape& s) { return s.Cursor == cursor; });
    if (it == std::end(kShapes)) return std::nullopt;
    return it->Shape;
}

} // namespace vcl
