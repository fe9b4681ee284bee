/*
 * Decodes a PNG and encodes it again with one fixed row filter, then puts the result in the place
 * of the original. Refilter does the libpng work and says whether a complete picture was written;
 * RefilterPng owns the files and swaps them only on success. Faults inside libpng therefore leave
 * the original picture as it was.
 */
#include "refilter.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace Bake {
namespace {

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

// Chunks that change how a decoder reads the pixels; a picture with one is not touched.
constexpr png_uint_32 kReadingChunks =
    PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM | PNG_INFO_sBIT | PNG_INFO_tRNS | PNG_INFO_PLTE;

// libpng reports a fault by a long jump, so only plain pointers live here, and nothing with a destructor.
bool Refilter(FILE* in, FILE* out) {
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop readInfo = reader ? png_create_info_struct(reader) : nullptr;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop writeInfo = writer ? png_create_info_struct(writer) : nullptr;
  // Volatile, because a local that changes after setjmp has an indeterminate value after the long
  // jump otherwise.
  volatile bool isWritten = false;
  if (readInfo && writeInfo) {
    // Reader and writer each have their own jump target. A fault comes back here with a non-zero
    // value and falls through to the cleanup.
    if (setjmp(png_jmpbuf(reader)) == 0) {
      if (setjmp(png_jmpbuf(writer)) == 0) {
        png_init_io(reader, in);
        // Reads the whole picture into memory without converting its samples.
        png_read_png(reader, readInfo, PNG_TRANSFORM_IDENTITY, nullptr);
        const png_uint_32 width = png_get_image_width(reader, readInfo);
        const png_uint_32 height = png_get_image_height(reader, readInfo);
        const int type = png_get_color_type(reader, readInfo);
        if (png_get_bit_depth(reader, readInfo) == 8 && (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA) &&
            png_get_interlace_type(reader, readInfo) == PNG_INTERLACE_NONE &&
            png_get_valid(reader, readInfo, kReadingChunks) == 0) {
          png_init_io(writer, out);
          png_set_IHDR(writer, writeInfo, width, height, 8, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                       PNG_FILTER_TYPE_DEFAULT);
          png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
          png_write_info(writer, writeInfo);
          // The rows belong to the reader's info, so the reader must outlive the writing.
          png_write_image(writer, png_get_rows(reader, readInfo));
          png_write_end(writer, nullptr);
          isWritten = true;
        }
      }
    }
  }
  png_destroy_read_struct(&reader, &readInfo, nullptr);
  png_destroy_write_struct(&writer, &writeInfo);
  return isWritten;
}

}  // namespace

void RefilterPng(const fs::path& file, const fs::path& scratch) {
  bool isWritten = false;
  {
    const File in(std::fopen(file.c_str(), "rb"), &std::fclose);
    File out(std::fopen(scratch.c_str(), "wb"), &std::fclose);
    if (!in || !out) throw std::runtime_error("cannot rewrite " + file.string());
    isWritten = Refilter(in.get(), out.get());
    // Closing can still fail on buffered data, so its result counts. It stands first so that the
    // file is closed whatever Refilter returned.
    isWritten = std::fclose(out.release()) == 0 && isWritten;
  }
  if (isWritten) {
    // Both files are closed by the end of the block above, so the rename moves a complete file.
    fs::rename(scratch, file);
  } else {
    fs::remove(scratch);
  }
}

}  // namespace Bake
