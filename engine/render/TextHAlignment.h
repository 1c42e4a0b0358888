#pragma once

namespace eng {

// How the lines of a text stand against each other.
enum class TextHAlignment { LEFT, CENTER, RIGHT };

} // namespace eng
