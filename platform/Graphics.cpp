#include "Graphics.h"
#include "Fonts.h"
#include "QtText.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

namespace {

constexpr std::uint32_t WhitePixel = 0xFFFFFFFFu;
constexpr std::uint32_t BlackPixel = 0xFF000000u;

void Fill(TBitmap& B, const TRect& R, std::uint32_t P) {
  std::uint32_t* Bits = B.Bits();
  const int W = B.Width();
  for (int Y = R.Top; Y < R.Bottom; ++Y) {
    std::uint32_t* Row = Bits + std::size_t(Y) * W;
    std::fill(Row + R.Left, Row + R.Right, P);
  }
}

TRect Union(const TRect& A, const TRect& B) {
  return TRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
               std::max(A.Bottom, B.Bottom)};
}

// The faces the programs name are not installed here; these have the same
// metrics. Arial, the one the programs draw with, is loaded from its file.
QString FaceFor(const std::string& Name, bool Bold) {
  const QString N = ProgramTextToQt(Name);
  if (N.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
    return FaceFamily(Bold ? TFace::ArialBold : TFace::Arial);
  if (N.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
    return "Liberation Serif";
  if (N.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) return "Liberation Mono";
  return N;
}

// Building a QFont and its metrics costs more than drawing a letter, and a
// canvas asks for the same font over and over: keep the last one.
struct TFontCache {
  std::string Name;
  int Size = 0;
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
  std::optional<QFont> Font;
  std::optional<QFontMetrics> Metrics;
  // Measuring shapes the text anew each time; a capsule's letter is
  // measured on every tick it falls.
  std::map<std::string, int> Widths;
  int Advance(const std::string& Text) {
    const auto Known = Widths.find(Text);
    if (Known != Widths.end()) return Known->second;
    const int Width = Metrics->horizontalAdvance(ProgramTextToQt(Text));
    if (Widths.size() < 256) Widths.emplace(Text, Width);
    return Width;
  }
  // The pixels a text sets in its cell (text drawn without smoothing sets
  // each pixel fully or not at all), drawn once for the texts written
  // over and over, such as a falling capsule's letter.
  std::map<std::string, QImage> Stamps;
  const QImage& Stamp(const std::string& Text, int Width) {
    const auto Known = Stamps.find(Text);
    if (Known != Stamps.end()) return Known->second;
    QImage S(std::max(Width, 1), std::max(Metrics->height(), 1), QImage::Format_ARGB32);
    S.fill(Qt::transparent);
    {
      QPainter Painter(&S);
      Painter.setFont(*Font);
      Painter.setPen(Qt::black);
      Painter.drawText(0, Metrics->ascent(), ProgramTextToQt(Text));
    }
    if (Stamps.size() >= 64) Stamps.clear();
    return Stamps.emplace(Text, std::move(S)).first->second;
  }
};

TFontCache& FontFor(const TFont& F) {
  static TFontCache Cache;
  if (Cache.Font && Cache.Name == F.Name && Cache.Size == F.Size && Cache.Bold == F.Bold &&
      Cache.Italic == F.Italic && Cache.Underline == F.Underline && Cache.StrikeOut == F.StrikeOut)
    return Cache;
  QFont Q(FaceFor(F.Name, F.Bold));
  Q.setStretch(QFont::Unstretched);
  // Points at 96 pixels per inch, rounded, whatever the screen's density.
  Q.setPixelSize(std::max(1, (F.Size * 96 + 36) / 72));
  Q.setBold(F.Bold);
  Q.setItalic(F.Italic);
  Q.setUnderline(F.Underline);
  Q.setStrikeOut(F.StrikeOut);
  // Plain pixels in two colours, the same on every run.
  Q.setStyleStrategy(QFont::NoAntialias);
  Cache.Name = F.Name;
  Cache.Size = F.Size;
  Cache.Bold = F.Bold;
  Cache.Italic = F.Italic;
  Cache.Underline = F.Underline;
  Cache.StrikeOut = F.StrikeOut;
  Cache.Font = Q;
  Cache.Metrics.emplace(Q);
  Cache.Widths.clear();
  Cache.Stamps.clear();
  return Cache;
}

}  // namespace

// ---------------------------------------------------------------------------
// TCanvas

TRect TCanvas::ClipRect() const {
  return HasClip ? Clip : TRect{0, 0, Owner.Width(), Owner.Height()};
}

// Drawing touches only the picture and, while a paint handler's clip
// rectangle is set, only that part of it.
static TRect DrawArea(const TRect& Clip, bool HasClip, const TBitmap& B) {
  TRect Whole{0, 0, B.Width(), B.Height()};
  if (!HasClip) return Whole;
  TRect R;
  IntersectRect(R, Whole, Clip);
  return R;
}

void TCanvas::Changed(const TRect& R) {
  if (!R.IsEmpty() && OnChange) OnChange(R);
}

void TCanvas::LineTo(int X, int Y) {
  const TPoint From = Pos;
  Pos = {X, Y};
  const TRect Area = DrawArea(Clip, HasClip, Owner);
  if (Area.IsEmpty()) return;

  const std::int64_t DX = std::int64_t(X) - From.X;
  const std::int64_t DY = std::int64_t(Y) - From.Y;
  const bool XMajor = std::llabs(DX) >= std::llabs(DY);
  const std::int64_t N = XMajor ? std::llabs(DX) : std::llabs(DY);  // pixels painted
  if (N == 0) return;
  const std::int64_t DMinor = XMajor ? std::llabs(DY) : std::llabs(DX);
  const int SMajor = (XMajor ? DX : DY) < 0 ? -1 : 1;
  const int SMinor = (XMajor ? DY : DX) < 0 ? -1 : 1;
  const std::int64_t Major0 = XMajor ? From.X : From.Y;
  const std::int64_t Minor0 = XMajor ? From.Y : From.X;

  const int PenW = std::max(Pen.Width, 1);
  const int Off = (PenW - 1) / 2;

  // Walk only the steps whose stamp can reach the drawing area along the
  // major axis, so that a line from far outside costs nothing.
  const std::int64_t ALo = XMajor ? Area.Left : Area.Top;
  const std::int64_t AHi = XMajor ? Area.Right : Area.Bottom;
  const std::int64_t MLo = ALo + Off - PenW + 1;
  const std::int64_t MHi = AHi + Off - 1;
  std::int64_t First, Last;
  if (SMajor > 0) {
    First = MLo - Major0;
    Last = MHi - Major0;
  } else {
    First = Major0 - MHi;
    Last = Major0 - MLo;
  }
  First = std::max<std::int64_t>(First, 0);
  Last = std::min<std::int64_t>(Last, N - 1);
  if (First > Last) return;

  // Minor offset at step i is round(i * DMinor / N), halves away from the
  // start; kept as a quotient and remainder of (2 i DMinor + N) / 2N.
  __extension__ using Wide = __int128;
  const Wide Num = Wide(2) * First * DMinor + N;
  std::int64_t Q = std::int64_t(Num / (2 * N));
  std::int64_t Rem = std::int64_t(Num % (2 * N));

  const std::uint32_t P = ColorToPixel(Pen.Color);
  std::uint32_t* Bits = Owner.Bits();
  const int W = Owner.Width();
  auto StampAt = [&](std::int64_t I, std::int64_t QOff) {
    const std::int64_t Mj = Major0 + SMajor * I;
    const std::int64_t Mn = Minor0 + SMinor * QOff;
    const std::int64_t PX = XMajor ? Mj : Mn;
    const std::int64_t PY = XMajor ? Mn : Mj;
    return TRect{std::int32_t(std::clamp<std::int64_t>(PX - Off, INT32_MIN, INT32_MAX)),
                 std::int32_t(std::clamp<std::int64_t>(PY - Off, INT32_MIN, INT32_MAX)),
                 std::int32_t(std::clamp<std::int64_t>(PX - Off + PenW, INT32_MIN, INT32_MAX)),
                 std::int32_t(std::clamp<std::int64_t>(PY - Off + PenW, INT32_MIN, INT32_MAX))};
  };

  const TRect FirstStamp = StampAt(First, Q);
  for (std::int64_t I = First;; ++I) {
    const TRect S = StampAt(I, Q);
    if (PenW == 1) {
      if (S.Left >= Area.Left && S.Left < Area.Right && S.Top >= Area.Top && S.Top < Area.Bottom)
        Bits[std::size_t(S.Top) * W + S.Left] = P;
    } else {
      TRect D;
      if (IntersectRect(D, S, Area)) Fill(Owner, D, P);
    }
    if (I == Last) {
      TRect Changes;
      if (IntersectRect(Changes, Union(FirstStamp, S), Area)) Changed(Changes);
      return;
    }
    Rem += 2 * DMinor;
    if (Rem >= 2 * N) {
      Rem -= 2 * N;
      ++Q;
    }
  }
}

void TCanvas::Rectangle(int L, int T, int R, int B) {
  if (R < L) std::swap(L, R);
  if (B < T) std::swap(T, B);
  const TRect Area = DrawArea(Clip, HasClip, Owner);
  const TRect Whole{L, T, R, B};
  TRect D;
  if (!IntersectRect(D, Whole, Area)) return;
  Fill(Owner, D, ColorToPixel(Brush.Color));
  const int PenW = std::max(Pen.Width, 1);
  const std::uint32_t P = ColorToPixel(Pen.Color);
  const TRect Edges[] = {
      {L, T, R, T + PenW}, {L, B - PenW, R, B}, {L, T, L + PenW, B}, {R - PenW, T, R, B}};
  for (const TRect& E : Edges) {
    TRect Part;
    TRect Inside;
    if (IntersectRect(Inside, E, Whole) && IntersectRect(Part, Inside, Area)) Fill(Owner, Part, P);
  }
  Changed(D);
}

void TCanvas::FillRect(const TRect& R) {
  TRect D;
  if (!IntersectRect(D, R, DrawArea(Clip, HasClip, Owner))) return;
  Fill(Owner, D, ColorToPixel(Brush.Color));
  Changed(D);
}

void FillWhite(TCanvas& Canvas, const TRect& R) {
  Canvas.Pen.Color = clWhite;
  Canvas.Brush.Color = clWhite;
  Canvas.FillRect(R);
}

void FillWhite(TBitmap& Picture) {
  FillWhite(Picture.Canvas(), Rect(0, 0, Picture.Width(), Picture.Height()));
}

namespace {

template <typename Op>
void CombineRow(std::uint32_t* Dst, const std::uint32_t* Src, int Count, Op O) {
  for (int I = 0; I < Count; ++I) Dst[I] = O(Dst[I], Src[I]);
}

// Combines Count pixels of Src into Dst by the copy mode; the rows may
// overlap only for SRCCOPY.
void CombineRow(std::uint32_t* Dst, const std::uint32_t* Src, int Count, TCopyMode Mode) {
  switch (Mode) {
    case SRCAND:
      CombineRow(Dst, Src, Count, [](std::uint32_t D, std::uint32_t S) { return D & S; });
      break;
    case SRCPAINT:
      CombineRow(Dst, Src, Count, [](std::uint32_t D, std::uint32_t S) { return D | S; });
      break;
    default:
      std::memmove(Dst, Src, std::size_t(Count) * sizeof(std::uint32_t));
      break;
  }
}

// Combines a run of black source pixels (read from outside the source).
void CombineBlack(std::uint32_t* Dst, std::int64_t Count, TCopyMode Mode) {
  if (Count <= 0 || Mode == SRCPAINT) return;
  std::fill(Dst, Dst + Count, BlackPixel);
}

}  // namespace

void TCanvas::CopyRect(const TRect& Dest, TCanvas& Source, const TRect& Src) {
  const std::int64_t DW = std::int64_t(Dest.Right) - Dest.Left;
  const std::int64_t DH = std::int64_t(Dest.Bottom) - Dest.Top;
  const std::int64_t SW = std::int64_t(Src.Right) - Src.Left;
  const std::int64_t SH = std::int64_t(Src.Bottom) - Src.Top;
  if (DW <= 0 || DH <= 0 || SW <= 0 || SH <= 0) return;
  TRect D;
  if (!IntersectRect(D, Dest, DrawArea(Clip, HasClip, Owner))) return;

  TBitmap& SrcPic = Source.Owner;
  const int SPW = SrcPic.Width(), SPH = SrcPic.Height();
  const std::uint32_t* SBits = SrcPic.Bits();
  std::uint32_t* DBits = Owner.Bits();
  const int DPW = Owner.Width();
  const TCopyMode Mode = CopyMode;

  // A copy within one picture reads from a snapshot unless it is a plain
  // same-size copy, which memmove handles row by row in a safe order.
  std::vector<std::uint32_t> Snapshot;
  const bool SameSize = SW == DW && SH == DH;
  const bool SamePicture = &SrcPic == &Owner;
  if (SamePicture && !(SameSize && Mode != SRCAND && Mode != SRCPAINT)) {
    Snapshot.assign(SBits, SBits + std::size_t(SPW) * SPH);
    SBits = Snapshot.data();
  }

  if (SameSize) {
    const std::int64_t OX = std::int64_t(Src.Left) - Dest.Left;  // source x = dest x + OX
    const std::int64_t OY = std::int64_t(Src.Top) - Dest.Top;
    // Source columns that lie inside the source picture.
    const std::int64_t InL = std::max<std::int64_t>(D.Left, -OX);
    const std::int64_t InR = std::min<std::int64_t>(D.Right, SPW - OX);
    const bool Upwards = SamePicture && SBits == Owner.Bits() && OY < 0;
    for (int K = 0; K < D.Height(); ++K) {
      const int Y = Upwards ? D.Bottom - 1 - K : D.Top + K;
      std::uint32_t* Row = DBits + std::size_t(Y) * DPW;
      const std::int64_t SY = Y + OY;
      if (SY < 0 || SY >= SPH || InL >= InR) {
        CombineBlack(Row + D.Left, D.Width(), Mode);
        continue;
      }
      // The row's own pixels first: in a copy within one row the black
      // margins may cover pixels that are still to be read.
      CombineRow(Row + InL, SBits + std::size_t(SY) * SPW + (InL + OX), int(InR - InL), Mode);
      CombineBlack(Row + D.Left, InL - D.Left, Mode);
      CombineBlack(Row + InR, D.Right - InR, Mode);
    }
    Changed(D);
    return;
  }

  // Stretching: nearest source pixel, picked by truncating division.
  thread_local std::vector<std::int64_t> Columns;
  Columns.resize(std::size_t(D.Width()));
  for (int X = D.Left; X < D.Right; ++X)
    Columns[std::size_t(X - D.Left)] = Src.Left + (std::int64_t(X) - Dest.Left) * SW / DW;
  auto Stretch = [&](auto Combine) {
    for (int Y = D.Top; Y < D.Bottom; ++Y) {
      std::uint32_t* Row = DBits + std::size_t(Y) * DPW;
      const std::int64_t SY = Src.Top + (std::int64_t(Y) - Dest.Top) * SH / DH;
      const std::uint32_t* SRow =
          (SY >= 0 && SY < SPH) ? SBits + std::size_t(SY) * std::size_t(SPW) : nullptr;
      for (int X = D.Left; X < D.Right; ++X) {
        const std::int64_t SX = Columns[std::size_t(X - D.Left)];
        Row[X] = Combine(Row[X], (SRow && SX >= 0 && SX < SPW) ? SRow[SX] : BlackPixel);
      }
    }
  };
  switch (Mode) {
    case SRCAND:
      Stretch([](std::uint32_t Dst, std::uint32_t S) { return Dst & S; });
      break;
    case SRCPAINT:
      Stretch([](std::uint32_t Dst, std::uint32_t S) { return Dst | S; });
      break;
    default:
      Stretch([](std::uint32_t, std::uint32_t S) { return S; });
      break;
  }
  Changed(D);
}

void TCanvas::Draw(int X, int Y, TBitmap& Picture) {
  const int PW = Picture.Width(), PH = Picture.Height();
  const TRect Whole{X, Y, int(std::min<std::int64_t>(std::int64_t(X) + PW, INT32_MAX)),
                    int(std::min<std::int64_t>(std::int64_t(Y) + PH, INT32_MAX))};
  TRect D;
  if (!IntersectRect(D, Whole, DrawArea(Clip, HasClip, Owner))) return;

  std::vector<std::uint32_t> Snapshot;
  const std::uint32_t* SBits = Picture.Bits();
  if (&Picture == &Owner) {
    Snapshot.assign(SBits, SBits + std::size_t(PW) * PH);
    SBits = Snapshot.data();
  }
  std::uint32_t* DBits = Owner.Bits();
  const int DPW = Owner.Width();
  const std::uint32_t Key = ColorToPixel(Picture.TransparentColor) & 0xFFFFFFu;
  for (int DY = D.Top; DY < D.Bottom; ++DY) {
    std::uint32_t* Row = DBits + std::size_t(DY) * DPW + D.Left;
    const std::uint32_t* SRow = SBits + std::size_t(DY - Y) * PW + (D.Left - X);
    if (!Picture.Transparent) {
      std::memmove(Row, SRow, std::size_t(D.Width()) * sizeof(std::uint32_t));
      continue;
    }
    for (int I = 0; I < D.Width(); ++I)
      if ((SRow[I] & 0xFFFFFFu) != Key) Row[I] = SRow[I];
  }
  Changed(D);
}

int TCanvas::TextWidth(const std::string& Text) { return FontFor(Font).Advance(Text); }

int TCanvas::TextHeight(const std::string&) { return FontFor(Font).Metrics->height(); }

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  TFontCache& F = FontFor(Font);
  const int TW = F.Advance(Text);
  const int TH = F.Metrics->height();
  Pos = {X + TW, Y};
  const TRect Cell{X, Y, X + TW, Y + TH};
  TRect D;
  if (!IntersectRect(D, Cell, DrawArea(Clip, HasClip, Owner))) return;
  Fill(Owner, D, ColorToPixel(Brush.Color));
  const QImage& S = F.Stamp(Text, TW);
  const std::uint32_t Ink = ColorToPixel(Font.Color);
  for (int y = D.Top; y < D.Bottom; ++y) {
    const auto* From = reinterpret_cast<const std::uint32_t*>(S.constScanLine(y - Y));
    std::uint32_t* To = Owner.Bits() + std::size_t(y) * Owner.Width();
    for (int x = D.Left; x < D.Right; ++x)
      if (From[x - X] >> 24) To[x] = Ink;
  }
  Changed(D);
}

