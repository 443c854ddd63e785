#pragma once

#include <QImage>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

// What the choice of a widget's drawing path depends on: the toolkit's
// platform, the scale, and how the screen's root visual lays out a pixel.
struct TX11Display {
  QString Platform;        // the toolkit's platform plugin; "xcb" on X11
  double PixelRatio = 1;   // device pixels per widget pixel
  bool Connected = false;  // an X connection without error
  bool HostOrder = false;  // images travel in this machine's byte order
  int Depth = 0;           // of the root visual
  int BitsPerPixel = 0;    // of an image of that depth
  bool TrueColor = false;  // a TrueColor or DirectColor visual
  std::uint32_t RedMask = 0, GreenMask = 0, BlueMask = 0;
};

// A widget's own X11 window, drawn on with plain image requests that go
// out with the next flush of the connection. Unlike the toolkit's shared
// memory backing store it never waits for the display server to finish
// reading, so a picture changed and shown many times a second costs no
// round trip each time.
class TX11Surface {
 public:
  // The display the widget is shown on; the widget is left as it is.
  static TX11Display DisplayOf(const QWidget* Widget);
  // Why a widget on that display is better drawn by the toolkit; empty when
  // its pixels can go out one for one as 32-bit 0x..RRGGBB words in this
  // machine's byte order.
  static std::string Refusal(const TX11Display& Display);
  // Gives the widget a window of its own and opens it for drawing; for a
  // widget whose display Refusal() accepts. Null when the window made for
  // it turns out to be laid out otherwise after all.
  static std::unique_ptr<TX11Surface> Open(QWidget* Widget);
  ~TX11Surface();
  TX11Surface(const TX11Surface&) = delete;
  TX11Surface& operator=(const TX11Surface&) = delete;

  // Sends the parts R of a picture of Width x Height pixels (rows of Width
  // words) to the window's same place, each pixel as a Zoom x Zoom block
  // (at Zoom times the place), and flushes the connection.
  void Put(const std::uint32_t* Bits, int Width, int Height, const QRegion& R, int Zoom = 1);
  // Sends a picture already at the screen's size (Format_RGB32) to the
  // window's pixels from At on, and flushes the connection.
  void PutImage(const QImage& Image, QPoint At);

 private:
  TX11Surface(void* Connection, std::uint32_t Window, std::uint32_t Gc, std::uint8_t Depth,
              std::size_t MaxRequestBytes);
  void* Connection;  // the application's xcb connection
  std::uint32_t Window;
  std::uint32_t Gc;
  std::uint8_t Depth;
  std::size_t MaxRequestBytes;
  std::vector<std::uint32_t> Rows;  // a rectangle's rows, when narrower than the picture or zoomed
};
