#pragma once
// The file a Cairo surface writes (PDF, SVG, PNG), through our own write
// function: every byte is checked, the first failure is kept with the
// system's reason, and Close flushes the file to the disk and closes it,
// checking both. A surface status alone does not tell that the file is
// whole: Cairo reports a failed write once, as a generic stream error.
#include <cairo.h>

#include <string>

class CCairoFileStream {
 public:
  // Opens (creating or truncating) the file; failure shows in IsOk.
  explicit CCairoFileStream(const std::string& path);
  ~CCairoFileStream();  // closes without checking, as after a failure
  CCairoFileStream(const CCairoFileStream&) = delete;
  CCairoFileStream& operator=(const CCairoFileStream&) = delete;

  // For cairo_*_create_for_stream and cairo_surface_write_to_png_stream, with this as the closure.
  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length);

  // Flushes to the disk and closes; false (the reason kept) when either
  // failed, or when a write had failed before. Later calls repeat the answer.
  bool Close();
  bool IsOk() const { return m_error == 0; }
  // The system's text of the first failure ("No space left on device"); empty when none.
  std::string ErrorText() const;

 private:
  void Fail(int error);

  int m_fd = -1;
  int m_error = 0;
};
