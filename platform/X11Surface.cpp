#include "X11Surface.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <QtGui/qtgui-config.h>

#ifdef VM_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

TX11Surface::TX11Surface(void* Connection, std::uint32_t Window, std::uint32_t Gc,
                         std::uint8_t Depth, std::size_t MaxRequestBytes)
    : Connection(Connection),
      Window(Window),
      Gc(Gc),
      Depth(Depth),
      MaxRequestBytes(MaxRequestBytes) {}

std::string TX11Surface::Refusal(const TX11Display& D) {
  if (D.Platform != QLatin1String("xcb"))
    return "the display is not X11 but " +
           (D.Platform.isEmpty() ? "none" : D.Platform.toStdString());
  if (!D.Connected) return "no X11 connection";
  // Pixels are put one for one: a scaled window is left to the toolkit.
  if (D.PixelRatio != 1.0)
    return "the window is scaled by " + QString::number(D.PixelRatio).toStdString();
  if (D.Depth != 24 && D.Depth != 32) return "a " + std::to_string(D.Depth) + "-bit display";
  if (D.BitsPerPixel != 32) return "pixels of " + std::to_string(D.BitsPerPixel) + " bits";
  if (!D.TrueColor || D.RedMask != 0xFF0000 || D.GreenMask != 0x00FF00 || D.BlueMask != 0x0000FF)
    return "colours not laid out as 0xRRGGBB";
  if (!D.HostOrder) return "images in the other byte order";
  return {};
}

#if defined(VM_HAVE_XCB) && QT_CONFIG(xcb)

