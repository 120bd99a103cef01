// The one place where the single-header libraries' implementations are compiled.

// Pictures are PNGs made by the build; anything larger than this is not one of them, and refusing
// it keeps a damaged file from asking for gigabytes.
#define STBI_MAX_DIMENSIONS 8192
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
