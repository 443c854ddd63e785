// Whole-file reading and safe whole-file writing, shared by the picture and
// text-list code.
#pragma once

#include <string>

// The file's bytes; EFOpenError ("Cannot open file <name>") when it cannot
// be opened or read, or is a folder.
std::string ReadWholeFile(const std::string& FileName);

// Up to Count leading bytes of the file; EFOpenError as above.
std::string ReadFileStart(const std::string& FileName, std::size_t Count);

// Writes Bytes to a temporary file in the target's folder and renames it
// over the target, so the target is either the old file or the whole new
// one. EWriteError ("Cannot create file <name>") on any failure.
void WriteWholeFile(const std::string& FileName, const std::string& Bytes);
