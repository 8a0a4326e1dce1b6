// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number in a spin box: its text, a range, and how arrows, leaving the box and program
// writes move it. The box's text is the truth; the value is read from it.
namespace engine {

class SpinValue {
  public:
    SpinValue(std::int32_t minValue, std::int32_t maxValue, std::int32_t value);

    // The text the box shows.
    const std::string& text() const { return text_; }
    // The text read as a number; a text that is no number counts as the lowest value.
    std::int32_t value() const;
    std::int32_t minValue() const { return min_; }
    std::int32_t maxValue() const { return max_; }
    // True when the value lies within the range.
    bool inRange() const;

    // Sets the range; the value stays as it is, even outside the new range.
    void setRange(std::int32_t minValue, std::int32_t maxValue);
    // Program write: the value, held within the range. True when the text changed.
    bool setValue(std::int32_t value);
    // Writes a value past the range check (the "not set yet" 0). True when the text changed.
    bool writeUnchecked(std::int32_t value);
    // One arrow press: value plus delta, held within the range. True when the text changed.
    bool step(std::int32_t delta);
    // The focus leaves the box: a value outside the range moves to its nearest end.
    // True when the text changed.
    bool leave();
    // The learner typed: the text is taken as it stands. True when it changed.
    bool type(std::string_view text);

  private:
    std::int32_t clamp(std::int64_t value) const;
    bool show(std::string text);

    std::int32_t min_;
    std::int32_t max_;
    std::string text_;
};

}  // namespace engine
