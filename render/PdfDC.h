#pragma once
#include <memory>
#include <string>

#include "render/CairoDC.h"
#include "render/CairoFileStream.h"

// A printing context writing a PDF: pages of a given width and length in
// plot units (hundredths of an inch), so one plot unit is 0.72 pt. Device
// units are 1/dpi inch, as on a printer of that resolution.
class CPdfDC : public CCairoDC {
 public:
  CPdfDC(const std::string& path, int pageWidth, int pageLength, int dpi = 600);
  ~CPdfDC() override;

  // False (with the reason in ErrorText) when the file cannot be written,
  // or when a byte of it was not: every write is checked, and EndDoc
  // flushes the file to the disk and closes it, checking both.
  bool IsOk() const;
  std::string ErrorText() const;
  std::unique_ptr<CDC> CreateCompatibleDC() override;

  // Ends the current page; drawing goes on on a new one.
  int EndPage() override;
  // Finishes the file; later drawing is ignored.
  int EndDoc() override;
  int PageCount() const { return m_pages; }
  // Page size in plot units; page k shows plot units k * PageLength() onward
  // when the caller moves the window origin there.
  int PageWidth() const { return m_pageWidth; }
  int PageLength() const { return m_pageLength; }

 private:
  std::unique_ptr<CCairoFileStream> m_stream;
  int m_pageWidth;
  int m_pageLength;
  int m_pages = 0;
  bool m_pageDirty = false;
  bool m_finished = false;
  void Render(const DrawCall& call) override;
};
