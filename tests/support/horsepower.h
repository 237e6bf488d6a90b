#pragma once

namespace kavro::test {

// Kilowatts per horsepower, written out so that the tests check the program's own conversion.
inline constexpr double kKw = 0.746;

}  // namespace kavro::test