namespace {
xcb_connection_t* Xcb(void* C) { return static_cast<xcb_connection_t*>(C); }

// Replies are allocated by xcb with malloc.
struct TFree {
  void operator()(void* P) const { std::free(P); }
};
template <typename T>
using TReply = std::unique_ptr<T, TFree>;

// Fills in how a window of this visual and depth lays out its pixels.
void Describe(xcb_connection_t* C, xcb_visualid_t Visual, std::uint8_t Depth, TX11Display& D) {
  const xcb_setup_t* Setup = xcb_get_setup(C);
  const bool HostLsbFirst = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
  D.HostOrder = (Setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == HostLsbFirst;
  D.Depth = Depth;
  for (auto F = xcb_setup_pixmap_formats_iterator(Setup); F.rem; xcb_format_next(&F))
    if (F.data->depth == Depth) D.BitsPerPixel = F.data->bits_per_pixel;
  for (auto S = xcb_setup_roots_iterator(Setup); S.rem; xcb_screen_next(&S))
    for (auto P = xcb_screen_allowed_depths_iterator(S.data); P.rem; xcb_depth_next(&P)) {
      if (P.data->depth != Depth) continue;
      for (auto V = xcb_depth_visuals_iterator(P.data); V.rem; xcb_visualtype_next(&V)) {
        if (V.data->visual_id != Visual) continue;
        D.TrueColor = V.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                      V.data->_class == XCB_VISUAL_CLASS_DIRECT_COLOR;
        D.RedMask = V.data->red_mask;
        D.GreenMask = V.data->green_mask;
        D.BlueMask = V.data->blue_mask;
        return;
      }
    }
}

xcb_connection_t* AppConnection() {
  auto* X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* C = X11 ? X11->connection() : nullptr;
  return C && !xcb_connection_has_error(C) ? C : nullptr;
}

// The screen of the widget's top-level window, or the first one while that
// window has not been made yet.
const xcb_screen_t* ScreenOf(xcb_connection_t* C, const QWidget* Widget) {
  auto Screens = xcb_setup_roots_iterator(xcb_get_setup(C));
  if (!Screens.rem) return nullptr;
  const auto Top = static_cast<xcb_window_t>(Widget->window()->internalWinId());
  if (!Top) return Screens.data;
  TReply<xcb_get_geometry_reply_t> Geometry(
      xcb_get_geometry_reply(C, xcb_get_geometry(C, Top), nullptr));
  for (; Geometry && Screens.rem; xcb_screen_next(&Screens))
    if (Screens.data->root == Geometry->root) return Screens.data;
  return nullptr;
}
}  // namespace

TX11Display TX11Surface::DisplayOf(const QWidget* Widget) {
  TX11Display D;
  D.Platform = QGuiApplication::platformName();
  D.PixelRatio = Widget->devicePixelRatioF();
  xcb_connection_t* C = AppConnection();
  if (!C) return D;
  D.Connected = true;
  if (const xcb_screen_t* Screen = ScreenOf(C, Widget))
    Describe(C, Screen->root_visual, Screen->root_depth, D);
  return D;
}

std::unique_ptr<TX11Surface> TX11Surface::Open(QWidget* Widget) {
  xcb_connection_t* C = AppConnection();
  if (!C) return nullptr;
  // The toolkit takes a window's place in its parent's window for the
  // widget's place in its parent widget, and back: the two agree only when
  // the parent has a window too. So the widget's ancestors get windows
  // (the client area, in a main window); their other children do not.
  // With the parent left without one, the field's window was once put a
  // menu bar's height below its place, after a move of the window had
  // been taken back as the widget's own position.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  Widget->setAttribute(Qt::WA_NativeWindow);
  const auto Window = static_cast<xcb_window_t>(Widget->winId());
  if (!Window) return nullptr;

  // The toolkit gives a child window the root visual; should it not, the
  // window is checked the same way as the display was.
  const auto GeometryCookie = xcb_get_geometry(C, Window);
  const auto AttributesCookie = xcb_get_window_attributes(C, Window);
  TReply<xcb_get_geometry_reply_t> Geometry(xcb_get_geometry_reply(C, GeometryCookie, nullptr));
  TReply<xcb_get_window_attributes_reply_t> Attributes(
      xcb_get_window_attributes_reply(C, AttributesCookie, nullptr));
  if (!Geometry || !Attributes) return nullptr;
  TX11Display Made;
  Made.Platform = QGuiApplication::platformName();
  Made.Connected = true;
  Describe(C, Attributes->visual, Geometry->depth, Made);
  if (!Refusal(Made).empty()) return nullptr;

  const xcb_gcontext_t Gc = xcb_generate_id(C);
  const std::uint32_t NoExposures = 0;
  xcb_create_gc(C, Gc, Window, XCB_GC_GRAPHICS_EXPOSURES, &NoExposures);
  // A request may carry at most this many bytes (in 4-byte units, larger
  // with the big-requests extension); a quarter of a megabyte per request
  // keeps the rows buffer small.
  const std::size_t MaxBytes =
      std::min<std::size_t>(std::size_t(xcb_get_maximum_request_length(C)) * 4, 256 * 1024);
  return std::unique_ptr<TX11Surface>(new TX11Surface(C, Window, Gc, Geometry->depth, MaxBytes));
}

TX11Surface::~TX11Surface() {
  // The connection ends with the application.
  if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return;
  xcb_free_gc(Xcb(Connection), Gc);
}

void TX11Surface::Put(const std::uint32_t* Bits, int Width, int Height, const QRegion& R,
                      int Zoom) {
  xcb_connection_t* C = Xcb(Connection);
  constexpr std::size_t Header = sizeof(xcb_put_image_request_t);
  const int Z = std::max(Zoom, 1);
  for (const QRect& Q : R& QRect(0, 0, Width, Height)) {
    const int W = Q.width() * Z;  // on the screen
    const std::size_t RowBytes = std::size_t(W) * 4;
    // Whole picture rows per request, each sent as Z screen rows.
    const int RowsPerPut =
        int(std::max<std::size_t>(1, (MaxRequestBytes - Header) / (RowBytes * std::size_t(Z))));
    for (int Y = Q.top(); Y <= Q.bottom(); Y += RowsPerPut) {
      const int N = std::min(RowsPerPut, Q.bottom() + 1 - Y);
      const std::uint32_t* Data = Bits + std::size_t(Y) * Width + Q.left();
      if (Z > 1) {
        Rows.resize(std::size_t(W) * N * Z);
        std::uint32_t* To = Rows.data();
        for (int K = 0; K < N; ++K) {
          const std::uint32_t* From = Data + std::size_t(K) * Width;
          std::uint32_t* First = To;
          for (int X = 0; X < Q.width(); ++X) To = std::fill_n(To, Z, From[X]);
          for (int Again = 1; Again < Z; ++Again) To = std::copy_n(First, W, To);
        }
        Data = Rows.data();
      } else if (W != Width) {
        Rows.resize(std::size_t(W) * N);
        for (int K = 0; K < N; ++K)
          std::memcpy(Rows.data() + std::size_t(K) * W, Data + std::size_t(K) * Width, RowBytes);
        Data = Rows.data();
      }
      xcb_put_image(C, XCB_IMAGE_FORMAT_Z_PIXMAP, Window, Gc, std::uint16_t(W),
                    std::uint16_t(N * Z), std::int16_t(Q.left() * Z), std::int16_t(Y * Z), 0, Depth,
                    std::uint32_t(RowBytes * std::size_t(N) * std::size_t(Z)),
                    reinterpret_cast<const std::uint8_t*>(Data));
    }
  }
  xcb_flush(C);
}

void TX11Surface::PutImage(const QImage& Image, QPoint At) {
  if (Image.isNull() || Image.format() != QImage::Format_RGB32) return;
  xcb_connection_t* C = Xcb(Connection);
  constexpr std::size_t Header = sizeof(xcb_put_image_request_t);
  const int W = Image.width();
  const std::size_t RowBytes = std::size_t(W) * 4;
  const int RowsPerPut = int(std::max<std::size_t>(1, (MaxRequestBytes - Header) / RowBytes));
  Rows.resize(std::size_t(W) * std::size_t(std::min(RowsPerPut, Image.height())));
  for (int Y = 0; Y < Image.height(); Y += RowsPerPut) {
    const int N = std::min(RowsPerPut, Image.height() - Y);
    for (int K = 0; K < N; ++K)
      std::memcpy(Rows.data() + std::size_t(K) * W, Image.constScanLine(Y + K), RowBytes);
    xcb_put_image(C, XCB_IMAGE_FORMAT_Z_PIXMAP, Window, Gc, std::uint16_t(W), std::uint16_t(N),
                  std::int16_t(At.x()), std::int16_t(At.y() + Y), 0, Depth,
                  std::uint32_t(RowBytes * std::size_t(N)),
                  reinterpret_cast<const std::uint8_t*>(Rows.data()));
  }
  xcb_flush(C);
}

#else

TX11Display TX11Surface::DisplayOf(const QWidget* Widget) {
  TX11Display D;
  D.Platform = QGuiApplication::platformName();
  D.PixelRatio = Widget->devicePixelRatioF();
  return D;
}

std::unique_ptr<TX11Surface> TX11Surface::Open(QWidget*) { return nullptr; }
TX11Surface::~TX11Surface() = default;
void TX11Surface::Put(const std::uint32_t*, int, int, const QRegion&, int) {}
void TX11Surface::PutImage(const QImage&, QPoint) {}

#endif
