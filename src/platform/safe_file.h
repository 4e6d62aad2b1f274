#pragma once
// Whole-file reads and atomic whole-file rewrites.
//
// A rewrite goes to a temporary file in the target's folder and is renamed over the target
// only once every byte is on disk; the folder is then synced, so that the new name is on disk
// too when the save reports success. A failure before the rename leaves the old file whole;
// once the rename is done the save is done, and a failure after it (the temporary file's
// close, the folder's sync) is a warning: the file was written but may not yet be safe on
// disk. Every rewrite holds
// the folder's save lock (save_lock.h) from its read of the old file to its rename. A file
// reached through a symbolic link stays a link: the rewrite goes to the file the link names,
// its temporary file beside that file and its lock on that file's folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarvell {

struct [[nodiscard]] FileResult {
  bool Ok = true;       // the save was done: its file replaced the old one
  std::string Error;    // why it failed, for the message box; empty when ok
  int Code = 0;         // the system's error number of the failure or warning, when known
  std::string Warning;  // a save done whose last steps failed, for a message box; else empty

  static FileResult Success() { return {}; }
  static FileResult Failure(std::string why, int code = 0) {
    return {false, std::move(why), code, {}};
  }
  // A save done, with the warning that its file may not yet be safe on disk.
  static FileResult WrittenWithWarning(std::string warning, int code) {
    return {true, {}, code, std::move(warning)};
  }
  explicit operator bool() const { return Ok; }
};

// The outcome of a save made of several writes, `later` the outcome of the last: a warning of
// an earlier write is kept beside it (a file written with a warning stays written).
FileResult WithEarlierWarning(const FileResult& earlier, FileResult later);

// What reading a whole file found.
enum class ReadStatus {
  Read,        // every byte was read
  Missing,     // nothing of that name exists
  Unreadable,  // it exists but could not be read whole: a folder, no permission, a read error
};

struct ReadResult {
  ReadStatus Status = ReadStatus::Read;
  std::string Bytes;   // the whole file (from the offset asked for) when read; else empty
  std::string Reason;  // why it could not be read, for a message box; empty when read
  int Code = 0;        // the system's error number of the failure, when known
};

// Reads the whole file. A file without any read permission bit counts as unreadable even for
// the superuser (as CanWrite treats one without write bits), and a read that fails part-way
// is a failure, never an early end of the file. With `from`, only the bytes from that offset
// on are read (none when the file is shorter).
ReadResult ReadFileBytes(const std::filesystem::path& path, std::size_t from = 0);

// The file's bytes, or nothing when it cannot be read (missing, a folder, no permission).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file with `bytes`. `tempName`, when given, names the temporary file in the
// same folder (the player files go through "Temp.dat"); otherwise a hidden name of the
// program's own is used (IsOwnTempFileName). The temporary file is removed whatever happens.
FileResult WriteWholeFile(const std::filesystem::path& path, const std::string& bytes,
                          const std::string& tempName = {});

// A file's content made piece by piece, so that a large file is never held whole: each call
// appends the next piece to `piece` (empty at each call) and returns false with the last.
using ByteSource = std::function<bool(std::string& piece)>;

// WriteWholeFile with the content the source makes.
FileResult WriteWholeFile(const std::filesystem::path& path, const ByteSource& source,
                          const std::string& tempName = {});

// What a change makes of a file's old content: its new bytes (whole, or made by a source),
// or, to write nothing, the save's outcome (a failure, or success when nothing is to change).
struct FileUpdate {
  std::optional<std::string> Bytes;
  FileResult Result;
  ByteSource Source;

  static FileUpdate Write(std::string newBytes) { return {std::move(newBytes), {}, {}}; }
  static FileUpdate Stream(ByteSource source) { return {std::nullopt, {}, std::move(source)}; }
  static FileUpdate Keep(FileResult outcome = {}) { return {std::nullopt, std::move(outcome), {}}; }
};

// Reads the file, lets `change` make its new content and writes it as WriteWholeFile does, all
// under the folder's save lock, so that no other save into the folder comes between the read
// and the write. With `readFrom`, `change` is given only the old bytes from that offset on.
FileResult UpdateWholeFile(const std::filesystem::path& path,
                           const std::function<FileUpdate(const ReadResult& old)>& change,
                           const std::string& tempName = {}, std::size_t readFrom = 0);
// The same with the offset made of the old file's size under the lock (0 when it is missing),
// so that a change may keep the file's last bytes without reading the rest.
using ReadOffset = std::function<std::size_t(std::size_t fileSize)>;
FileResult UpdateWholeFile(const std::filesystem::path& path,
                           const std::function<FileUpdate(const ReadResult& old)>& change,
                           const std::string& tempName, const ReadOffset& readFrom);

// The failure of a save that must first read the file it replaces (to keep bytes beyond what
// it writes) and could not.
FileResult CannotReadBeforeWriting(const std::filesystem::path& path, const ReadResult& read);

// Whether a file or folder may be written as a user sees it: no write bit at all means
// read-only, even for the superuser. A missing path counts as writable.
bool CanWrite(const std::filesystem::path& path);

// Creates an empty file where nothing of that name exists; a file that is already there is
// left as it is.
FileResult CreateEmptyFile(const std::filesystem::path& path);

// The entry of `folder` whose name equals `name` ignoring letter case, or nothing.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      const std::string& name);

// Whether a name is one the rewrites give their temporary files: "." and the target's name,
// "." and eight hexadecimal digits, ".tmp" (".Pool97.dat.3fa0c2d1.tmp").
bool IsOwnTempFileName(const std::string& name);

// Removes the temporary files that saves killed part-way left in `folder`: the files of the
// program's own temporary naming and the files named in `alsoNames` ("Temp.dat"), never any
// other file. It holds the folder's save lock meanwhile, and leaves a temporary file that a
// running save still holds. Returns the names it removed.
std::vector<std::string> RemoveStaleTempFiles(const std::filesystem::path& folder,
                                              const std::vector<std::string>& alsoNames = {});

// Tests may make reads fail part-way, as a failing disk would: a handler given the path of
// each file read returns where its read fails (after that many bytes of the file) and with
// which error, or nothing for a sound read.
struct ReadFailure {
  std::size_t After = 0;
  int Error = 0;
};
using ReadFailureHandler =
    std::function<std::optional<ReadFailure>(const std::filesystem::path& path)>;
// Replaces the handler (nullptr: every read is sound). Returns the previous handler.
ReadFailureHandler SetReadFailureHandler(ReadFailureHandler handler);

// Tests may make a rewrite fail at one of its steps, as a full or failing disk would.
enum class WriteStep {
  Write,       // one write of bytes into the temporary file
  FileSync,    // the temporary file's sync, before the rename
  Rename,      // the rename over the target
  Close,       // the temporary file's close, after the rename
  FolderSync,  // the folder's sync, after the rename
};
// A handler given the file being replaced (a link followed to its target), the step and, for
// a write, its number within the rewrite (from 1), returns the error number the step fails
// with, or 0 for a sound step.
using WriteFailureHandler =
    std::function<int(const std::filesystem::path& path, WriteStep step, int count)>;
// Replaces the handler (nullptr: every write is sound). Returns the previous handler.
WriteFailureHandler SetWriteFailureHandler(WriteFailureHandler handler);

}  // namespace quarvell