TColor TCanvas::Pixel(int X, int Y) const { return Owner.Pixel(X, Y); }

void TCanvas::SetPixel(int X, int Y, TColor C) {
  const TRect Area = DrawArea(Clip, HasClip, Owner);
  if (X < Area.Left || X >= Area.Right || Y < Area.Top || Y >= Area.Bottom) return;
  Owner.Bits()[std::size_t(Y) * Owner.Width() + X] = ColorToPixel(C);
  Changed(TRect{X, Y, X + 1, Y + 1});
}

// ---------------------------------------------------------------------------
// TBitmap

TBitmap::TBitmap() : Cnv(*this) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int NewWidth, int NewHeight) {
  NewWidth = std::max(NewWidth, 0);
  NewHeight = std::max(NewHeight, 0);
  if (NewWidth == W && NewHeight == H) return;
  std::vector<std::uint32_t> Fresh(std::size_t(NewWidth) * NewHeight, WhitePixel);
  const int KeepW = std::min(W, NewWidth), KeepH = std::min(H, NewHeight);
  for (int Y = 0; Y < KeepH; ++Y)
    std::copy_n(Data.data() + std::size_t(Y) * W, KeepW, Fresh.data() + std::size_t(Y) * NewWidth);
  Data = std::move(Fresh);
  W = NewWidth;
  H = NewHeight;
  if (Cnv.OnChange && W > 0 && H > 0) Cnv.OnChange(TRect{0, 0, W, H});
}

// Pixels outside the picture read as black, as in the copies.
TColor TBitmap::Pixel(int X, int Y) const {
  if (X < 0 || X >= W || Y < 0 || Y >= H) return clBlack;
  return PixelToColor(Data[std::size_t(Y) * W + X]);
}

void TBitmap::SetPixel(int X, int Y, TColor C) { Cnv.SetPixel(X, Y, C); }

void TCanvas::DrawSharp(int Id, const TRect& R, const TSharpDraw& Draw) {
  TRect D;
  if (!IntersectRect(D, R, Rect(0, 0, Owner.Width(), Owner.Height()))) return;
  const QRect Q(D.Left, D.Top, D.Width(), D.Height());
  QImage Picture = Owner.AsQImage();
  const QImage Under = Picture.copy(Q);
  {
    QPainter P(&Picture);
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
    P.setClipRect(Q);
    Draw(P);
  }
  if (OnSharp) OnSharp(Id, D, Under, Draw);
  Changed(D);
}

QImage TBitmap::AsQImage() {
  if (W == 0 || H == 0) return QImage();
  return QImage(reinterpret_cast<uchar*>(Data.data()), W, H, qsizetype(W) * 4,
                QImage::Format_RGB32);
}
