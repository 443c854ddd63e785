// Program text (8-bit strings) to Qt text and back, for the platform's own
// use: UTF-8 when the bytes are valid UTF-8, Latin-1 otherwise.
#pragma once

#include <QString>
#include <QStringDecoder>

#include <string>

inline QString ProgramTextToQt(const std::string& Text) {
  QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString Result = Decoder.decode(QByteArrayView(Text.data(), qsizetype(Text.size())));
  if (!Decoder.hasError()) return Result;
  return QString::fromLatin1(Text.data(), qsizetype(Text.size()));
}

// Text typed into a widget back to program text: UTF-8.
inline std::string QtTextToProgram(const QString& Text) {
  const QByteArray Bytes = Text.toUtf8();
  return std::string(Bytes.constData(), size_t(Bytes.size()));
}
