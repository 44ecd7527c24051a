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

// A value per body, indexed by Body.
template <typename T>
struct PerBody {
    std::array<T, kBodyCount> values{};
    constexpr T& operator[](Body body) { return values[Index(body)]; }
    constexpr const T& operator[](Body body) const { return values[Index(body)]; }
    bool operator==(const PerBody&) const = default;
};

// A value per planet of the orbital elements, indexed by Planet.
template <typename T>
struct PerPlanet {
    std::array<T, kPlanetCount> values{};
    constexpr T& operator[](Planet planet) { return values[Index(planet)]; }
    constexpr const T& operator[](Planet planet) const { return values[Index(planet)]; }
    bool operator==(const PerPlanet&) const = default;
};

}  // namespace zodiara
