#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace pugi {
class xml_node;
}

// Structure-aware mutations of a scene file (an XML property list), since random bytes rarely
// get past the XML: one element is picked and its numbers set to 0, -1, NaN, infinities or
// huge values (numbers inside point and size texts too), its key dropped, its kind changed, or
// its record repeated.
class SceneMutator {
public:
    explicit SceneMutator(unsigned int seed) : random_(seed) {}

    // True one time in `n`.
    bool chance(unsigned int n);
    // Rewrites the document in `data` in place; the new size, or 0 when `data` is no XML or
    // the result would not fit in `maxSize` bytes.
    std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

private:
    std::size_t pick(std::size_t count);
    const char* hostileNumber();
    std::string withHostileNumber(const std::string& text);
    void setNumber(pugi::xml_node element);
    void dropKey(pugi::xml_node element);
    void changeKind(pugi::xml_node element);
    void repeat(pugi::xml_node element);

    std::minstd_rand random_;
};
