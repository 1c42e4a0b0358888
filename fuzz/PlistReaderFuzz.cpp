#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/PlistObject.h"
#include "engine/data/PlistReader.h"
#include "engine/data/Value.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads each input as a property list and converts what it gives to values, as the loaders do.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const eng::LogCapture quiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (eng::PlistObject* object = eng::PlistReader::readAnyText(text, "fuzz input")) eng::fromPlist(object);
    eng::AutoreleasePool::current().drain();
    return 0;
}
