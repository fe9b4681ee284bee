/*
 * Rewrites files under an exclusive lock, on the calling thread or on a worker. The public
 * functions bring the content to text and choose a check. Both routes then use a Writer, which
 * locks the file when it is made, and whose Write empties, fills and, if asked, verifies it.
 */
#include "framework/utils/file_util.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/wait.h"
#include "engine/fs/file_descriptor.h"
#include "framework/utils/security/digest.h"

namespace Tavix::FileUtil {
namespace {

using Path = std::filesystem::path;

enum class Check { None, Digest };

// Holds the file against other writers from its making to its end.
class Writer {
 public:
  explicit Writer(const Path& path) : path_(path), file_(path, O_WRONLY | O_CREAT) {
    // LOCK_NB fails at once instead of waiting. The file is opened without O_TRUNC, so a writer
    // that loses here leaves the holder's content whole.
    file_.Run(::flock, LOCK_EX | LOCK_NB);
  }

  bool Write(std::string_view content, Check check) const {
    // Needed when the new content is shorter: 4 bytes written over 10 would leave 6 old ones at
    // the end.
    file_.Run(::ftruncate, 0);
    file_.WriteAll(content);
    // The file is opened again for this, since file_ can only write.
    return check == Check::None || MD5::GetHash(FileDescriptor(path_, O_RDONLY).ReadAll()) == MD5::GetHash(content);
  }

  void Release() const { file_.Run(::flock, LOCK_UN); }

 private:
  Path path_;
  FileDescriptor file_;
};

bool Write(const Path& path, std::string_view content, Check check) {
  bool written = false;
  // The temporary Writer ends with this statement, which closes the file and so drops the lock.
  Guard([&] { written = Writer(path).Write(content, check); });
  return written;
}

Task<bool> WriteAsync(Path path, std::string content, Check check) {
  // Taken here, so that of two overlapping calls it is always the second that fails.
  std::shared_ptr<Writer> writer;
  if (!Guard([&] { writer = std::make_shared<Writer>(path); })) co_return false;
  // The writer is shared, not moved, because this coroutine still has to release the lock when the
  // worker is done.
  const bool written = co_await RunOnWorker([writer, content = std::move(content), check] {
    bool matches = false;
    Guard([&] { matches = writer->Write(content, check); });
    return matches;
  });
  // The worker's copy may live a moment longer than this call.
  co_return Guard([&] { writer->Release(); }) && written;
}

}  // namespace

bool WriteFile(const Path& filePath, std::string_view content) {
  return Write(filePath, content, Check::None);
}

bool WriteFile(const Path& filePath, ByteView content) {
  return WriteFile(filePath, AsText(content));
}

bool WriteFileWithMD5(const Path& filePath, std::string_view content) {
  return Write(filePath, content, Check::Digest);
}

bool WriteFileWithMD5(const Path& filePath, ByteView content) {
  return WriteFileWithMD5(filePath, AsText(content));
}

Task<bool> WriteFileAsync(const Path& filePath, std::string_view content) {
  // Copied before the call returns, since the caller's text may end before the worker reads it.
  return WriteAsync(filePath, std::string(content), Check::None);
}

Task<bool> WriteFileAsync(const Path& filePath, ByteView content) {
  return WriteFileAsync(filePath, AsText(content));
}

Task<bool> WriteFileWithMD5Async(const Path& filePath, std::string_view content) {
  return WriteAsync(filePath, std::string(content), Check::Digest);
}

Task<bool> WriteFileWithMD5Async(const Path& filePath, ByteView content) {
  return WriteFileWithMD5Async(filePath, AsText(content));
}

}  // namespace Tavix::FileUtil
