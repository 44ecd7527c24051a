#pragma once
// The ten bodies of a chart and the nine planets of the orbital elements, as types.
//
// Body is the chart order every per-body table uses (Sun first, Pluto last). Planet is the
// index of the orbital-element tables (Mercury first; the Earth stands where the Sun's
// geocentric place comes from). The two index spaces differ: convert only through
// PlanetOf, never by arithmetic.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zodiara {

enum class Body : int { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };
enum class Planet : int { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

inline constexpr std::size_t kBodyCount = 10;
inline constexpr std::size_t kPlanetCount = 9;
// The seven bodies of the traditional dignities: Sun to Saturn.
inline constexpr std::size_t kClassicalBodyCount = 7;

inline constexpr std::array<Body, kBodyCount> kBodies = {
    Body::Sun,     Body::Moon,   Body::Mercury, Body::Venus,   Body::Mars,
    Body::Jupiter, Body::Saturn, Body::Uranus,  Body::Neptune, Body::Pluto};

inline constexpr std::array<Planet, kPlanetCount> kPlanets = {
    Planet::Mercury, Planet::Venus,  Planet::Earth,   Planet::Mars, Planet::Jupiter,
    Planet::Saturn,  Planet::Uranus, Planet::Neptune, Planet::Pluto};

constexpr std::size_t Index(Body body) { return static_cast<std::size_t>(body); }
constexpr std::size_t Index(Planet planet) { return static_cast<std::size_t>(planet); }

constexpr bool IsClassical(Body body) { return Index(body) < kClassicalBodyCount; }

inline constexpr std::array<std::string_view, kBodyCount> kBodyNames = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

constexpr std::string_view BodyName(Body body) { return kBodyNames[Index(body)]; }

// The planet whose heliocentric elements give the body's longitude: the Earth's for the Sun,
// none for the Moon (it has its own series).
constexpr std::optional<Planet> PlanetOf(Body body) {
    switch (body) {
        case Body::Sun: return Planet::Earth;
        case Body::Moon: return std::nullopt;
        case Body::Mercury: return Planet::Mercury;
        case Body::Venus: return Planet::Venus;
        case Body::Mars: return Planet::Mars;
        case Body::Jupiter: return Planet::Jupiter;
        case Body::Saturn: return Planet::Saturn;
        case Body::Uranus: return Planet::Uranus;
        case Body::Neptune: return Planet::Neptune;
        case Body::Pluto: return Planet::Pluto;
    }
    return std::nullopt;
}

// A value per key of an enumeration, indexed by the key itself.
template <typename Key, typename T, std::size_t kCount>
struct PerKey {
    std::array<T, kCount> values{};
    constexpr T& operator[](Key key) { return values[Index(key)]; }
    constexpr const T& operator[](Key key) const { return values[Index(key)]; }
    bool operator==(const PerKey&) const = default;
};

// A value per body, in chart order.
template <typename T>
using PerBody = PerKey<Body, T, kBodyCount>;

// A value per planet of the orbital elements.
template <typename T>
using PerPlanet = PerKey<Planet, T, kPlanetCount>;

}  // namespace zodiara
