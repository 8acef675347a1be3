/*
 * Replaces an installed executable with a verified package in stages: it stats the target, copies
 * the package into a hidden temporary file in the same directory, flushes it, gives it the
 * target's mode bits, closes it, renames it over the target, then flushes the directory.
 * FileDescriptor closes whatever descriptor it still holds when it leaves scope, and write_all
 * copes with partial writes. Each finished stage is reported through `on_step` in that fixed
 * order. Once the temporary file exists, every failure goes through `fail`, which removes the
 * temporary file so only the untouched target remains.
 */
#include "updater/installer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace tenvo::updater {
namespace {

// Sole owner of one descriptor: it can be neither copied nor moved, and the destructor closes it
// if it is still non-negative.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool ok() const { return fd_ >= 0; }
    // Hands back close's own result so the caller can see a failed close, and sets the descriptor
    // to -1 so the destructor does not close it a second time.
    int release_and_close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Reads errno at the moment of the call, so it has to run before any other call that could change
// errno.
std::string errno_text(const char* what) {
    return std::string(what) + ": " + std::generic_category().message(errno);
}

// A short write moves `data` forward and writes the rest; EINTR retries the same range; any other
// error returns false with errno still set.
bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

Result<void> install_executable(const std::filesystem::path& verified_package, const std::filesystem::path& target,
                                const std::function<void(InstallStep)>& on_step) {
    const auto step = [&](InstallStep s) {
        if (on_step) on_step(s);
    };
    // The target must already exist, and its mode is copied onto the replacement later.
    struct stat target_info {};
    if (::stat(target.c_str(), &target_info) != 0)
        return Error{UpdateErrc::kInstall, errno_text("cannot read the installed executable")};

    const FileDescriptor source(::open(verified_package.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.ok()) return Error{UpdateErrc::kInstall, errno_text("cannot open the downloaded package")};

    // For a target /opt/app/tenvo this gives /opt/app/.tenvo.update-XXXXXX, and mkostemp replaces
    // the X's. Staying in the target's directory keeps the rename on one filesystem, where POSIX
    // rename replaces the file in one step.
    std::string name = ".";
    name += target.filename().string();
    name += ".update-XXXXXX";
    std::string temp = (target.parent_path() / name).string();
    FileDescriptor out(::mkostemp(temp.data(), O_CLOEXEC));
    if (!out.ok()) return Error{UpdateErrc::kInstall, errno_text("cannot write beside the installed executable")};
    step(InstallStep::kTempCreated);
    // The error text is built before unlink, because unlink may change errno.
    const auto fail = [&](const char* what) -> Result<void> {
        Error error{UpdateErrc::kInstall, errno_text(what)};
        ::unlink(temp.c_str());
        return error;
    };

    std::array<char, 1 << 16> buffer{};
    while (true) {
        const ssize_t got = ::read(source.get(), buffer.data(), buffer.size());
        // An interrupted read is retried; any other negative result is a failure, and zero marks
        // the end of the package.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail("cannot read the downloaded package");
        if (got == 0) break;
        if (!write_all(out.get(), buffer.data(), static_cast<std::size_t>(got))) return fail("cannot write the update");
    }
    step(InstallStep::kCopied);
    if (::fsync(out.get()) != 0) return fail("cannot flush the update");
    step(InstallStep::kFlushed);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type bits
    // from st_mode.
    if (::fchmod(out.get(), target_info.st_mode & 07777) != 0) return fail("cannot set the update's permissions");
    step(InstallStep::kPermissionsSet);
    // The close is checked before the rename so that a failed close never puts a partly written
    // file in place.
    if (out.release_and_close() != 0) return fail("cannot close the update");
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace the installed executable");
    step(InstallStep::kRenamed);

    // Flushing the directory makes the rename itself durable. A failure to open or flush it is
    // ignored, and kDirectoryFlushed is reported either way.
    const FileDescriptor directory(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.ok()) ::fsync(directory.get());
    step(InstallStep::kDirectoryFlushed);
    return {};
}

}  // namespace tenvo::updater
