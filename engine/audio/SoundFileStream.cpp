/*
 * Wraps a POSIX file descriptor in an SDL_RWops whose callbacks read, seek and report size through
 * it. openSoundFile() checks the file and builds the stream; from then on SDL or a decoder drives
 * the callbacks, and streamClose() releases everything. Each stream carries a Source holding its
 * descriptor and a pointer to the shared abandon flag, which streamRead() checks on every call.
 */
#include "engine/audio/SoundFileStream.hpp"

#include <SDL_rwops.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace stage {

namespace {

// Owned by the stream and deleted in streamClose(); the flag is merely borrowed.
struct Source {
    int fd;
    const std::atomic<bool>* abandon;
};

Source& sourceOf(SDL_RWops* rw) {
    return *static_cast<Source*>(rw->hidden.unknown.data1);
}

Sint64 streamSize(SDL_RWops* rw) {
    struct stat info {};
    return ::fstat(sourceOf(rw).fd, &info) == 0 ? static_cast<Sint64>(info.st_size) : -1;
}

Sint64 streamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    int how = whence == RW_SEEK_CUR ? SEEK_CUR : whence == RW_SEEK_END ? SEEK_END : SEEK_SET;
    off_t at = ::lseek(sourceOf(rw).fd, static_cast<off_t>(offset), how);
    // SDL_SetError returns -1, which is also the failure result SDL expects from a seek.
    if (at < 0) return SDL_SetError("cannot seek in the sound file");
    return static_cast<Sint64>(at);
}

std::size_t streamRead(SDL_RWops* rw, void* into, std::size_t size, std::size_t count) {
    Source& source = sourceOf(rw);
    // Relaxed order is enough because the flag publishes no other data. Returning 0 looks like the
    // end of the file to the decoder.
    if (size == 0 || count == 0 || source.abandon->load(std::memory_order_relaxed)) return 0;
    std::size_t want = size * count, got = 0;
    auto* bytes = static_cast<char*>(into);
    // read() may deliver less than asked, so it is repeated until the request is filled, the file
    // ends or an error occurs; a signal interruption just tries again.
    while (got < want) {
        ssize_t n = ::read(source.fd, bytes + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    // SDL counts whole items: 10 bytes read with a size of 4 is reported as 2.
    return got / size;
}

std::size_t streamWrite(SDL_RWops*, const void*, std::size_t, std::size_t) {
    SDL_SetError("sound files are read only");
    return 0;
}

int streamClose(SDL_RWops* rw) {
    if (!rw) return 0;
    // Fetched first, since it is reached through rw, which is freed last.
    Source* source = &sourceOf(rw);
    ::close(source->fd);
    delete source;
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

SDL_RWops* openSoundFile(const std::string& fullPath, std::size_t limit, const std::atomic<bool>& abandon,
                         std::string& error) {
    // Not blocking: a FIFO in the file's place would otherwise wait for a writer for ever.
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENOENT ? "the file was not found"
                                : std::string("the file cannot be read (") + std::strerror(errno) + ")";
        return nullptr;
    }
    struct stat info {};
    // Checks the descriptor rather than the path, so the answer is about the very file that was
    // opened, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "the file is not a regular file";
        ::close(fd);
        return nullptr;
    }
    // A file of exactly limit bytes is still accepted.
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        error = "the file is " + std::to_string(info.st_size) + " bytes, more than the " +
                std::to_string(limit) + " a sound may be";
        ::close(fd);
        return nullptr;
    }
    if (info.st_size == 0) {
        error = "the file is empty";
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = SDL_GetError();
        ::close(fd);
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = streamSize;
    rw->seek = streamSeek;
    rw->read = streamRead;
    rw->write = streamWrite;
    rw->close = streamClose;
    // From here the stream owns fd; the failure paths above each had to close it themselves.
    rw->hidden.unknown.data1 = new Source{fd, &abandon};
    return rw;
}

}  // namespace stage
