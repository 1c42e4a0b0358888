// The one translation unit that holds the image writer the tests make their PNG files with.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
