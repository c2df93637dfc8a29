#pragma once
// How the user-default store writes values as text and reads them back. Numbers use the shortest
// decimal that reads back to the same value, with no locale ("0.7", "-1", "1e+30"); bools are
// "true" / "false". Reads accept text written as any type (see user_default.h for the rules) and
// answer nothing when the text is not a value of the asked type.

#include <optional>
#include <string>

namespace engine::valuetext {

std::string format(bool value);
std::string format(int value);
std::string format(float value);
std::string format(double value);

std::optional<bool> parseBool(const std::string& text);
std::optional<int> parseInteger(const std::string& text);  // decimals truncate toward zero, clamped
std::optional<float> parseFloat(const std::string& text);
std::optional<double> parseDouble(const std::string& text);

}  // namespace engine::valuetext
