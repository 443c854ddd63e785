// The one way the programs read a file, and safe whole-file writing.
//
// Every file a program reads passes the same gate: it must be a regular
// file, found so before it is opened (a FIFO, a device or a folder is never
// opened, so nothing can block), and it may hold no more bytes than its kind
// allows, whatever its size claims to be (files under /proc say 0 and never
// end). A file the gate refuses raises EFOpenError ("Cannot open file
// <name>"), as a file that cannot be opened does; one over the limit says
// so ("...: it is larger than 16 MiB, the most a picture may hold").
#pragma once

#include <cstddef>
#include <string>

// What a file is read as; each kind has its own size limit.
enum class TFileKind {
  fkLevel,    // a level file: 1 MiB
  fkPicture,  // a BMP or JPEG picture: 16 MiB
  fkSound,    // a sound effect or the music module: 32 MiB
};

// The most bytes a file of that kind may hold.
std::size_t FileSizeLimit(TFileKind Kind);

// The whole file, at most FileSizeLimit(Kind) bytes; EFOpenError when it is
// missing, not a regular file, unreadable or larger than that.
std::string ReadGuardedFile(const std::string& FileName, TFileKind Kind);
// The same with a limit of Limit bytes.
std::string ReadGuardedFile(const std::string& FileName, std::size_t Limit);

// The one way the programs write a file. Bytes go to a temporary file in
// the target's folder, which is renamed over the target once every byte is
// on the disk, so the target is either the old file or the whole new one.
// The temporary name keeps within the file system's longest name, so any
// name that can exist can be written. A symbolic link is followed and stays
// a link, but only to a file that is there: a link that leads to no file
// is refused, as a new file would be made wherever it points; a target that exists must be a
// regular file that may be written (its permissions grant writing, to us and to someone), else it
// is left alone. EWriteError ("Cannot create file <name>") on any failure, with no temporary file
// left behind.
void WriteWholeFile(const std::string& FileName, const std::string& Bytes);
