#pragma once

#include "platform/regex.h"
#include "ui/component.h"
#include "ui/component_type.h"

#include <optional>
#include <string>

namespace calculators {

// Lets a typed character into the input field of its own object only when `RegexPattern` is found
// in it. The pattern tests one character, such as a character class; an empty one lets all in.
class InputValidator : public ui::Component {
public:
    std::string RegexPattern;

    // Installs the check on the object's input field, after any check already there.
    void start() override;

    // True when MyValidate lets `ch` in: for a later check on the same field, since the field
    // takes only the last check's answer.
    bool accepts(char32_t ch) const { return MyValidate(ch) != U'\0'; }

    static const ui::ComponentType& type();

private:
    // The character to insert: `ch` itself when the pattern is found in it, else U'\0'.
    char32_t MyValidate(char32_t ch) const;

    // Compiled once at start; absent when the pattern does not compile, which refuses every
    // character, so that a broken pattern shows at once instead of letting anything through.
    std::optional<platform::Regex> m_pattern;
};

} // namespace calculators
