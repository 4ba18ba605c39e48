#pragma once
#include <memory>
#include <string>

#include "render/CairoDC.h"
#include "render/CairoFileStream.h"

// A context writing one SVG picture of a given size in plot units (one plot
// unit is 0.72 pt); device units are 1/dpi inch.
class CSvgDC : public CCairoDC {
 public:
  CSvgDC(const std::string& path, int width, int height, int dpi = 600, DcKind kind = DcKind::Metafile);
  ~CSvgDC() override;

  // False (with the reason in ErrorText) when the file cannot be written,
  // or a byte of it was not; EndDoc flushes it to the disk and closes it.
  bool IsOk() const;
  std::string ErrorText() const;
  std::unique_ptr<CDC> CreateCompatibleDC() override;
  // Finishes the file; later drawing is ignored.
  int EndDoc() override;

 private:
  std::unique_ptr<CCairoFileStream> m_stream;
  bool m_finished = false;
  void Render(const DrawCall& call) override;
};
