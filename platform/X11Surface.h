#pragma once

#include <QRegion>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

// A widget's own X11 window, drawn on with plain image requests that go
// out with the next flush of the connection. Unlike the toolkit's shared
// memory backing store it never waits for the display server to finish
// reading, so a picture changed and shown many times a second costs no
// round trip each time.
class TX11Surface {
 public:
  // Gives the widget a window of its own and opens it for drawing; null
  // when the program is not on an X display or the window's pixels are not
  // laid out as 32-bit 0xAARRGGBB words in this machine's byte order.
  static std::unique_ptr<TX11Surface> Open(QWidget* Widget);
  ~TX11Surface();
  TX11Surface(const TX11Surface&) = delete;
  TX11Surface& operator=(const TX11Surface&) = delete;

  // Sends the parts R of a picture of Width x Height pixels (rows of Width
  // words) to the window's same place, each pixel as a Zoom x Zoom block
  // (at Zoom times the place), and flushes the connection.
  void Put(const std::uint32_t* Bits, int Width, int Height, const QRegion& R, int Zoom = 1);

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
