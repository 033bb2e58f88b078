/* Preloaded into orbelin-cli by check_stream_failures.sh: read(2) on the descriptor
 * ORBELIN_SHIM_FD fails with EIO once ORBELIN_SHIM_AFTER bytes have been read from it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

typedef ssize_t (*read_function)(int, void*, size_t);

static size_t bytes_read;

ssize_t read(int fd, void* buffer, size_t count) {
  static read_function real_read;
  if (real_read == NULL) {
    void* found = dlsym(RTLD_NEXT, "read");
    memcpy(&real_read, &found, sizeof real_read);
  }
  const char* fd_text = getenv("ORBELIN_SHIM_FD");
  const char* after_text = getenv("ORBELIN_SHIM_AFTER");
  if (fd_text == NULL || after_text == NULL || fd != atoi(fd_text)) {
    return real_read(fd, buffer, count);
  }
  const size_t after = (size_t)strtoull(after_text, NULL, 10);
  if (bytes_read >= after) {
    errno = EIO;
    return -1;
  }
  if (count > after - bytes_read) count = after - bytes_read;
  const ssize_t got = real_read(fd, buffer, count);
  if (got > 0) bytes_read += (size_t)got;
  return got;
}
