// The least that a game of ours must do before its first picture: open a window, find our font, and draw one line of
// Chinese text with it. Start-up of the game is measured against this program.
#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1080;
constexpr int kPixelSize = 36;
constexpr char32_t kLine[] = U"一年一叩，一生一局";

// Returns the exit code as well, so main can report and leave in one statement.
int Fail(const char* what) {
  std::fprintf(stderr, "bare-window: %s\n", what);
  return EXIT_FAILURE;
}

// Asks fontconfig for the font's path and returns it empty when there is no match or the match
// names no file; main tests for that.
std::string FontFile() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("LXGW WenKai:style=Regular:lang=zh-cn"));
  // Both substitutions must come before the match: they fill in the configured rules and the
  // defaults that FcFontMatch expects in the pattern.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* file = nullptr;
  std::string path;
  // `file` points into memory owned by `match`, so the path is copied before the pattern is
  // destroyed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return path;
}

// Blends each glyph's coverage into the white line on the ink.
void DrawLine(FT_Face face, SDL_Surface* surface) {
  int penX = 40;
  const int baseline = kHeight / 2;
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  // SDL gives the pitch in bytes; dividing by the four bytes of a pixel makes it an index step for
  // the Uint32 pointer.
  const int pitch = surface->pitch / 4;
  // The view ends before the terminating zero, which a loop over the array itself would try to
  // draw.
  for (const char32_t code : std::u32string_view(kLine)) {
    // A character that fails to load is left out and takes up no width, since the pen does not
    // move.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned column = 0; column < bitmap.width; ++column) {
        const int x = penX + face->glyph->bitmap_left + static_cast<int>(column);
        // bitmap_top counts upwards from the baseline while rows count downwards: with the
        // baseline at 540 and a top of 30, the first row lands on 510.
        const int y = baseline - face->glyph->bitmap_top + static_cast<int>(row);
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        const Uint8 coverage = bitmap.buffer[row * bitmap.pitch + column];
        pixels[y * pitch + x] = SDL_MapRGB(surface->format, coverage, coverage, coverage);
      }
    }
    // The advance is in 64ths of a pixel, so 2304 moves the pen by 36.
    penX += static_cast<int>(face->glyph->advance.x >> 6);
  }
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
  if (!window) return Fail(SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return Fail(SDL_GetError());

  const std::string file = FontFile();
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The order matters: each call runs only if the one before succeeded, and the face needs the
  // library.
  if (file.empty() || FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
    return Fail("our font was not found");
  }
  // A width of 0 means the same as the height.
  FT_Set_Pixel_Sizes(face, 0, kPixelSize);

  // Four bytes a pixel, as DrawLine's Uint32 writes require.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x14, 0x1A, 0x22));
  DrawLine(face, surface);
  // The texture copies the surface, so the line must already be drawn.
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);

  // What depends on another object goes first: the texture before its renderer, the face before
  // its library, the renderer before its window.
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(surface);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
