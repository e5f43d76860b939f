#pragma once
// Forward declarations of the platform core's classes.

namespace vcl {
struct TPoint;
struct TRect;
class TSurface;
class TFont;
class TCanvas;
class TStringList;
class TComponent;
class TControl;
class TGraphicControl;
class TPaintBox;
struct TPropInfo;
struct TClassInfo;
struct TFormatSettings;
} // namespace vcl
